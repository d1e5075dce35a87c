#include "CCPTestW.h"
#include "ui_CCPTestW.h"

#include "CCPAgreement.h"
#include "Notifier.h"

#include <QTimer>

namespace {

// Text as an unsigned 32-bit number in the given base (a "0x" prefix is
// allowed in base 16, blanks around the number are ignored).
bool parseUnsigned(const QString &text, int base, quint32 *out)
{
    bool ok = false;
    const uint value = text.toUInt(&ok, base);
    if (!ok)
        return false;
    *out = quint32(value);
    return true;
}

// The largest value that byteCount bytes hold.
quint32 maxValue(int byteCount)
{
    return byteCount >= 4 ? 0xFFFFFFFFu : (quint32(1) << (8 * byteCount)) - 1;
}

} // namespace

CCPTestW::CCPTestW(QWidget *parent, CCPAgreement *ccp)
    : QWidget(nullptr), ui(new Ui::CCPTestW), m_ccp(ccp), m_UpdateReadInf(new QTimer)
{
    Q_UNUSED(parent)
    ui->setupUi(this);
    m_UpdateReadInf->setInterval(RefreshMs);
    connect(m_UpdateReadInf, &QTimer::timeout, this, &CCPTestW::UpdateReadInfTo);
}

CCPTestW::~CCPTestW()
{
    m_UpdateReadInf->stop();
    disconnect(m_UpdateReadInf, nullptr, this, nullptr);
    delete m_UpdateReadInf;
    delete ui;
}

void CCPTestW::on_ccpWriteBtn_clicked()
{
    quint32 addr = 0;
    if (!parseUnsigned(ui->ccpWriteAddr->text(), 16, &addr)) {
        Notifier::warning(this, tr("调试"), tr("地址必须是 0 到 FFFFFFFF 的十六进制数。"));
        return;
    }
    const bool hex = ui->ccpWriteHexCon->isChecked();
    quint32 value = 0;
    if (!parseUnsigned(ui->ccpWriteData->text(), hex ? 16 : 10, &value)) {
        Notifier::warning(this, tr("调试"),
                          hex ? tr("数值必须是 0 到 FFFFFFFF 的十六进制数。")
                              : tr("数值必须是 0 到 4294967295 的十进制数。"));
        return;
    }
    const int byteCount = ui->ccpWriteByteCnt->value();
    if (byteCount < 1 || byteCount > 4)
        return;
    // Writing only the low bytes of a larger value would put a number into
    // the ECU that nobody typed.
    const quint32 max = maxValue(byteCount);
    if (value > max) {
        Notifier::warning(
            this, tr("调试"),
            tr("数值超出 %1 个字节的范围（最大 %2）。")
                .arg(byteCount)
                .arg(hex ? QString::number(max, 16).toUpper() : QString::number(max)));
        return;
    }
    m_ccp->writeAdrValue(addr, qint32(value), qint8(byteCount));
}

void CCPTestW::on_ccpReadBtn_clicked()
{
    quint32 addr = 0;
    if (!parseUnsigned(ui->ccpReadAddr->text(), 16, &addr)) {
        Notifier::warning(this, tr("调试"), tr("地址必须是 0 到 FFFFFFFF 的十六进制数。"));
        return;
    }
    const int byteCount = ui->ccpReadByteCnt->value();
    if (byteCount < 1 || byteCount > 4)
        return;
    // Outside the RAM window nothing is queued; the field then shows what
    // the mirror holds there.
    m_ccp->sendShortUploadCmd(addr, qint8(byteCount));
    m_readPolls = ReadPolls;
    m_UpdateReadInf->start();
}

void CCPTestW::UpdateReadInfTo()
{
    quint32 addr = 0;
    const int byteCount = ui->ccpReadByteCnt->value();
    // The fields are read again on every tick; while the address is being
    // edited into something that is not a number the display is left alone.
    if (parseUnsigned(ui->ccpReadAddr->text(), 16, &addr) && byteCount >= 1 && byteCount <= 4) {
        const qint32 value = m_ccp->getAdrValue(addr, qint8(byteCount));
        ui->ccpReadData->setText(ui->ccpReadHexCon->isChecked()
                                     ? QString::number(quint32(value), 16)
                                     : QString::number(value));
    }
    if (--m_readPolls <= 0)
        m_UpdateReadInf->stop();
}
