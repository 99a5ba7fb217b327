#pragma once
// Tasks that call a member function of their owner through a weak reference:
//
//     class CGroup
//     {
//         Tamber::CScopedRunnableMethodFactory<CGroup> m_factory{this}; // declared last: destroyed first
//         void NotifyObserversEIT(const Param& param);
//         void AddToNotifyQueue(const Param& param)
//         {
//             loop->PostTask(m_factory.NewRunnableMethod(&CGroup::NotifyObserversEIT, param));
//         }
//     };
//
// Each task keeps copies of the arguments and calls the member only while the factory has not been
// invalidated (RevokeAll, or its destruction). The call runs under a guard, so a factory destroyed on
// another thread waits for a call in progress and the object cannot vanish under it. A member that
// destroys its own object (and so the factory) from inside the call does not wait on itself.

#include <Tamber/Task.h>
#include <Tamber/WeakPtr.h>

#include <atomic>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Tamber
{
template <class T> class CScopedRunnableMethodFactory : private CNoncopyable
{
public:
    template <class Method, class Params> class RunnableMethod : public CCancelableTask
    {
    public:
        RunnableMethod(const details::CWeakReference& reference, T* object, Method method, Params&& params)
            : m_ref(reference), m_object(object), m_method(method), m_params(std::move(params))
        {
        }

        void Exec() override
        {
            if (m_canceled.load(std::memory_order_acquire))
            {
                return;
            }
            details::CWeakReference::CGuard guard(m_ref);
            if (!guard)
            {
                return;
            }
            std::apply([this](auto&... args) { std::invoke(m_method, m_object, args...); }, m_params);
        }

        void Cancel() override { m_canceled.store(true, std::memory_order_release); }

    private:
        details::CWeakReference m_ref;
        T* m_object;
        Method m_method;
        Params m_params;
        std::atomic<bool> m_canceled{false};
    };

    explicit CScopedRunnableMethodFactory(T* object) : m_object(object) {}
    ~CScopedRunnableMethodFactory() = default; // the owner member invalidates every task's reference

    // A new task (owned by the caller until posted) calling (object->*method)(copies of args...).
    template <class Method, class... Args> CCancelableTask* NewRunnableMethod(Method method, Args&&... args)
    {
        using Params = std::tuple<std::decay_t<Args>...>;
        return new RunnableMethod<Method, Params>(m_owner.GetRef(), m_object, method,
                                                  Params(std::forward<Args>(args)...));
    }

    template <class Method, class... Args> CCancelableTask* MakeRunnableMethod(Method method, Args&&... args)
    {
        return NewRunnableMethod(method, std::forward<Args>(args)...);
    }

    // Tasks made so far do nothing from now on; tasks made later work again.
    void RevokeAll() { m_owner.Invalidate(); }
    // Whether a task made since the last RevokeAll still exists (queued, running or kept by someone).
    bool HasPendingMethods() const { return m_owner.HasReferences(); }

private:
    T* m_object;
    details::CWeakReferenceOwner m_owner;
};
} // namespace Tamber
