#include "TestSupport.h"

#include "AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TempAppDir::TempAppDir()
{
    AppPaths::setAppDirOverride(m_dir.path());
}

TempAppDir::~TempAppDir()
{
    AppPaths::setAppDirOverride(QString());
}

bool TempAppDir::writeFile(const QString &relativePath, const QByteArray &content) const
{
    const QString full = m_dir.filePath(relativePath);
    // The folder must exist first, because QFile creates files but not directories.
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(content) == content.size();
}

RecordingNotifier::RecordingNotifier(Notifier::Button defaultAnswer) : m_default(defaultAnswer)
{
    m_previous = Notifier::setHandler([this](QWidget *, const Notifier::Message &message) {
        m_messages.append(message);
        return m_answers.isEmpty() ? m_default : m_answers.takeFirst();
    });
}

RecordingNotifier::~RecordingNotifier()
{
    Notifier::setHandler(std::move(m_previous));
}
