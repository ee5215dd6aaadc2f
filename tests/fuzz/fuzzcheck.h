// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a fuzz target holds a reader to beyond not crashing: a broken promise aborts,
// which libFuzzer reports as a finding and keeps the input that caused it.

#include <cstdio>
#include <cstdlib>

namespace quorvel::fuzz {

[[noreturn]] inline void broken(const char* promise, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: broken promise: %s\n", file, line, promise);
    std::abort();
}

}  // namespace quorvel::fuzz

#define QUORVEL_FUZZ_CHECK(promise) \
    ((promise) ? static_cast<void>(0) : quorvel::fuzz::broken(#promise, __FILE__, __LINE__))
