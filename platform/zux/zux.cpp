#include <zux/zux.h>

#include <Journal/Journal.h>

#include <cstdio>
#include <mutex>
#include <new>
#include <string>

struct ZUX_MutexObject
{
    std::recursive_mutex mutex;
};

int ZUX_MutexCreate(ZUX_Mutex* mutex, int /*flag*/)
{
    if (mutex == nullptr)
    {
        return -1;
    }
    *mutex = new (std::nothrow) ZUX_MutexObject;
    return *mutex != nullptr ? 0 : -1;
}

int ZUX_MutexDestroy(ZUX_Mutex* mutex)
{
    if (mutex == nullptr)
    {
        return -1;
    }
    delete *mutex;
    *mutex = nullptr;
    return 0;
}

int ZUX_MutexLock(ZUX_Mutex* mutex)
{
    if (mutex == nullptr || *mutex == nullptr)
    {
        return -1;
    }
    (*mutex)->mutex.lock();
    return 0;
}

int ZUX_MutexUnlock(ZUX_Mutex* mutex)
{
    if (mutex == nullptr || *mutex == nullptr)
    {
        return -1;
    }
    (*mutex)->mutex.unlock();
    return 0;
}

void ZUX_OutputDebug(const char* format, ...)
{
    if (format == nullptr)
    {
        return;
    }
    std::string text;
    va_list args;
    va_start(args, format);
    va_list sizing;
    va_copy(sizing, args);
    const int size = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    if (size > 0)
    {
        text.resize(static_cast<std::size_t>(size) + 1);
        std::vsnprintf(&text[0], text.size(), format, args);
        text.resize(static_cast<std::size_t>(size));
    }
    va_end(args);

    const bool hasLineEnd = !text.empty() && text.back() == '\n';
    std::fprintf(stderr, hasLineEnd ? "%s" : "%s\n", text.c_str());
    Journal::Record("ZUX_OutputDebug", text);
}
