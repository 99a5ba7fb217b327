/*
 * The last error is kept per thread: a new thread starts from {0, 0}, and what it sets leaves the
 * first thread's {0, 2} alone.
 */
#include <Tamber/Error.h>

#include <gtest/gtest.h>

#include <thread>

TEST(ErrorTest, LastErrorBelongsToTheCallingThread)
{
    Tamber::Error::SetLastError(Tamber::Error::_ErrorCode{0, 2});
    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{0, 2}));

    // Starting from -1 proves that the zeros checked later were really read by the other thread.
    Tamber::Error::_ErrorCode seenByOther{-1, -1};
    std::thread other(
        [&]
        {
            seenByOther = Tamber::Error::GetLastError();
            Tamber::Error::SetLastError(1, 47);
        });
    other.join();
    EXPECT_EQ(seenByOther, (Tamber::Error::_ErrorCode{0, 0}));
    EXPECT_EQ(Tamber::Error::GetLastError().module, 0);
    EXPECT_EQ(Tamber::Error::GetLastError().code, 2);

    Tamber::Error::SetLastError(1, 47);
    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{1, 47}));
}
