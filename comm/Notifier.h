#pragma once

#include <QString>
#include <functional>

class QWidget;

// The one way the communication layer and its windows show a message box.
// In the program it shows a modal QMessageBox; tests install a handler that
// records the message and answers it, so nothing blocks.
class Notifier
{
public:
    enum Kind { Information, Warning, Critical, Question };

    // Same values as QMessageBox::StandardButton, so they convert 1:1.
    enum Button {
        NoButton = 0x00000000,
        Ok = 0x00000400,
        Yes = 0x00004000,
        No = 0x00010000,
        Cancel = 0x00400000,
    };
    Q_DECLARE_FLAGS(Buttons, Button)

    struct Message {
        Kind kind;
        QString title;
        QString text;
        Buttons buttons;
    };
    using Handler = std::function<Button(QWidget *parent, const Message &message)>;

    static Button information(QWidget *parent, const QString &title, const QString &text,
                              Buttons buttons = Ok);
    static Button warning(QWidget *parent, const QString &title, const QString &text,
                          Buttons buttons = Ok);
    static Button critical(QWidget *parent, const QString &title, const QString &text,
                           Buttons buttons = Ok);
    static Button question(QWidget *parent, const QString &title, const QString &text,
                           Buttons buttons = Buttons(Yes) | No);

    // Replaces the message boxes (tests); an empty handler restores them.
    // Returns the handler it replaces, for the caller to put back.
    static Handler setHandler(Handler handler);

private:
    static Button show(QWidget *parent, const Message &message);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Notifier::Buttons)
