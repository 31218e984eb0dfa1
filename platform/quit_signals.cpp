#include "platform/quit_signals.h"

#include <csignal>

namespace engine {
namespace {

constexpr int kQuitSignals[] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t pendingSignal = 0;
volatile std::sig_atomic_t signalsSeen = 0;

void OnQuitSignal(int signal) {
    if (signalsSeen > 0 && pendingSignal == 0) {
        // The first one was taken and the quit is under way, yet here is another.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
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

int QuitSignals::Take() {
    const int signal = pendingSignal;
    pendingSignal = 0;
    return signal;
}

}  // namespace engine
