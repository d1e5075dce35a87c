#pragma once

class CCPAgreement;

// The wait behind the splash picture at start-up: the event loop runs (every
// timer and slot of the program with it) until the link object announces
// that the ECU is ready (state 5) or that the start-up time-out has passed
// without one (state 6), or until the deadline, whichever comes first.
//
// The state is taken when it is announced, not polled: state 6 lasts only
// a few ticks of the link's state machine before the search starts again
// unannounced. Between events the loop sleeps.
namespace StartupWait {

// How long the window waits for the first connection and full read at the
// most before it is shown anyway.
constexpr int DeadlineMs = 30000;

// The state that ended the wait (5 to 9, as the link reports it), or -1 when
// the deadline passed first.
int run(CCPAgreement *ccp, int deadlineMs = DeadlineMs);

} // namespace StartupWait
