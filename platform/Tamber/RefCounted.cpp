#include <Tamber/RefCounted.h>

namespace Tamber
{
namespace details
{
void CRefCountedThreadSafeBase::AddRef() const
{
    m_refCount.fetch_add(1, std::memory_order_relaxed);
}

bool CRefCountedThreadSafeBase::Release() const
{
    // acq_rel: the releasing thread's writes are visible to the one that destroys the object.
    return m_refCount.fetch_sub(1, std::memory_order_acq_rel) == 1;
}

bool CRefCountedThreadSafeBase::HasOneRef() const
{
    return m_refCount.load(std::memory_order_acquire) == 1;
}

int CRefCountedThreadSafeBase::GetRefCount() const
{
    return m_refCount.load(std::memory_order_acquire);
}
} // namespace details
} // namespace Tamber
