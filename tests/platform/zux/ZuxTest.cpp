/*
 * Drives the zux mutex, debug output and file copy calls with real threads, captured stderr and
 * real files. The mutex and copy calls return 0 for success and -1 for failure. Mutex calls take
 * the address of the handle, so destruction can set it back to null. The copy cases share one
 * folder and run in order, each meeting the files left by the one before.
 */
#include "tests/support/AppFolderTest.h"

#include <Journal/Journal.h>
#include <zux/MutexGuard.h>
#include <zux/zux.h>

#include <gtest/gtest.h>

#include <QDir>

#include <cerrno>

#include <thread>
#include <vector>

namespace
{
TEST(ZuxMutex, IsReentrantAndExcludesOtherThreads)
{
    ZUX_Mutex mutex = nullptr;
    ASSERT_EQ(ZUX_MutexCreate(&mutex, -1), 0);
    ASSERT_NE(mutex, nullptr);

    // The holder may take it again, as the merge of the statistics results does.
    ASSERT_EQ(ZUX_MutexLock(&mutex), 0);
    {
        zux::CMutexGuard again(&mutex);
    }
    ASSERT_EQ(ZUX_MutexUnlock(&mutex), 0);

    // A plain long without atomics: 4 threads times 10000 steps reliably give 40000 only if the
    // guard keeps the increments apart.
    long counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back(
            [&]
            {
                for (int i = 0; i < 10000; ++i)
                {
                    zux::CMutexGuard guard(&mutex);
                    ++counter;
                }
            });
    }
    for (auto& thread : threads)
    {
        thread.join();
    }
    EXPECT_EQ(counter, 40000);

    // Destroying clears the handle, so a later lock fails with -1, while destroying the null
    // handle again still succeeds.
    EXPECT_EQ(ZUX_MutexDestroy(&mutex), 0);
    EXPECT_EQ(mutex, nullptr);
    EXPECT_EQ(ZUX_MutexLock(&mutex), -1);
    EXPECT_EQ(ZUX_MutexDestroy(&mutex), 0);
}

TEST(ZuxOutputDebug, WritesTheFormattedTextAndNotesIt)
{
    Journal::Clear();
    testing::internal::CaptureStderr();
    ZUX_OutputDebug("Exit function:%s, Spend Time: %d", "Load", 12);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Exit function:Load, Spend Time: 12\n");
    const std::vector<Journal::Entry> entries = Journal::Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "ZUX_OutputDebug");
    EXPECT_EQ(entries[0].args, "Exit function:Load, Spend Time: 12");
}
} // namespace

class ZuxCopyFile : public tessel::test::CAppFolderTest
{
};

TEST_F(ZuxCopyFile, CopiesReplacesOrRefusesAnExistingTarget)
{
    // The explicit length of 14 keeps the NUL after the 9 characters of the tag; a copy treating
    // the content as a C string would lose the tail.
    WriteFile("a.xml", std::string("<Config/>\0tail", 14));
    WriteFile("b.xml", "old");
    const std::string source = PathOf("a.xml");

    struct Case
    {
        const char* target;
        int failIfExists;
        int result;
        std::string content; // of the target afterwards
    };
    // The refusal on b.xml comes before its replacement, while the old content is still there.
    const Case cases[] = {
        {"new.xml", 0, 0, std::string("<Config/>\0tail", 14)},
        {"b.xml", 1, -1, "old"},
        {"b.xml", 0, 0, std::string("<Config/>\0tail", 14)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.target) + " " + std::to_string(c.failIfExists));
        EXPECT_EQ(ZUX_CopyFile(source.c_str(), PathOf(c.target).c_str(), c.failIfExists), c.result);
        EXPECT_EQ(ReadFile(c.target), c.content);
    }

    // A missing source or a target in a missing folder fails and leaves nothing behind.
    EXPECT_EQ(ZUX_CopyFile(PathOf("missing").c_str(), PathOf("c.xml").c_str(), 0), -1);
    EXPECT_EQ(ZUX_GetLastError(), ENOENT);
    EXPECT_EQ(ZUX_CopyFile(source.c_str(), PathOf("no/c.xml").c_str(), 0), -1);
    EXPECT_EQ(ZUX_CopyFile(AppFolder().c_str(), PathOf("c.xml").c_str(), 0), -1);
    // Only a.xml, b.xml and new.xml remain; a c.xml left by a failed copy would be a fourth.
    EXPECT_EQ(QDir(QString::fromStdString(AppFolder())).entryList(QDir::Files).size(), 3);
}
