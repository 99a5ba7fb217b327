#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <Tamber/RunnableMethod.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace
{
// Counts its live copies, so a test sees the task's copy of an argument go away.
struct CTracked
{
    static inline std::atomic<int> s_live{0};
    explicit CTracked(int value) : value(value) { ++s_live; }
    CTracked(const CTracked& other) : value(other.value) { ++s_live; }
    ~CTracked() { --s_live; }
    int value;
};

class CSubject
{
public:
    void Notify(const CTracked& param, const std::string& text)
    {
        lastValue = param.value;
        lastText = text;
        ++calls;
    }

    int lastValue = 0;
    std::string lastText;
    int calls = 0;
    Tamber::CScopedRunnableMethodFactory<CSubject> factory{this};
};
} // namespace

TEST(RunnableMethodTest, TaskCallsTheMemberWithCopiesOfTheArguments)
{
    CSubject subject;
    std::string text = "first";
    std::unique_ptr<Tamber::CCancelableTask> task(
        subject.factory.NewRunnableMethod(&CSubject::Notify, CTracked(7), text));
    text = "changed";

    task->Exec();
    EXPECT_EQ(subject.calls, 1);
    EXPECT_EQ(subject.lastValue, 7);
    EXPECT_EQ(subject.lastText, "first");
}

TEST(RunnableMethodTest, TaskWhoseFactoryIsGoneDoesNothingAndReleasesItsArguments)
{
    const int liveBefore = CTracked::s_live;
    auto subject = std::make_unique<CSubject>();
    std::unique_ptr<Tamber::CCancelableTask> task(
        subject->factory.NewRunnableMethod(&CSubject::Notify, CTracked(1), std::string("x")));
    EXPECT_EQ(CTracked::s_live, liveBefore + 1);

    subject.reset();
    task->Exec(); // must not touch the destroyed subject (the sanitizer would report it)
    task.reset();
    EXPECT_EQ(CTracked::s_live, liveBefore);
}

TEST(RunnableMethodTest, RevokeAllAndCancelStopTasksMadeBefore)
{
    CSubject subject;
    std::unique_ptr<Tamber::CCancelableTask> revoked(
        subject.factory.NewRunnableMethod(&CSubject::Notify, CTracked(1), std::string()));
    std::unique_ptr<Tamber::CCancelableTask> canceled(
        subject.factory.MakeRunnableMethod(&CSubject::Notify, CTracked(2), std::string()));
    canceled->Cancel();
    canceled->Exec();
    subject.factory.RevokeAll();
    revoked->Exec();
    EXPECT_EQ(subject.calls, 0);

    std::unique_ptr<Tamber::CCancelableTask> later(
        subject.factory.NewRunnableMethod(&CSubject::Notify, CTracked(3), std::string()));
    later->Exec();
    EXPECT_EQ(subject.calls, 1);
    EXPECT_EQ(subject.lastValue, 3);
}

namespace
{
// A subject whose member blocks until released, to destroy it from another thread mid-call.
struct CProgress
{
    std::atomic<bool> inside{false};
    std::atomic<bool> release{false};
    std::atomic<bool> finished{false};
};

class CSlowSubject
{
public:
    explicit CSlowSubject(CProgress& progress) : m_progress(progress) {}
    void Work()
    {
        m_progress.inside = true;
        tessel::test::WaitFor([this] { return m_progress.release.load(); });
        m_progress.finished = true;
    }

private:
    CProgress& m_progress;

public:
    Tamber::CScopedRunnableMethodFactory<CSlowSubject> factory{this};
};
} // namespace

TEST(RunnableMethodTest, DestroyingTheOwnerOnAnotherThreadWaitsForACallInProgress)
{
    CProgress progress;
    auto* subject = new CSlowSubject(progress);
    std::unique_ptr<Tamber::CCancelableTask> task(subject->factory.NewRunnableMethod(&CSlowSubject::Work));
    std::thread runner([&] { task->Exec(); });
    tessel::test::CScopeGuard joinRunner(
        [&]
        {
            progress.release = true;
            tessel::test::Join(runner)();
        });
    ASSERT_TRUE(tessel::test::WaitFor([&] { return progress.inside.load(); }));

    std::atomic<bool> destroying{false};
    std::atomic<bool> destroyed{false};
    std::atomic<bool> finishedWhenDestroyed{false};
    std::thread destroyer(
        [&]
        {
            destroying = true;
            delete subject; // the factory goes first and waits for Work
            finishedWhenDestroyed = progress.finished.load();
            destroyed = true;
        });
    tessel::test::CScopeGuard joinDestroyer(
        [&]
        {
            progress.release = true;
            tessel::test::Join(destroyer)();
        });
    ASSERT_TRUE(tessel::test::WaitFor([&] { return destroying.load(); }));
    EXPECT_FALSE(tessel::test::WaitFor([&] { return destroyed.load(); }, std::chrono::milliseconds(50)));
    progress.release = true;
    destroyer.join();
    runner.join();
    EXPECT_TRUE(finishedWhenDestroyed);

    task->Exec(); // the owner is gone: nothing happens
}

namespace
{
class CSelfDeleting
{
public:
    void DeleteSelf() { delete this; }
    Tamber::CScopedRunnableMethodFactory<CSelfDeleting> factory{this};
};
} // namespace

TEST(RunnableMethodTest, MemberMayDestroyItsOwnObjectFromInsideTheCall)
{
    auto* object = new CSelfDeleting;
    std::unique_ptr<Tamber::CCancelableTask> task(object->factory.NewRunnableMethod(&CSelfDeleting::DeleteSelf));
    task->Exec(); // returns instead of waiting on its own guard
}
