#pragma once

class CCPAgreement;
class QWidget;

// The rule for a user's change that would write to the ECU while none is
// connected: the link drops every such write and the next full read puts the
// ECU's value back, so the change is refused instead and the user is told.
// Every page, editor and form asks here, so they all follow one rule and
// show one message.
class OfflineEdit
{
public:
    // Whether the link takes a write now: exactly while it takes commands
    // other than CONNECT.
    static bool takesWrites(const CCPAgreement *ccp);
    // The message that no ready ECU is there, shown every time.
    static void tell(QWidget *parent);
    // The same message for a refused change, shown once for one action of
    // the user: further refusals before control returns to the event loop
    // (a curve moved as a whole, a pasted block) stay silent.
    static void tellRefused(QWidget *parent);
    // takesWrites(); otherwise tellRefused(parent) and false.
    static bool mayWrite(const CCPAgreement *ccp, QWidget *parent);
};
