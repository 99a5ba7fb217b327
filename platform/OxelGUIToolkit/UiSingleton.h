#pragma once
// One object per type, made on first use under a mutex and deleted at process exit. A class may keep
// its constructor private and befriend OxelGUIToolkit::CUiSingleton<Self>.

#include <Journal/Reset.h>

#include <mutex>

namespace OxelGUIToolkit
{
template <class T> class CUiSingleton
{
public:
    static T* Instance()
    {
        std::lock_guard<std::mutex> lock(Mutex());
        if (s_instance == nullptr)
        {
            s_instance = new T();
            // Registered after T's constructor, so whatever T made meanwhile is deleted after T.
            static CDestroyer destroyer;
            (void)destroyer;
            // Journal::ResetProcessState (tests only) deletes it the same way, so the next test makes a new one.
            Journal::AtResetObject(&CUiSingleton::Destroy);
        }
        return s_instance;
    }

protected:
    // A class may derive from CUiSingleton<Self>; nothing else constructs it.
    CUiSingleton() = default;
    ~CUiSingleton() = default;

private:
    static void Destroy()
    {
        T* instance = nullptr;
        {
            std::lock_guard<std::mutex> lock(Mutex());
            instance = s_instance;
            s_instance = nullptr;
        }
        delete instance;
    }

    struct CDestroyer
    {
        ~CDestroyer() { Destroy(); }
    };

    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }

    inline static T* s_instance = nullptr;
};
} // namespace OxelGUIToolkit
