#pragma once
// The per-class record pool: fixed chunks of exactly one object of the class, first block 32, doubling,
// never shrunk; taken and returned under the class's own mutex.
//
// In the class: TESSEL_ALARM_POOL(CFoo). In its source: TESSEL_ALARM_POOL_DEFINE(CFoo). A derived class that
// forgot its own pool would inherit a chunk too small; the define refuses to compile then.

#include <cstddef>
#include <memory>
#include <type_traits>

namespace tessel
{
class CAlarmPool
{
public:
    explicit CAlarmPool(std::size_t chunkSize);
    ~CAlarmPool();
    CAlarmPool(const CAlarmPool&) = delete;
    CAlarmPool& operator=(const CAlarmPool&) = delete;

    // Throws std::bad_alloc when no chunk can be had or the size is not this pool's.
    void* Allocate(std::size_t size);
    void Free(void* chunk) noexcept;
    // Chunks the next growth of the pool will add (32 before the first, doubling after each).
    std::size_t GetNextBlockSize() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};
} // namespace tessel

#define TESSEL_ALARM_POOL(Class)                                                                                       \
public:                                                                                                                \
    using PoolOwner = Class;                                                                                           \
    static void* operator new(std::size_t size)                                                                        \
    {                                                                                                                  \
        return memory_pool_.Allocate(size);                                                                            \
    }                                                                                                                  \
    static void operator delete(void* chunk) noexcept                                                                  \
    {                                                                                                                  \
        memory_pool_.Free(chunk);                                                                                      \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    static ::tessel::CAlarmPool memory_pool_

#define TESSEL_ALARM_POOL_DEFINE(Class)                                                                                \
    static_assert(std::is_same<Class::PoolOwner, Class>::value, #Class " needs a pool of its own");                    \
    ::tessel::CAlarmPool Class::memory_pool_(sizeof(Class))
