// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace quorvel::engine {

// A rule that may wait for its motions to be shown: a coroutine that runs at once,
// as a plain function would, up to the first motion it must wait for, and goes on
// from there when the motion has been played. Awaited by another step, it hands
// its end, or its failure, on to that step; at the top it reports to whoever
// finished() names. A step played instantly ends before its caller returns.
class GameStep {
public:
    struct promise_type {
        std::exception_ptr failure;
        // The step that awaits this one, if any.
        std::coroutine_handle<> continuation;
        // Told once, when a step nobody awaits has ended.
        std::function<void(std::exception_ptr)> finished;

        GameStep get_return_object() {
            return GameStep(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Ending {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(
                    std::coroutine_handle<promise_type> self) noexcept {
                    promise_type& promise = self.promise();
                    if (promise.continuation) {
                        return promise.continuation;
                    }
                    if (promise.finished) {
                        // Whoever is told may destroy this frame: nothing of it is
                        // touched after the call.
                        auto tell = std::move(promise.finished);
                        tell(promise.failure);
                    }
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Ending{};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };

    GameStep() = default;
    GameStep(GameStep&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    GameStep& operator=(GameStep&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    GameStep(const GameStep&) = delete;
    GameStep& operator=(const GameStep&) = delete;
    ~GameStep() { reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    // The failure of a step that has ended, if it failed.
    std::exception_ptr failure() const { return handle_ ? handle_.promise().failure : nullptr; }
    // For a step still waiting: to be told when it ends. Nothing is told if it is
    // destroyed first.
    void whenFinished(std::function<void(std::exception_ptr)> finished) {
        handle_.promise().finished = std::move(finished);
    }

    // Awaited by another step: it goes on when this one has ended, and a failure
    // of this one is thrown there.
    bool await_ready() const noexcept { return done(); }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept {
        handle_.promise().continuation = awaiting;
    }
    void await_resume() const {
        if (std::exception_ptr failed = failure()) {
            std::rethrow_exception(failed);
        }
    }

private:
    explicit GameStep(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    void reset() {
        if (handle_) {
            // A step still waiting takes the steps it awaits with it.
            std::exchange(handle_, {}).destroy();
        }
    }

    std::coroutine_handle<promise_type> handle_;
};

}  // namespace quorvel::engine
