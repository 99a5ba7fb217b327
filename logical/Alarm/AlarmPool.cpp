/*
 * Backs the operator new and delete of the pooled classes with a Boost pool. The mutex in Impl
 * guards each use of the pool's free list and growth, as boost::pool does no locking itself.
 */
#include "logical/Alarm/AlarmPool.h"

#include <boost/pool/pool.hpp>

#include <mutex>
#include <new>

namespace tessel
{
struct CAlarmPool::Impl
{
    // The final 0 sets no upper limit on block growth.
    explicit Impl(std::size_t chunkSize) : pool(chunkSize, 32, 0) {}

    mutable std::mutex mutex;
    boost::pool<boost::default_user_allocator_new_delete> pool;
};

CAlarmPool::CAlarmPool(std::size_t chunkSize) : m_pImpl(std::make_unique<Impl>(chunkSize)) {}

CAlarmPool::~CAlarmPool() = default;

void* CAlarmPool::Allocate(std::size_t size)
{
    // A larger object would overrun its chunk.
    if (size != m_pImpl->pool.get_requested_size())
    {
        throw std::bad_alloc();
    }
    void* chunk = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_pImpl->mutex);
        chunk = m_pImpl->pool.malloc();
    }
    // This pool's allocator reports exhausted memory as null, but operator new must throw.
    if (chunk == nullptr)
    {
        throw std::bad_alloc();
    }
    return chunk;
}

void CAlarmPool::Free(void* chunk) noexcept
{
    if (chunk != nullptr)
    {
        std::lock_guard<std::mutex> lock(m_pImpl->mutex);
        m_pImpl->pool.free(chunk);
    }
}

std::size_t CAlarmPool::GetNextBlockSize() const
{
    std::lock_guard<std::mutex> lock(m_pImpl->mutex);
    return m_pImpl->pool.get_next_size();
}
} // namespace tessel
