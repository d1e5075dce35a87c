#include "CarInfoForm.h"
#include "ui_CarInfoForm.h"

#include "CCPAgreement.h"
#include "OfflineEdit.h"
#include "ShownValues.h"
#include "Utf8LengthValidator.h"

namespace {

const QString MakerVar = QStringLiteral("Vehicle_maker");
const QString ModelVar = QStringLiteral("Vehicle_model");
const QString ReducerVar = QStringLiteral("Vehicle_reducer");
const QString CommentsVar = QStringLiteral("Vehicle_comments");

// Declared size of each text variable; the texts follow each other in this
// order, each starting where the previous one's own bytes end.
constexpr int TextVarSize = 36;
// This list copies the four names above, so it must stay below them: globals in one source file
// are initialized in the order of their definition.
const QStringList TextVars = {MakerVar, ModelVar, ReducerVar, CommentsVar};

constexpr int CapacityScale = 100; // the ECU keeps the capacity in 100 cm3
constexpr int JetScale = 10; // and the jet diameter in 0.1 mm

} // namespace

CarInfoForm::CarInfoForm(QWidget *parent) : QWidget(parent), ui(new Ui::CarInfoForm)
{
    ui->setupUi(this);
    m_makeLimit = new Utf8LengthValidator(TextVarSize / 2, ui->makeEdit);
    m_modelLimit = new Utf8LengthValidator(TextVarSize / 2, ui->modelEdit);
    m_reducerLimit = new Utf8LengthValidator(TextVarSize / 2, ui->reducerEdit);
    m_commLimit = new Utf8LengthValidator(TextVarSize / 2, ui->commEdit);
    ui->makeEdit->setValidator(m_makeLimit);
    ui->modelEdit->setValidator(m_modelLimit);
    ui->reducerEdit->setValidator(m_reducerLimit);
    ui->commEdit->setValidator(m_commLimit);
    m_shownValues = new ShownValues(this);
    m_shownValues->watchAll(this);
}

CarInfoForm::~CarInfoForm()
{
    delete ui;
}

// With the maker at address 0x1000 and the model at 0x1014, the maker owns 20 bytes and its field
// takes 10 UTF-8 bytes. A variable at address 0, or one with no other text within 36 bytes after
// it, gets the declared size. The addresses are widened from unsigned 32 bits, so high ones do not
// turn negative in the comparison.
int CarInfoForm::textByteCount(const QString &varName) const
{
    if (!m_ccp)
        return TextVarSize;
    // Up to where the nearest following text variable begins, at most the
    // declared size.
    const qint64 addr = quint32(m_ccp->getVarAdr(varName));
    qint64 owned = TextVarSize;
    for (const QString &other : TextVars) {
        if (other == varName)
            continue;
        const qint64 otherAddr = quint32(m_ccp->getVarAdr(other));
        if (addr != 0 && otherAddr > addr)
            owned = qMin(owned, otherAddr - addr);
    }
    return int(owned);
}

void CarInfoForm::updateTextLimits()
{
    m_makeLimit->setMaxBytes(textCapacity(MakerVar));
    m_modelLimit->setMaxBytes(textCapacity(ModelVar));
    m_reducerLimit->setMaxBytes(textCapacity(ReducerVar));
    m_commLimit->setMaxBytes(textCapacity(CommentsVar));
}

// The link object is not owned: the destructor leaves it alone, so it must outlive its use here.
// With null the fields keep what they show, and later edits are dropped.
void CarInfoForm::setCCPAgreement(CCPAgreement *ccp)
{
    m_ccp = ccp;
    loadCarInfo();
}

QString CarInfoForm::readVarText(QString varName, int count)
{
    if (!m_ccp)
        return QString();
    QByteArray bytes = m_ccp->getVarHexString(count, varName);
    // The text ends at the first zero byte; whatever follows in the variable's space is not shown.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes);
}

void CarInfoForm::writeVarText(int count, QString text, QString varName)
{
    if (!m_ccp)
        return;
    // toHex() yields two digits for each UTF-8 byte, while count is in ECU bytes: a text of 5
    // bytes becomes 10 digits.
    m_ccp->writeVarHexString(count, text.toUtf8().toHex(), varName);
}

void CarInfoForm::loadCarInfo()
{
    if (!m_ccp)
        return;
    // The variable table in force decides how many bytes each text owns.
    updateTextLimits();

    // setValue() on a spin box emits valueChanged when the value changes, which would send the
    // values just read back to the ECU. The flag makes mayWrite() refuse them until the last field
    // is filled.
    m_filling = true;
    ui->makeEdit->setText(readVarText(MakerVar, textByteCount(MakerVar)));
    ui->modelEdit->setText(readVarText(ModelVar, textByteCount(ModelVar)));
    ui->commEdit->setText(readVarText(CommentsVar, textByteCount(CommentsVar)));
    ui->reducerEdit->setText(readVarText(ReducerVar, textByteCount(ReducerVar)));

    ui->milageSBox->setValue(m_ccp->getVarValue(QStringLiteral("Milage_total")));
    ui->OilSBox->setValue(m_ccp->getVarValue(QStringLiteral("Milage_oil")));
    ui->ailFilterSBox->setValue(m_ccp->getVarValue(QStringLiteral("Milage_airfilter")));
    ui->gasFilterSBox->setValue(m_ccp->getVarValue(QStringLiteral("Milage_gasfilter")));
    ui->YearSBox->setValue(m_ccp->getVarValue(QStringLiteral("MakeYear")));
    // A stored 15 is shown as 1.5; the floating-point divisor keeps the decimal. For the capacity
    // below, a stored 16 is shown as 1600.
    ui->JetSBox->setValue(m_ccp->getVarValue(QStringLiteral("Jet_ciameter")) / double(JetScale));
    ui->capacitySBox->setValue(m_ccp->getVarValue(QStringLiteral("vehicle_Capacity"))
                               * CapacityScale);
    ui->engineSBox->setValue(m_ccp->getVarValue(QStringLiteral("vehicle_Engine_power")));
    m_filling = false;
}

bool CarInfoForm::mayWrite(QWidget *field)
{
    if (!m_ccp || m_filling)
        return false;
    if (OfflineEdit::takesWrites(m_ccp))
        return true;
    // The link would drop the write: the field shows the ECU's value again,
    // set like a fill so nothing is written, and the user is told.
    m_filling = true;
    m_shownValues->restore(field);
    m_filling = false;
    OfflineEdit::tellRefused(this);
    return false;
}

void CarInfoForm::writeText(QLineEdit *edit, const QString &varName)
{
    if (!mayWrite(edit))
        return;
    writeVarText(textByteCount(varName), edit->text(), varName);
}

void CarInfoForm::writeValue(QWidget *field, const QString &varName, double value)
{
    if (!mayWrite(field))
        return;
    m_ccp->writeVarValue(varName, value);
}

void CarInfoForm::on_makeEdit_textEdited(QString text)
{
    Q_UNUSED(text)
    writeText(ui->makeEdit, MakerVar);
}

void CarInfoForm::on_modelEdit_textEdited(QString text)
{
    Q_UNUSED(text)
    writeText(ui->modelEdit, ModelVar);
}

void CarInfoForm::on_commEdit_textEdited(QString text)
{
    Q_UNUSED(text)
    writeText(ui->commEdit, CommentsVar);
}

void CarInfoForm::on_reducerEdit_textEdited(QString text)
{
    Q_UNUSED(text)
    writeText(ui->reducerEdit, ReducerVar);
}

// Return sends the field again even if its text has not changed since the last keystroke was
// written.
void CarInfoForm::on_makeEdit_returnPressed()
{
    writeText(ui->makeEdit, MakerVar);
}

void CarInfoForm::on_commEdit_returnPressed()
{
    writeText(ui->commEdit, CommentsVar);
}

void CarInfoForm::on_reducerEdit_returnPressed()
{
    writeText(ui->reducerEdit, ReducerVar);
}

void CarInfoForm::on_modelEdit_returnPressed()
{
    writeText(ui->modelEdit, ModelVar);
}

void CarInfoForm::on_milageSBox_valueChanged(int value)
{
    writeValue(ui->milageSBox, QStringLiteral("Milage_total"), value);
}

void CarInfoForm::on_OilSBox_valueChanged(int value)
{
    writeValue(ui->OilSBox, QStringLiteral("Milage_oil"), value);
}

void CarInfoForm::on_ailFilterSBox_valueChanged(int value)
{
    writeValue(ui->ailFilterSBox, QStringLiteral("Milage_airfilter"), value);
}

void CarInfoForm::on_gasFilterSBox_valueChanged(int value)
{
    writeValue(ui->gasFilterSBox, QStringLiteral("Milage_gasfilter"), value);
}

void CarInfoForm::on_engineSBox_valueChanged(int value)
{
    writeValue(ui->engineSBox, QStringLiteral("vehicle_Engine_power"), value);
}

void CarInfoForm::on_capacitySBox_valueChanged(int value)
{
    writeValue(ui->capacitySBox, QStringLiteral("vehicle_Capacity"), value / CapacityScale);
}

void CarInfoForm::on_YearSBox_valueChanged(int value)
{
    writeValue(ui->YearSBox, QStringLiteral("MakeYear"), value);
}

void CarInfoForm::on_JetSBox_valueChanged(double value)
{
    // Rounded, not truncated: the box's 0.1 steps are not exact in binary.
    writeValue(ui->JetSBox, QStringLiteral("Jet_ciameter"), qRound(value * JetScale));
}
