/*
 * Turns named variables into the memory writes a test expects, and reads back the commands the
 * link object has queued for comparison. Addresses and sizes come from the link's variable table,
 * and varWrite supplies the bytes for both expected writes and mirror values. WindowTestCase owns
 * the fixture behind its window, link and ECU accessors, so they may be used only after startHeld
 * or startJoined and before stop.
 */
#include "WindowTests.h"

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"

#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QPixmap>

quint32 varAddress(const CCPAgreement &ccp, const QString &name)
{
    return CcpTestAccess::table(ccp).value(name).addr;
}

MemoryWrite varWrite(const CCPAgreement &ccp, const QString &name, qint64 value, int offset,
                     int bytes)
{
    const VarInfo info = CcpTestAccess::table(ccp).value(name);
    const int n = bytes > 0 ? bytes : info.byte;
    // Filled from the last byte back, so the lowest byte lands last: 0x1234 in 2 bytes gives 12
    // 34, and -1 gives FF FF. More than 8 bytes would shift past the 64-bit value.
    QByteArray data(n, '\0');
    for (int i = 0; i < n; ++i)
        data[n - 1 - i] = char(quint8(quint64(value) >> (8 * i)));
    return {info.addr + quint32(offset), data};
}

void setMirrorVar(CCPAgreement &ccp, const QString &name, qint64 value, int offset, int bytes)
{
    const MemoryWrite write = varWrite(ccp, name, value, offset, bytes);
    CcpTestAccess::setMirror(ccp, write.addr, write.bytes);
}

QList<MemoryWrite> queuedWrites(const CCPAgreement &ccp)
{
    return writesIn(CcpTestAccess::queuedCros(ccp));
}

QList<quint32> queuedReads(const CCPAgreement &ccp)
{
    QList<quint32> reads;
    for (const QByteArray &cro : CcpTestAccess::queuedCros(ccp)) {
        // Plain char may be signed, so without the cast a code of 0x80 or above would compare as
        // negative.
        if (quint8(cro.at(0)) == CCPAgreement::CcpShortUp)
            reads.append(croAddress(cro));
    }
    return reads;
}

bool iconShows(const QIcon &icon, const QString &path)
{
    const QSize size(20, 20);
    // The null check comes first because a null icon and an unloadable path both render to null
    // images, which compare equal.
    return !icon.isNull() && icon.pixmap(size).toImage() == QIcon(path).pixmap(size).toImage();
}

void holdCommands(CCPAgreement &ccp)
{
    CcpTestAccess::stopTimers(ccp);
    ccp.m_connected = true;
}

bool chooseEntry(QComboBox *combo, int index)
{
    // setCurrentIndex does not emit activated, which Qt keeps for user choices, so the signal is
    // raised by hand.
    combo->setCurrentIndex(index);
    return QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, index));
}

QByteArray describeWrites(const QList<MemoryWrite> &actual, const QList<MemoryWrite> &expected,
                          const char *what)
{
    const QByteArray both
        = "actual " + describeWrites(actual) + "\nexpected " + describeWrites(expected);
    return what ? what + QByteArray("\n") + both : both;
}

WindowTestCase::WindowTestCase() = default;
WindowTestCase::~WindowTestCase() = default;

bool WindowTestCase::startHeld()
{
    // The new fixture is built before reset destroys any previous one; call stop first if they
    // must not overlap.
    m_f.reset(new MainWindowFixture);
    if (!m_f->start()) {
        qWarning("%s", qPrintable(m_f->errorString()));
        return false;
    }
    holdCommands(*ccp());
    return true;
}

bool WindowTestCase::startJoined()
{
    m_f.reset(new MainWindowFixture(MainWindowFixture::Ecusim));
    if (!m_f->start({QStringLiteral("--engine"), QStringLiteral("off")}) || !m_f->waitForReady()) {
        qWarning("%s", qPrintable(m_f->errorString()));
        return false;
    }
    return ecu().drained();
}

void WindowTestCase::stop()
{
    m_f.reset();
}

MainGUI *WindowTestCase::w() const
{
    return m_f->window();
}

Ui::MainGUI *WindowTestCase::ui() const
{
    return MainGUITestAccess::ui(*w());
}

CCPAgreement *WindowTestCase::ccp() const
{
    return w()->ccp();
}

EcuReadBack WindowTestCase::ecu() const
{
    return EcuReadBack(ccp(), &m_f->sim());
}

void WindowTestCase::setVar(const QString &var, int value) const
{
    ccp()->writeVarValue(var, value);
    CcpTestAccess::clearQueue(*ccp());
}

MemoryWrite WindowTestCase::write(const char *var, qint64 value, int offset, int bytes) const
{
    return varWrite(*ccp(), QString::fromLatin1(var), value, offset, bytes);
}
