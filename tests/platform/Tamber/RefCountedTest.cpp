#include <Tamber/RefCounted.h>
#include <Tamber/Singleton.h>
#include <Tamber/WeakPtr.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <type_traits>
#include <vector>

namespace
{
class CCounted : public Tamber::CRefCountedThreadSafe<CCounted>
{
public:
    explicit CCounted(bool& destroyed) : m_destroyed(destroyed) {}

private:
    friend class Tamber::CRefCountedThreadSafe<CCounted>;
    ~CCounted() { m_destroyed = true; }
    bool& m_destroyed;
};

class CWeakTarget : public Tamber::CSupportsWeakPtr<CWeakTarget>
{
};

class COnlyOne : public Tamber::CSingleton<COnlyOne>
{
public:
    static inline std::atomic<int> s_made{0};

private:
    friend class Tamber::CSingleton<COnlyOne>;
    COnlyOne() { ++s_made; }
};
} // namespace

TEST(RefCountedTest, ScopedRefptrKeepsTheObjectUntilTheLastReferenceGoes)
{
    bool destroyed = false;
    Tamber::CScopedRefptr<CCounted> first = new CCounted(destroyed);
    EXPECT_TRUE(first->HasOneRef());

    Tamber::CScopedRefptr<CCounted> copy = first;
    EXPECT_EQ(first->GetRefCount(), 2);
    EXPECT_TRUE(copy == first);

    Tamber::CScopedRefptr<CCounted> moved = std::move(copy);
    EXPECT_FALSE(copy);
    EXPECT_EQ(first->GetRefCount(), 2);

    first.reset();
    EXPECT_FALSE(destroyed);
    EXPECT_TRUE(moved->HasOneRef());
    moved = nullptr;
    EXPECT_TRUE(destroyed);
}

TEST(RefCountedTest, CountIsExactUnderConcurrentUse)
{
    bool destroyed = false;
    Tamber::CScopedRefptr<CCounted> held = new CCounted(destroyed);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back(
            [held]
            {
                for (int i = 0; i < 10000; ++i)
                {
                    Tamber::CScopedRefptr<CCounted> copy = held;
                }
            });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    EXPECT_TRUE(held->HasOneRef());
    EXPECT_FALSE(destroyed);
}

TEST(RefCountedTest, BaseReleaseReportsReachingZero)
{
    struct CPlain : Tamber::details::CRefCountedThreadSafeBase
    {
    } plain;
    plain.AddRef();
    plain.AddRef();
    EXPECT_FALSE(plain.Release());
    EXPECT_TRUE(plain.Release());
}

TEST(WeakPtrTest, ReferencesReadAsInvalidOnceTheOwnerInvalidatesThem)
{
    auto owner = std::make_unique<Tamber::details::CWeakReferenceOwner>();
    Tamber::details::CWeakReference before = owner->GetRef();
    Tamber::details::CWeakReference copy = before;
    EXPECT_TRUE(copy.IsValid());

    owner->Invalidate();
    EXPECT_FALSE(before.IsValid());
    EXPECT_FALSE(copy.IsValid());
    Tamber::details::CWeakReference after = owner->GetRef();
    EXPECT_TRUE(after.IsValid());

    owner.reset();
    EXPECT_FALSE(after.IsValid());
    EXPECT_FALSE(Tamber::details::CWeakReference().IsValid());
}

TEST(WeakPtrTest, WeakPtrReadsAsNullOnceTheObjectIsGone)
{
    auto target = std::make_unique<CWeakTarget>();
    Tamber::CWeakPtr<CWeakTarget> weak = target->AsWeakPtr();
    EXPECT_EQ(weak.get(), target.get());
    target.reset();
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_FALSE(weak);
}

TEST(SingletonTest, OneInstanceMadeOnceAcrossThreads)
{
    static_assert(!std::is_copy_constructible_v<Tamber::CSingleton<COnlyOne>>);
    // Each case starts without the singleton; an earlier case in the process may have made one of its own.
    const int madeBefore = COnlyOne::s_made;
    std::vector<std::thread> threads;
    std::vector<COnlyOne*> seen(8, nullptr);
    for (int t = 0; t < 8; ++t)
    {
        threads.emplace_back([&seen, t] { seen[t] = COnlyOne::Instance(); });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    for (COnlyOne* instance : seen)
    {
        EXPECT_EQ(instance, Tamber::CSingleton<COnlyOne>::Instance());
    }
    EXPECT_EQ(COnlyOne::s_made, madeBefore + 1);
}
