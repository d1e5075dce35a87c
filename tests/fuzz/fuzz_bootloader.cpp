// The bootloader settings: the key rule and the end marker, given directly
// (byte 0 even: the rule, a line feed, the marker) or as the settings file
// (byte 0 odd: the rest is the file).
//
// What must hold:
// - the settings are valid exactly when they were taken; refused ones leave
//   an error text, no marker, and their text never shows in that error (the
//   rule is a secret of the bootloader: the error names a step by number);
// - valid ones give an 8-byte marker and a key for any seed, in bounded time;
// - the simulated bootloader, written on its own from the same format,
//   takes the same rules (up to the 64 steps the program allows) and
//   unlocks with the key the program computes.

#include "BootloaderSettings.h"
#include "FuzzSupport.h"
#include "SimBootloader.h"

#include <QObject>
#include <QRegularExpression>

namespace {

// The forms an error may take: fixed texts with step numbers and the file's
// path, nothing of the values.
bool isPlainError(const QString &error, const QString &path)
{
    QString rest = error;
    if (!path.isEmpty())
        rest.replace(path, QStringLiteral("<file>"));
    static const QRegularExpression forms(QStringLiteral(
        "^(未找到引导程序设置文件 <file>，无法下载固件。"
        "|无法读取引导程序设置文件 <file>，无法下载固件。"
        "|引导程序设置文件 <file> 中缺少 BOOTLOADER/(keyRule|endMarker)，无法下载固件。"
        "|(引导程序设置文件 <file> 无效：)?(密钥规则 keyRule 为空或步骤过多。"
        "|密钥规则 keyRule 的第 [0-9]+ 步无效。"
        "|结束标记 endMarker 必须是 8 个字节（16 个十六进制数字）。))$"));
    return forms.match(rest).hasMatch();
}

// Unlocks the simulated bootloader with `key` for `seed`.
bool simUnlocks(SimBootloader &sim, quint32 seed, quint32 key)
{
    QByteArray last;
    QObject::connect(&sim, &EcuPeer::answer, [&last](const QByteArray &crm) { last = crm; });
    sim.setSeed(seed);
    sim.restartIntoBootloader();
    sim.receiveCro(QByteArray::fromHex("0100010000000000"));
    sim.receiveCro(QByteArray::fromHex("1201400000008000"));
    QByteArray unlock = QByteArray::fromHex("1302");
    for (int shift = 24; shift >= 0; shift -= 8)
        unlock.append(char(key >> shift));
    unlock.append(2, '\0');
    sim.receiveCro(unlock);
    QObject::disconnect(&sim, &EcuPeer::answer, nullptr, nullptr);
    return last.size() == 8 && quint8(last.at(3)) == SimBootloader::ResourceProgramming;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::setUp();
    Fuzz::Input in(data, size);
    const bool asFile = in.byte() & 1;
    const quint32 seed = in.u32();
    const QByteArray rest = in.rest();

    BootloaderSettings settings;
    QString path;
    QString rule;
    QString marker;
    bool valid = false;
    if (asFile) {
        path = Fuzz::writeFile(QStringLiteral("AppSysSet/bootloader.ini"), rest);
        valid = settings.load(path);
    } else {
        const int cut = rest.indexOf('\n');
        rule = QString::fromUtf8(cut < 0 ? rest : rest.left(cut));
        marker = cut < 0 ? QString() : QString::fromUtf8(rest.mid(cut + 1));
        valid = settings.setRule(rule, marker);
    }
    FUZZ_CHECK(valid == settings.isValid(), QStringLiteral("validity"));
    if (!valid) {
        FUZZ_CHECK(settings.endMarker().isEmpty(),
                   QStringLiteral("a marker from refused settings"));
        FUZZ_CHECK(isPlainError(settings.errorString(), path),
                   QStringLiteral("error text \"%1\"").arg(settings.errorString()));
    } else {
        FUZZ_CHECK(settings.errorString().isEmpty(), settings.errorString());
        FUZZ_CHECK(settings.endMarker().size() == 8,
                   QStringLiteral("marker of %1 bytes").arg(settings.endMarker().size()));
    }
    if (asFile)
        return 0;

    SimBootloader sim;
    const int steps
        = rule.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts).size();
    const bool simValid = sim.setRule(rule, marker);
    if (steps <= 64)
        FUZZ_CHECK(simValid == valid,
                   QStringLiteral("the program %1 the rule, the bootloader %2")
                       .arg(valid ? "takes" : "refuses", simValid ? "takes" : "refuses"));
    if (valid && simValid) {
        const quint32 key = settings.computeUnlockKey(quint8(seed >> 24), quint8(seed >> 16),
                                                      quint8(seed >> 8), quint8(seed));
        FUZZ_CHECK(simUnlocks(sim, seed, key),
                   QStringLiteral("key 0x%1 for seed 0x%2 does not unlock")
                       .arg(key, 8, 16, QLatin1Char('0'))
                       .arg(seed, 8, 16, QLatin1Char('0')));
    }
    return 0;
}
