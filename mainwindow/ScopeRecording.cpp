// Oscilloscope recordings: the .sco files.

#include "MainGUI.h"

#include "Notifier.h"
#include "SaveName.h"
#include "ScoFile.h"
#include "ScopeChannels.h"
#include "ui_MainGUI.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSaveFile>
#include <QUrl>

#include <qcustomplot.h>

namespace {

// A path may come as a file URL; it names the same local file.
QString localPath(const QString &path)
{
    if (path.startsWith(QLatin1String("file://")))
        return QUrl(path).toLocalFile();
    return path;
}

// Consecutive replayed values lie this far apart on the time axis.
constexpr double ReplayStep = 0.5;
constexpr double ReplayMinWidth = 10.0;

} // namespace

void MainGUI::on_scop_Save_clicked()
{
    const QString chosen
        = QFileDialog::getSaveFileName(this, tr("保存"), QString(), tr("sco files (*.sco)"));
    // "加载" lists the .sco files: a recording saved without the suffix
    // could not be found again.
    const QString path = SaveName::confirmed(this, chosen, QStringLiteral("sco"));
    if (!path.isEmpty())
        saveScopeFile(path);
}

void MainGUI::on_scope_load_clicked()
{
    // Not modal: sampling and the rest of the window carry on meanwhile.
    m_scoFileDlg->setAcceptMode(QFileDialog::AcceptOpen);
    m_scoFileDlg->setFileMode(QFileDialog::ExistingFile);
    m_scoFileDlg->show();
}

void MainGUI::m_scopeSaveSelected()
{
    const QStringList files = m_scoFileDlg->selectedFiles();
    if (!files.isEmpty())
        loadScopeFile(files.first());
}

void MainGUI::reportScopeFileError(const QString &title, const QString &path, const QString &reason)
{
    Notifier::warning(this, title, QDir::toNativeSeparators(path) + QLatin1Char('\n') + reason);
}

bool MainGUI::saveScopeFile(QString path)
{
    path = localPath(path);
    QVector<ScoFile::Line> lines;
    for (int list : ScopeChannels::ListOrder) {
        for (const QString &name : m_scopeVars[size_t(list)])
            lines.append({name, m_scopeSamples.value(name)});
    }
    const QByteArray content = ScoFile::write(lines);
    // Written whole or not at all: a file that was there stays as it was
    // when the new one cannot be completed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()
        || !file.commit()) {
        reportScopeFileError(tr("保存"), path,
                             tr("无法写入示波器记录：%1").arg(file.errorString()));
        return false;
    }
    return true;
}

bool MainGUI::loadScopeFile(QString path)
{
    path = localPath(path);
    QString refusal;
    ScoFile::Parsed parsed;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        // One byte past the bound is enough to refuse a file, also one
        // whose size the system does not tell.
        const QByteArray bytes = file.read(ScoFile::MaxBytes + 1);
        if (file.error() == QFileDevice::NoError)
            parsed = ScoFile::parse(bytes);
        else
            refusal = tr("无法读取示波器记录：%1").arg(file.errorString());
        file.close();
    } else {
        refusal = tr("无法读取示波器记录：%1").arg(file.errorString());
    }
    switch (parsed.error) {
    case ScoFile::NoError:
        break;
    case ScoFile::TooLarge:
        refusal
            = tr("文件太大，不是示波器记录（最大 %1 MB）。").arg(ScoFile::MaxBytes / (1024 * 1024));
        break;
    case ScoFile::TooManyChannels:
        refusal = tr("文件的通道太多，不是示波器记录（最多 %1 个）。").arg(ScoFile::MaxChannels);
        break;
    case ScoFile::TooManyValues:
        refusal = tr("一个通道的数值太多，不是示波器记录（最多 %1 个）。").arg(ScoFile::MaxValues);
        break;
    case ScoFile::NotARecording:
        refusal = tr("文件不是示波器记录。");
        break;
    }
    if (!refusal.isEmpty()) {
        reportScopeFileError(tr("加载"), path, refusal);
        return false;
    }

    // The file is good: it replaces what the chosen channels hold.
    for (int list : ScopeChannels::ListOrder) {
        for (const QString &name : m_scopeVars[size_t(list)])
            m_scopeSamples[name].clear();
    }
    // A channel is replayed on the plot that samples it; its graph shows the
    // recording alone, however often one is loaded.
    for (const ScoFile::Line &line : parsed.lines) {
        const int channel = m_scopeAllVars.indexOf(line.name);
        const int list = ScopeChannels::listOf(channel);
        if (list >= 0)
            clearScopeGraph(list, channel);
    }
    double longest = 0;
    for (const ScoFile::Line &line : parsed.lines) {
        const int channel = m_scopeAllVars.indexOf(line.name);
        const int list = ScopeChannels::listOf(channel);
        const double scale = m_scopeScale.value(line.name, 1.0);
        double x = 0;
        for (double value : line.values) {
            appendScopeSample(line.name, value);
            if (list < 0)
                continue;
            addScopePoint(list, channel, x, value * scale);
            longest = qMax(longest, x);
            x += ReplayStep;
        }
    }
    // Every plot shows the whole of the longest channel, all on one scale.
    for (int list : ScopeChannels::ListOrder) {
        QCustomPlot *plot = ScopeChannels::plotOf(ui, list);
        plot->xAxis->setRange(0, qMax(longest, ReplayMinWidth));
        plot->replot(QCustomPlot::rpQueuedReplot);
    }
    return true;
}
