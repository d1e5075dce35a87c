#pragma once

#include "Notifier.h"

#include <QList>
#include <QTemporaryDir>

// A temporary application directory for the life of the object: settings
// folders the code under test creates land there, never in the build tree.
class TempAppDir
{
public:
    TempAppDir();
    ~TempAppDir();
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    // Writes a file below the directory (folders created as needed).
    bool writeFile(const QString &relativePath, const QByteArray &content) const;

private:
    QTemporaryDir m_dir;
};

// Records every message box the code under test shows and answers each with
// the next queued button (or the given default), so nothing blocks.
class RecordingNotifier
{
public:
    explicit RecordingNotifier(Notifier::Button defaultAnswer = Notifier::Ok);
    ~RecordingNotifier();
    void queueAnswer(Notifier::Button answer) { m_answers.append(answer); }
    const QList<Notifier::Message> &messages() const { return m_messages; }
    void clear() { m_messages.clear(); }

private:
    QList<Notifier::Message> m_messages;
    QList<Notifier::Button> m_answers;
    Notifier::Button m_default;
    // What was answering before this one, back when it goes.
    Notifier::Handler m_previous;
};
