#pragma once

#include <cerrno>

#include "platform/file_calls.h"

// File calls that go wrong at a chosen point, for tests of what a failed or killed save leaves.

// Counts the calls and fails the one numbered `failAt`; once `dies`, every later call does
// nothing either, as when the process is killed there.
struct Fault {
    int failAt = -1;
    bool dies = false;
    int calls = 0;
    bool dead = false;

    bool Allows() {
        const int index = calls++;
        if (dead) return false;
        if (index != failAt) return true;
        dead = dies;
        return false;
    }
};

template <typename Call>
auto Gated(Fault& fault, Call real) {
    return [&fault, real](auto... args) {
        if (fault.Allows()) return real(args...);
        errno = EIO;
        return decltype(real(args...))(-1);
    };
}

inline engine::FileCalls FaultyCalls(Fault& fault) {
    const engine::FileCalls real = engine::FileCalls::System();
    engine::FileCalls calls;
    calls.open = Gated(fault, real.open);
    calls.write = Gated(fault, real.write);
    calls.fsync = Gated(fault, real.fsync);
    calls.fchmod = Gated(fault, real.fchmod);
    calls.rename = Gated(fault, real.rename);
    calls.unlink = Gated(fault, real.unlink);
    // The kernel closes a dead process's files; only the result is the fault's.
    calls.close = [&fault, real](int fd) {
        const bool allowed = fault.Allows();
        real.close(fd);
        return allowed ? 0 : -1;
    };
    return calls;
}
