#pragma once
// Runs a write while no file of this process may grow past a size, as on a filesystem that fills up there.

#include "tests/support/ScopeGuard.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <iostream>

namespace tessel
{
namespace test
{
// Runs `write` while no file of this process may grow past `bytes`, as on a filesystem that fills up there; a
// write past it fails instead of ending the process.
template <class Write> auto WithFileSizeLimit(rlim_t bytes, Write write)
{
    rlimit saved{};
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The test output, when it goes to a file, must not stay failed for the cases after this one.
    const tessel::test::CScopeGuard restore(
        [&]
        {
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, oldHandler);
            std::cout.clear();
        });
    return write();
}
} // namespace test
} // namespace tessel
