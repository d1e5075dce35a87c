#include "LatencyTweak.h"

#include "AppPaths.h"
#include "Notifier.h"
#include "Trace.h"

#include <QCoreApplication>
#include <QDebug>

#ifndef Q_OS_WIN
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#endif

namespace {

const char BackupName[] = "OldLatencyTimer";

void reportError(const QString &text)
{
    Notifier::critical(nullptr, QCoreApplication::translate("LatencyTweak", "错误"), text);
}

void reportReadFailure(const QString &name)
{
    reportError(QCoreApplication::translate("LatencyTweak", "无法读取 FTDI 设备的 ") + name
                + QCoreApplication::translate("LatencyTweak", " 值"));
}

void reportUnexpectedType(const QString &name)
{
    reportError(name + QCoreApplication::translate("LatencyTweak", " 具有意外的类型"));
}

void reportBackupFailure(const QString &backupName)
{
    reportError(QCoreApplication::translate("LatencyTweak", "无法写入") + backupName
                + QCoreApplication::translate("LatencyTweak", "键. 缺少权限?"));
}

} // namespace

#ifdef Q_OS_WIN

bool backupRegistryDword(HKEY key, const QString &name, const QString &backupName, bool skipIfOne)
{
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = DWORD(sizeof value);
    const LONG read = RegQueryValueExW(key, reinterpret_cast<LPCWSTR>(name.utf16()), nullptr, &type,
                                       reinterpret_cast<LPBYTE>(&value), &size);
    // A value longer than four bytes (a string, say) still reports its type.
    if (read != ERROR_SUCCESS && read != ERROR_MORE_DATA) {
        reportReadFailure(name);
        return false;
    }
    if (type != REG_DWORD || read != ERROR_SUCCESS) {
        reportUnexpectedType(name);
        return false;
    }
    if (skipIfOne && value == 1)
        return false;
    if (RegSetValueExW(key, reinterpret_cast<LPCWSTR>(backupName.utf16()), 0, REG_DWORD,
                       reinterpret_cast<const BYTE *>(&value), DWORD(sizeof value))
        != ERROR_SUCCESS) {
        reportBackupFailure(backupName);
        return false;
    }
    return true;
}

void setFtdiLatencyTimer()
{
    HKEY ftdiBus = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Enum\\FTDIBUS", 0, KEY_READ,
                      &ftdiBus)
        != ERROR_SUCCESS)
        return; // no FTDI adapter was ever installed

    for (DWORD index = 0;; ++index) {
        wchar_t deviceName[140];
        DWORD nameLength = DWORD(sizeof deviceName / sizeof deviceName[0]);
        if (RegEnumKeyExW(ftdiBus, index, deviceName, &nameLength, nullptr, nullptr, nullptr,
                          nullptr)
            != ERROR_SUCCESS)
            break;
        const QString subKey = QString::fromWCharArray(deviceName, int(nameLength))
            + QStringLiteral("\\0000\\Device Parameters");
        const auto subKeyName = reinterpret_cast<LPCWSTR>(subKey.utf16());

        HKEY readKey = nullptr;
        if (RegOpenKeyExW(ftdiBus, subKeyName, 0, KEY_READ, &readKey) != ERROR_SUCCESS)
            continue;
        // Only devices with a (short) COM port name are ports to tune.
        BYTE portName[20];
        DWORD portNameSize = DWORD(sizeof portName);
        HKEY writeKey = nullptr;
        if (RegQueryValueExW(readKey, L"PortName", nullptr, nullptr, portName, &portNameSize)
                == ERROR_SUCCESS
            && RegOpenKeyExW(ftdiBus, subKeyName, 0, KEY_READ | KEY_SET_VALUE, &writeKey)
                != ERROR_SUCCESS)
            writeKey = nullptr;
        RegCloseKey(readKey);
        if (!writeKey)
            continue;

        if (backupRegistryDword(writeKey, QStringLiteral("LatencyTimer"), QLatin1String(BackupName),
                                true)) {
            const DWORD one = 1;
            RegSetValueExW(writeKey, L"LatencyTimer", 0, REG_DWORD,
                           reinterpret_cast<const BYTE *>(&one), DWORD(sizeof one));
        }
        RegCloseKey(writeKey);
    }
    RegCloseKey(ftdiBus);
}

#else

QString latencyBackupFile()
{
    return AppPaths::appDir() + QLatin1String("/AppSysSet/latency.ini");
}

void setFtdiLatencyTimer()
{
    setFtdiLatencyTimer(QStringLiteral("/sys"), latencyBackupFile());
}

void setFtdiLatencyTimer(const QString &sysfsRoot, const QString &backupFile)
{
    const QString name = QStringLiteral("latency_timer");
    const QDir driver(sysfsRoot + QLatin1String("/bus/usb-serial/drivers/ftdi_sio"));
    const QString root = QFileInfo(sysfsRoot).canonicalFilePath();
    if (root.isEmpty() || !driver.exists())
        return; // no FTDI driver loaded

    const QStringList ports
        = driver.entryList({QStringLiteral("tty*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &port : ports) {
        // The port entries are links into the device tree; follow them, but
        // never to anything outside the tree.
        const QString attribute
            = QFileInfo(driver.filePath(port + QLatin1Char('/') + name)).canonicalFilePath();
        if (attribute.isEmpty() || !attribute.startsWith(root + QLatin1Char('/')))
            continue;
        const QFileInfo info(attribute);
        if (!info.isFile() || !info.isWritable())
            continue; // not an adapter with a latency timer, or not ours to change

        QFile in(attribute);
        QByteArray text;
        if (in.open(QIODevice::ReadOnly))
            text = in.readAll();
        if (!in.isOpen() || in.error() != QFile::NoError) {
            reportReadFailure(name);
            continue;
        }
        in.close();
        bool isNumber = false;
        const int value = text.trimmed().toInt(&isNumber);
        if (!isNumber) {
            reportUnexpectedType(name);
            continue;
        }
        if (value == 1)
            continue;

        QSettings backup(backupFile, QSettings::IniFormat);
        backup.setValue(QLatin1String(BackupName) + QLatin1Char('/') + port, value);
        backup.sync();
        if (backup.status() != QSettings::NoError) {
            reportBackupFailure(QLatin1String(BackupName));
            continue;
        }

        QFile out(attribute);
        if (!out.open(QIODevice::WriteOnly) || out.write("1") != 1)
            qCDebug(lcTrace) << "latency timer of" << port << "not set:" << out.errorString();
    }
}

#endif
