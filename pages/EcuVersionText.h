#pragma once

#include <QString>

// The texts of the title bar's version line, from the raw version numbers
// the ECU holds.
namespace EcuVersionText {

// "0." and the number with two decimals: the hardware number h, or
// hardwareC when that is above 100; "-.-.-" when h is 0 (no ECU data).
QString hardware(int h, int hardwareC);
// "0." and the firmware number with two decimals; "-.-.-" for 0.
QString firmware(int s);
// Whether the injector cut-delay and extra-injection rows exist on this
// ECU: a hardware text holding "6." from firmware 406 on, or "9." from 345.
bool hasCutDelayRows(const QString &hardwareText, int s);
// The whole line, not translated.
QString versionLine(const QString &hardwareText, const QString &firmwareText);

} // namespace EcuVersionText
