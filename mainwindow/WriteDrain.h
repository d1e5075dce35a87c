#pragma once

class CCPAgreement;

// The last moments of the program: what a user asked to be written (a last
// edit, a parameter set being loaded) is still in the link object's queue.
// The event loop runs on until those writes have been acknowledged, the
// link is lost, or the time is up. Reads are not waited for, and nothing is
// added to the queue: no DISCONNECT or other command is sent.
namespace WriteDrain {

constexpr int TimeoutMs = 2000;

// True when no write was left unacknowledged.
bool run(CCPAgreement *ccp, int timeoutMs = TimeoutMs);

} // namespace WriteDrain
