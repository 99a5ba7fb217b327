#pragma once
// Thread-safe reference counting. An object starts with count 0; CScopedRefptr owners add and release
// references, and the last release destroys it.
//
//     class CEntity : public Tamber::CRefCountedThreadSafe<CEntity>
//     {
//     protected:
//         friend class Tamber::CRefCountedThreadSafe<CEntity>;
//         virtual ~CEntity();
//     };

#include <Tamber/Noncopyable.h>
#include <Tamber/ScopedRefptr.h>

#include <atomic>

namespace Tamber
{
namespace details
{
class CRefCountedThreadSafeBase : private CNoncopyable
{
public:
    void AddRef() const;
    // True when this release took the count to zero: the caller then destroys the object.
    bool Release() const;
    bool HasOneRef() const;
    int GetRefCount() const;

protected:
    CRefCountedThreadSafeBase() = default;
    ~CRefCountedThreadSafeBase() = default;

private:
    mutable std::atomic<int> m_refCount{0};
};
} // namespace details

template <class T> class CRefCountedThreadSafe : public details::CRefCountedThreadSafeBase
{
public:
    void AddRef() const { details::CRefCountedThreadSafeBase::AddRef(); }
    void Release() const
    {
        if (details::CRefCountedThreadSafeBase::Release())
        {
            delete static_cast<const T*>(this);
        }
    }

protected:
    CRefCountedThreadSafe() = default;
    ~CRefCountedThreadSafe() = default;
};
} // namespace Tamber
