#pragma once

// The C++ library of Debian's emscripten (the web build) predates <coroutine>: it has the same
// types in <experimental/coroutine>, which its compiler also takes.
#if __has_include(<coroutine>)
#include <coroutine>
namespace coro = std;
#else
#include <experimental/coroutine>
namespace coro = std::experimental;
#endif
#include <cstdint>
#include <exception>

namespace engine {

// Awaitables of a routine.
struct WaitSeconds {  // seconds of game time
    double seconds;
};
struct WaitRealSeconds {  // seconds of real time, running on while the game is paused
    double seconds;
};
struct NextFrame {};

using RoutineHandle = std::uint64_t;

// A routine is a C++20 coroutine that returns `engine::Routine` and is started on a component
// with `StartRoutine`. It runs at once up to its first wait and is then resumed by the engine
// once per frame, after the frame hooks, when its wait is over.
class Routine {
  public:
    enum class WaitKind { None, GameTime, RealTime, NextFrame };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double wakeAt = 0;
        std::exception_ptr failure;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        coro::suspend_always await_transform(WaitSeconds wait);
        coro::suspend_always await_transform(WaitRealSeconds wait);
        coro::suspend_always await_transform(NextFrame);
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle Release() {
        Handle handle = handle_;
        handle_ = nullptr;
        return handle;
    }

  private:
    Handle handle_;
};

}  // namespace engine
