#include <Tamber/WeakPtr.h>

#include <algorithm>

namespace Tamber
{
namespace details
{
bool CWeakReference::CFlag::IsValid() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_valid;
}

void CWeakReference::CFlag::Invalidate()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_valid = false;
    // Wait for guards held on other threads; guards of this thread (the object being destroyed from
    // inside a guarded call) cannot be waited for.
    const std::thread::id self = std::this_thread::get_id();
    m_left.wait(lock,
                [this, self] {
                    return std::all_of(m_users.begin(), m_users.end(),
                                       [self](const std::thread::id& user) { return user == self; });
                });
}

bool CWeakReference::CFlag::Enter()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_valid)
    {
        return false;
    }
    m_users.push_back(std::this_thread::get_id());
    return true;
}

void CWeakReference::CFlag::Leave()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = std::find(m_users.begin(), m_users.end(), std::this_thread::get_id());
        if (found != m_users.end())
        {
            m_users.erase(found);
        }
    }
    m_left.notify_all();
}

CWeakReference::CGuard::CGuard(const CWeakReference& reference) : m_flag(reference.m_flag)
{
    m_entered = m_flag && m_flag->Enter();
}

CWeakReference::CGuard::~CGuard()
{
    if (m_entered)
    {
        m_flag->Leave();
    }
}

CWeakReference::CWeakReference() = default;
CWeakReference::CWeakReference(CFlag* flag) : m_flag(flag) {}
CWeakReference::~CWeakReference() = default;
CWeakReference::CWeakReference(const CWeakReference&) = default;
CWeakReference& CWeakReference::operator=(const CWeakReference&) = default;
CWeakReference::CWeakReference(CWeakReference&&) noexcept = default;
CWeakReference& CWeakReference::operator=(CWeakReference&&) noexcept = default;

bool CWeakReference::IsValid() const
{
    return m_flag && m_flag->IsValid();
}

void CWeakReference::Reset()
{
    m_flag.reset();
}

CWeakReferenceOwner::CWeakReferenceOwner() : m_flag(new CWeakReference::CFlag) {}

CWeakReferenceOwner::~CWeakReferenceOwner()
{
    m_flag->Invalidate();
}

CWeakReference CWeakReferenceOwner::GetRef() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return CWeakReference(m_flag.get());
}

void CWeakReferenceOwner::Invalidate()
{
    CScopedRefptr<CWeakReference::CFlag> old;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        old = m_flag;
        m_flag = new CWeakReference::CFlag;
    }
    old->Invalidate();
}

bool CWeakReferenceOwner::HasReferences() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_flag->GetRefCount() > 1;
}
} // namespace details
} // namespace Tamber
