#pragma once

#include <QList>
#include <QMap>
#include <QStringList>
#include <QWidget>

namespace Ui {
class TabBarForm;
}
class BtnForm;
class QFrame;

// The tab bar of the main window: flat checkable buttons separated by thin
// vertical lines, wrapping onto further rows when the bar is too narrow. It
// owns no pages; it only reports the chosen tab through idxChanged. A caption
// containing "--" gives a tab that starts hidden.
class TabBarForm : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QStringList tabLst READ getTabLst WRITE setTabLst NOTIFY tabLstChanged)
public:
    explicit TabBarForm(QWidget *parent = nullptr);
    ~TabBarForm() override;

    QStringList getTabLst() const { return tabLst; }
    // Stores the captions and (re)builds the tabs from them.
    void setTabLst(const QStringList &list);

    // Checks tab idx (the others keep their state) and emits idxChanged(idx).
    void setCurrentIndex(int idx);
    void setTabText(int index, QString text);
    void setTabVisible(int index, bool visible);

    int count() const { return m_tabCount; }
    int rowHeight() const { return m_rowHeight; }
    bool isTabVisible(int index) const { return m_visibleMap.value(index, false); }
    BtnForm *tabButton(int index) const;
    QFrame *tabSeparator(int index) const;

    // The row height the bar uses on a screen of the given width.
    static int rowHeightForScreenWidth(int screenWidth);

signals:
    void idxChanged(int idx);
    void tabLstChanged(QStringList list);

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void idxChangedFun(int idx);

private:
    void setTabList(const QStringList &list);
    void clearTabs();
    void updateLayout();
    bool isValidIndex(int index) const { return index >= 0 && index < m_btnLst.size(); }

    Ui::TabBarForm *ui;
    QStringList tabLst;
    QList<BtnForm *> m_btnLst;
    QList<QFrame *> m_lineLst;
    QMap<int, bool> m_visibleMap;
    int m_tabCount = 0;
    int m_rowHeight = 38;
    int m_space = 2;
};
