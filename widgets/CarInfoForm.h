#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class CarInfoForm;
}
class CCPAgreement;
class QLineEdit;
class ShownValues;
class Utf8LengthValidator;

// The vehicle data the gas ECU keeps for the installer: make, model, reducer
// and a comment as short texts, mileage counters, year, engine capacity and
// power, jet diameter. The form has no store of its own: fields are filled
// from the ECU memory mirror and each edit is written to the ECU by variable
// name; one made while no ECU is connected is refused and taken back.
//
// Texts are kept one hexadecimal digit per ECU byte (two bytes per UTF-8
// byte). A text variable owns the bytes up to the next text variable, so a
// field takes only as much text as fits there.
class CarInfoForm : public QWidget
{
    Q_OBJECT
public:
    explicit CarInfoForm(QWidget *parent = nullptr);
    ~CarInfoForm() override;

    // Keeps the link object and fills the fields from the mirror.
    void setCCPAgreement(CCPAgreement *ccp);
    // Fills every field from the mirror; writes and queues nothing.
    void loadCarInfo();

    // The text held in the first count bytes of a text variable.
    QString readVarText(QString varName, int count);
    // Writes text into the first count bytes of a text variable.
    void writeVarText(int count, QString text, QString varName);

    // The ECU bytes a text variable owns, and the UTF-8 bytes that fit there.
    int textByteCount(const QString &varName) const;
    int textCapacity(const QString &varName) const { return textByteCount(varName) / 2; }

private slots:
    void on_makeEdit_textEdited(QString text);
    void on_modelEdit_textEdited(QString text);
    void on_commEdit_textEdited(QString text);
    void on_reducerEdit_textEdited(QString text);
    void on_milageSBox_valueChanged(int value);
    void on_OilSBox_valueChanged(int value);
    void on_ailFilterSBox_valueChanged(int value);
    void on_gasFilterSBox_valueChanged(int value);
    void on_engineSBox_valueChanged(int value);
    void on_capacitySBox_valueChanged(int value);
    void on_YearSBox_valueChanged(int value);
    void on_JetSBox_valueChanged(double value);
    void on_makeEdit_returnPressed();
    void on_commEdit_returnPressed();
    void on_reducerEdit_returnPressed();
    void on_modelEdit_returnPressed();

private:
    // Whether an edit of field may be written now: the change comes from the
    // user, not from filling the form, and the link takes writes. An edit
    // the link would drop is refused: the field shows its value from before
    // again and the user is told.
    bool mayWrite(QWidget *field);
    void writeText(QLineEdit *edit, const QString &varName);
    void writeValue(QWidget *field, const QString &varName, double value);
    void updateTextLimits();

    Ui::CarInfoForm *ui;
    Utf8LengthValidator *m_makeLimit;
    Utf8LengthValidator *m_modelLimit;
    Utf8LengthValidator *m_reducerLimit;
    Utf8LengthValidator *m_commLimit;
    CCPAgreement *m_ccp = nullptr;
    ShownValues *m_shownValues = nullptr;
    bool m_filling = false;
};
