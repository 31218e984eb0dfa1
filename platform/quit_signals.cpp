#include "platform/quit_signals.h"

#include <csignal>

namespace engine {
namespace {

constexpr int kQuitSignals[] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t pendingSignal = 0;
volatile std::sig_atomic_t signalsSeen = 0;
volatile std::sig_atomic_t polled = 0;

void EndNow(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void OnQuitSignal(int signal) {
    // Nobody polls yet: whatever start-up is doing (or waiting for), ending here loses nothing,
    // since the store is written only by a whole save.
    if (polled == 0) return EndNow(signal);
    // The first one was taken and the quit is under way, yet here is another.
    if (signalsSeen > 0 && pendingSignal == 0) return EndNow(signal);
    signalsSeen = signalsSeen + 1;
    pendingSignal = signal;
}

}  // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int signal : kQuitSignals) sigaddset(&action.sa_mask, signal);
    for (int signal : kQuitSignals) sigaction(signal, &action, nullptr);
}

void QuitSignals::StartPolling() {
    polled = 1;
}

int QuitSignals::Take() {
    const int signal = pendingSignal;
    pendingSignal = 0;
    return signal;
}

}  // namespace engine
