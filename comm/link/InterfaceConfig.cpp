#include "InterfaceConfig.h"

#include "AppPaths.h"

#include <QSettings>

namespace {
const char UsbCnctKey[] = "USBCNCT";
}

InterfaceConfig::InterfaceConfig()
    : m_path(AppPaths::appDir() + QLatin1String("/AppSysSet/") + QLatin1String("interFace.ini"))
{ }

int InterfaceConfig::readUsbCnct() const
{
    const QSettings settings(m_path, QSettings::IniFormat);
    return settings.value(QLatin1String(UsbCnctKey)).toInt();
}

void InterfaceConfig::writeUsbCnct(int usbCnct)
{
    QSettings settings(m_path, QSettings::IniFormat);
    settings.setValue(QLatin1String(UsbCnctKey), usbCnct);
    settings.sync();
}
