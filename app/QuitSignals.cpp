/*
 * Catches the quit signals with a handler that only notes the signal's number, which the main loop
 * polls through received().
 */
#include "app/QuitSignals.h"

#include <csignal>
#include <iterator>

namespace cabbie {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
// A signal handler can only reach the main loop through a flag of its own.
volatile std::sig_atomic_t gReceived = 0;
// Filled by the constructor and put back by the destructor, index for index with kSignals.
struct sigaction gBefore[std::size(kSignals)];

extern "C" void OnQuitSignal(int signal) { gReceived = signal; }

}  // namespace

QuitSignals::QuitSignals() {
    // Cleared before the handlers go in; afterwards it could wipe out a signal that had just
    // arrived.
    gReceived = 0;
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &gBefore[i]);
}

QuitSignals::~QuitSignals() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &gBefore[i], nullptr);
}

int QuitSignals::received() { return gReceived; }

const char* QuitSignals::Name(int signal) {
    switch (signal) {
        case SIGTERM: return "SIGTERM";
        case SIGHUP: return "SIGHUP";
        case SIGINT: return "SIGINT";
        default: return "a signal";
    }
}

}  // namespace cabbie
