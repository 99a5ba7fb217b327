#pragma once
// Owning handle of a reference-counted object: holds one reference, taken on acquiring and released
// on letting go. Works with any type that has AddRef() and Release().

#include <cstddef>
#include <utility>

namespace Tamber
{
template <class T> class CScopedRefptr
{
public:
    CScopedRefptr() noexcept = default;
    CScopedRefptr(std::nullptr_t) noexcept {}
    CScopedRefptr(T* pointer) : m_pointer(pointer)
    {
        if (m_pointer != nullptr)
        {
            m_pointer->AddRef();
        }
    }
    CScopedRefptr(const CScopedRefptr& other) : CScopedRefptr(other.m_pointer) {}
    template <class U> CScopedRefptr(const CScopedRefptr<U>& other) : CScopedRefptr(other.get()) {}
    CScopedRefptr(CScopedRefptr&& other) noexcept : m_pointer(other.m_pointer) { other.m_pointer = nullptr; }
    template <class U> CScopedRefptr(CScopedRefptr<U>&& other) noexcept : m_pointer(other.m_pointer)
    {
        other.m_pointer = nullptr;
    }
    ~CScopedRefptr()
    {
        if (m_pointer != nullptr)
        {
            m_pointer->Release();
        }
    }

    CScopedRefptr& operator=(T* pointer)
    {
        CScopedRefptr(pointer).swap(*this);
        return *this;
    }
    CScopedRefptr& operator=(std::nullptr_t)
    {
        reset();
        return *this;
    }
    CScopedRefptr& operator=(const CScopedRefptr& other)
    {
        CScopedRefptr(other).swap(*this);
        return *this;
    }
    template <class U> CScopedRefptr& operator=(const CScopedRefptr<U>& other)
    {
        CScopedRefptr(other).swap(*this);
        return *this;
    }
    CScopedRefptr& operator=(CScopedRefptr&& other) noexcept
    {
        CScopedRefptr(std::move(other)).swap(*this);
        return *this;
    }
    template <class U> CScopedRefptr& operator=(CScopedRefptr<U>&& other) noexcept
    {
        CScopedRefptr(std::move(other)).swap(*this);
        return *this;
    }

    T* get() const noexcept { return m_pointer; }
    T& operator*() const { return *m_pointer; }
    T* operator->() const { return m_pointer; }
    explicit operator bool() const noexcept { return m_pointer != nullptr; }

    // Lets go of the held object (if any) and holds `pointer` instead.
    void reset(T* pointer = nullptr) { CScopedRefptr(pointer).swap(*this); }
    void swap(CScopedRefptr& other) noexcept { std::swap(m_pointer, other.m_pointer); }

private:
    template <class U> friend class CScopedRefptr;

    T* m_pointer = nullptr;
};

template <class T, class U> bool operator==(const CScopedRefptr<T>& left, const CScopedRefptr<U>& right)
{
    return left.get() == right.get();
}
template <class T, class U> bool operator!=(const CScopedRefptr<T>& left, const CScopedRefptr<U>& right)
{
    return left.get() != right.get();
}
template <class T> bool operator==(const CScopedRefptr<T>& left, std::nullptr_t)
{
    return left.get() == nullptr;
}
template <class T> bool operator!=(const CScopedRefptr<T>& left, std::nullptr_t)
{
    return left.get() != nullptr;
}
template <class T> bool operator==(std::nullptr_t, const CScopedRefptr<T>& right)
{
    return right.get() == nullptr;
}
template <class T> bool operator!=(std::nullptr_t, const CScopedRefptr<T>& right)
{
    return right.get() != nullptr;
}
} // namespace Tamber
