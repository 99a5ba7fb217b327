#pragma once
// One object per type, made on first use (double-checked under a mutex) and destroyed at process exit.
// A class may derive from CSingleton<Self> and befriend it to keep its constructor private:
//
//     class CFoo : public Tamber::CSingleton<CFoo>
//     {
//         friend class Tamber::CSingleton<CFoo>;
//         CFoo();
//     };
//
// Singletons are destroyed in the reverse order of their creation, so one that uses another in its
// constructor outlives nothing it depends on. Journal::ResetProcessState (tests only) destroys them the same way.

#include <Journal/Reset.h>
#include <Tamber/Noncopyable.h>

#include <atomic>
#include <mutex>

namespace Tamber
{
template <class T> class CSingleton : private CNoncopyable
{
public:
    static T* Instance()
    {
        T* instance = s_instance.load(std::memory_order_acquire);
        if (instance == nullptr)
        {
            std::lock_guard<std::mutex> lock(Mutex());
            instance = s_instance.load(std::memory_order_relaxed);
            if (instance == nullptr)
            {
                instance = new T();
                // Registered after T's constructor, so whatever T made meanwhile is destroyed after T.
                static CDestroyer destroyer;
                (void)destroyer;
                s_instance.store(instance, std::memory_order_release);
                // A test that runs after others in the same process starts without it, as a new process does.
                Journal::AtResetObject(&CSingleton<T>::Destroy);
            }
        }
        return instance;
    }

protected:
    CSingleton() = default;
    ~CSingleton() = default;

private:
    struct CDestroyer
    {
        ~CDestroyer() { CSingleton<T>::Destroy(); }
    };

    static void Destroy()
    {
        T* instance = nullptr;
        {
            std::lock_guard<std::mutex> lock(Mutex());
            instance = s_instance.exchange(nullptr, std::memory_order_acq_rel);
        }
        delete instance;
    }

    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }

    inline static std::atomic<T*> s_instance{nullptr};
};
} // namespace Tamber
