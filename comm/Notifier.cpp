#include "Notifier.h"

#include <QMessageBox>

#include <utility>

namespace {
// Built on first use, so it is ready even for a call made during static initialisation. The
// reference lets setHandler() replace it in place.
Notifier::Handler &handler()
{
    static Notifier::Handler h;
    return h;
}
} // namespace

Notifier::Handler Notifier::setHandler(Handler h)
{
    return std::exchange(handler(), std::move(h));
}

Notifier::Button Notifier::show(QWidget *parent, const Message &message)
{
    // An empty std::function tests false here; calling it would throw.
    if (handler())
        return handler()(parent, message);

    // The cast works only because Button repeats the QMessageBox values, such as 0x400 for Ok. A
    // button added there needs the matching number.
    const auto buttons = QMessageBox::StandardButtons(int(message.buttons));
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    switch (message.kind) {
    case Information:
        answer = QMessageBox::information(parent, message.title, message.text, buttons);
        break;
    case Warning:
        answer = QMessageBox::warning(parent, message.title, message.text, buttons);
        break;
    case Critical:
        answer = QMessageBox::critical(parent, message.title, message.text, buttons);
        break;
    case Question:
        answer = QMessageBox::question(parent, message.title, message.text, buttons);
        break;
    }
    return Button(int(answer));
}

Notifier::Button Notifier::information(QWidget *parent, const QString &title, const QString &text,
                                       Buttons buttons)
{
    return show(parent, {Information, title, text, buttons});
}

Notifier::Button Notifier::warning(QWidget *parent, const QString &title, const QString &text,
                                   Buttons buttons)
{
    return show(parent, {Warning, title, text, buttons});
}

Notifier::Button Notifier::critical(QWidget *parent, const QString &title, const QString &text,
                                    Buttons buttons)
{
    return show(parent, {Critical, title, text, buttons});
}

Notifier::Button Notifier::question(QWidget *parent, const QString &title, const QString &text,
                                    Buttons buttons)
{
    return show(parent, {Question, title, text, buttons});
}
