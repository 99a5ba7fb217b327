#pragma once
// Weak references: an owner hands out references that read as invalid once it has invalidated them
// (at the latest when it is destroyed). Any thread may hold, copy, test and drop a reference.
//
// Testing IsValid and then using the object is only safe on the thread that destroys the owner. Code
// that runs on another thread uses CWeakReference::CGuard: while a guard is held, Invalidate on another
// thread waits for it, so the object cannot go away in the middle of the call.

#include <Tamber/RefCounted.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace Tamber
{
namespace details
{
class CWeakReference
{
public:
    // The validity shared by an owner and its references.
    class CFlag : public CRefCountedThreadSafe<CFlag>
    {
    public:
        bool IsValid() const;
        void Invalidate();
        bool Enter();
        void Leave();

    private:
        friend class CRefCountedThreadSafe<CFlag>;
        ~CFlag() = default;

        mutable std::mutex m_mutex;
        std::condition_variable m_left;
        bool m_valid = true;
        std::vector<std::thread::id> m_users; // threads inside a guard, one entry per guard
    };

    // Keeps the referenced object alive for its scope when the reference is valid at its start.
    class CGuard : private CNoncopyable
    {
    public:
        explicit CGuard(const CWeakReference& reference);
        ~CGuard();
        explicit operator bool() const { return m_entered; }

    private:
        CScopedRefptr<CFlag> m_flag;
        bool m_entered = false;
    };

    CWeakReference();
    explicit CWeakReference(CFlag* flag);
    ~CWeakReference();
    CWeakReference(const CWeakReference&);
    CWeakReference& operator=(const CWeakReference&);
    CWeakReference(CWeakReference&&) noexcept;
    CWeakReference& operator=(CWeakReference&&) noexcept;

    bool IsValid() const;
    void Reset();

private:
    CScopedRefptr<CFlag> m_flag;
};

class CWeakReferenceOwner : private CNoncopyable
{
public:
    CWeakReferenceOwner();
    ~CWeakReferenceOwner(); // invalidates

    CWeakReference GetRef() const;
    // Every reference handed out so far reads as invalid from now on (a guard held on another thread
    // is waited for); references handed out later are valid again.
    void Invalidate();
    // Whether a reference handed out since the last Invalidate is still held somewhere (the owner holds
    // the validity itself, so only references beyond it count).
    bool HasReferences() const;

private:
    mutable std::mutex m_mutex;
    CScopedRefptr<CWeakReference::CFlag> m_flag;
};

class CWeakPtrBase
{
public:
    CWeakPtrBase() = default;
    ~CWeakPtrBase() = default;

protected:
    explicit CWeakPtrBase(const CWeakReference& reference) : m_ref(reference) {}

    CWeakReference m_ref;
};
} // namespace details

template <class T> class CSupportsWeakPtr;

// A pointer that reads as null once the object's weak-reference owner has been invalidated.
template <class T> class CWeakPtr : public details::CWeakPtrBase
{
public:
    CWeakPtr() = default;

    T* get() const { return m_ref.IsValid() ? m_pointer : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset()
    {
        m_ref.Reset();
        m_pointer = nullptr;
    }

private:
    friend class CSupportsWeakPtr<T>;
    CWeakPtr(const details::CWeakReference& reference, T* pointer) : CWeakPtrBase(reference), m_pointer(pointer) {}

    T* m_pointer = nullptr;
};

// Base of a class whose objects hand out weak pointers to themselves.
template <class T> class CSupportsWeakPtr
{
public:
    CWeakPtr<T> AsWeakPtr() { return CWeakPtr<T>(m_owner.GetRef(), static_cast<T*>(this)); }

protected:
    CSupportsWeakPtr() = default;
    ~CSupportsWeakPtr() = default;
    CSupportsWeakPtr(const CSupportsWeakPtr&) = delete;
    CSupportsWeakPtr& operator=(const CSupportsWeakPtr&) = delete;

private:
    details::CWeakReferenceOwner m_owner;
};
} // namespace Tamber
