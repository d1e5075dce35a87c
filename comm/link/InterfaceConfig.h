#pragma once

#include <QString>

// The cable-type setting: key "USBCNCT" of "AppSysSet/interFace.ini" in the
// application directory (1 "USBCAN", 0 "USBUART").
class InterfaceConfig
{
public:
    // Takes the file's path from the application directory once.
    InterfaceConfig();

    // The stored cable type; 0 when the file or key is missing or not a number.
    int readUsbCnct() const;
    // Stores the cable type and writes the file at once.
    void writeUsbCnct(int usbCnct);

    QString path() const { return m_path; }

private:
    QString m_path;
};
