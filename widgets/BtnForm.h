#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class BtnForm;
}
class QToolButton;

// One tab of a TabBarForm: a flat, checkable tool button that reports its
// tab index when clicked.
class BtnForm : public QWidget
{
    Q_OBJECT
public:
    BtnForm(int index, QString text, QWidget *parent = nullptr);
    ~BtnForm() override;

    int index() const { return m_index; }
    QString text() const { return m_text; }
    void setText(QString text);
    void setChecked(bool checked);
    bool isChecked() const;
    void setBtnHeight(int h);

    QToolButton *button() const;

signals:
    void idxChanged(int idx);

private slots:
    void on_btn_clicked(bool checked);

private:
    int m_index;
    QString m_text;
    Ui::BtnForm *ui;
};
