#pragma once

#include <QString>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

// Start-up tweak of the FTDI USB-serial adapters: their latency timer is set
// to 1 ms so that the cable's short answers are not held back by the driver,
// and each adapter's previous value is kept as "OldLatencyTimer" (never
// written back). Failures are reported through the notifier, one box per
// adapter and step; the program goes on with the next adapter.
//
// Windows: the "LatencyTimer" value of each FTDIBUS device's
// "Device Parameters" in the registry.
// Linux: the "latency_timer" attribute of each port of the ftdi_sio driver in
// sysfs, where writable (as a rule only for root); elsewhere nothing happens.
// The old value goes to group "OldLatencyTimer" of "AppSysSet/latency.ini" in
// the application directory, keyed by the port's name (e.g. "ttyUSB0").
void setFtdiLatencyTimer();

#ifdef Q_OS_WIN
// Copies the DWORD value `name` of `key` to `backupName`. Returns whether the
// caller should now write the new value: false when `name` cannot be read, is
// not a DWORD, already is 1 while `skipIfOne` is set, or the copy failed.
bool backupRegistryDword(HKEY key, const QString &name, const QString &backupName, bool skipIfOne);
#else
// The same over the sysfs tree at `sysfsRoot` (normally "/sys"), with the old
// values stored in the INI file `backupFile`. Nothing is ever written outside
// that tree, whatever its links point to.
void setFtdiLatencyTimer(const QString &sysfsRoot, const QString &backupFile);
// "AppSysSet/latency.ini" in the application directory.
QString latencyBackupFile();
#endif
