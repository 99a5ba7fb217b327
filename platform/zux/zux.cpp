#include <zux/zux.h>

#include <Journal/Journal.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <string>

struct ZUX_MutexObject
{
    std::recursive_mutex mutex;
};

struct ZUX_FileObject
{
    int descriptor;
};

namespace
{
thread_local int t_lastError = 0;

int FailWith(int error)
{
    t_lastError = error;
    return -1;
}
} // namespace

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

int ZUX_GetLastError()
{
    return t_lastError;
}

namespace
{
std::mutex& ExePathMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::string& ExePathOverride()
{
    static std::string path;
    return path;
}
} // namespace

int ZUX_GetCurExePath(char* buffer, unsigned int size)
{
    Journal::Record("ZUX_GetCurExePath", size);
    if (buffer == nullptr || size == 0)
    {
        return FailWith(EINVAL);
    }
    std::string path;
    {
        std::lock_guard<std::mutex> lock(ExePathMutex());
        path = ExePathOverride();
    }
    if (path.empty())
    {
        char real[4096];
        const ssize_t length = ::readlink("/proc/self/exe", real, sizeof(real));
        if (length <= 0 || static_cast<std::size_t>(length) >= sizeof(real))
        {
            return FailWith(errno != 0 ? errno : ENAMETOOLONG);
        }
        path.assign(real, static_cast<std::size_t>(length));
    }
    if (path.size() >= size)
    {
        return FailWith(ENAMETOOLONG);
    }
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return 0;
}

void ZUX_SetCurExePath(const char* path)
{
    std::lock_guard<std::mutex> lock(ExePathMutex());
    ExePathOverride() = path != nullptr ? path : "";
}

int ZUX_MakeDir(const char* path)
{
    Journal::Record("ZUX_MakeDir", path != nullptr ? path : "");
    if (path == nullptr)
    {
        return FailWith(EINVAL);
    }
    return ::mkdir(path, 0755) == 0 ? 0 : FailWith(errno);
}

ZUX_File ZUX_OpenFile(const char* path, int flags, int attributes)
{
    Journal::Record("ZUX_OpenFile", path != nullptr ? path : "", flags, attributes);
    if (path == nullptr)
    {
        FailWith(EINVAL);
        return nullptr;
    }
    int openFlags = O_CLOEXEC;
    const bool read = (flags & ZUX_FILE_READ) != 0;
    const bool write = (flags & (ZUX_FILE_WRITE | ZUX_FILE_APPEND)) != 0;
    openFlags |= read && write ? O_RDWR : (write ? O_WRONLY : O_RDONLY);
    openFlags |= (flags & ZUX_FILE_CREATE) != 0 ? O_CREAT : 0;
    openFlags |= (flags & ZUX_FILE_TRUNCATE) != 0 ? O_TRUNC : 0;
    openFlags |= (flags & ZUX_FILE_APPEND) != 0 ? O_APPEND : 0;
    const int descriptor = ::open(path, openFlags, 0644);
    if (descriptor < 0)
    {
        FailWith(errno);
        return nullptr;
    }
    ZUX_File file = new (std::nothrow) ZUX_FileObject{descriptor};
    if (file == nullptr)
    {
        ::close(descriptor);
        FailWith(ENOMEM);
    }
    return file;
}

int ZUX_WriteFile(ZUX_File file, const void* data, unsigned int size, unsigned int* written)
{
    Journal::Record("ZUX_WriteFile", size);
    if (written != nullptr)
    {
        *written = 0;
    }
    if (file == nullptr || (data == nullptr && size > 0))
    {
        return FailWith(EINVAL);
    }
    const auto* bytes = static_cast<const unsigned char*>(data);
    unsigned int done = 0;
    while (done < size)
    {
        const ssize_t count = ::write(file->descriptor, bytes + done, size - done);
        if (count < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            return FailWith(errno);
        }
        done += static_cast<unsigned int>(count);
        if (written != nullptr)
        {
            *written = done;
        }
    }
    return 0;
}

int ZUX_CloseFile(ZUX_File file)
{
    Journal::Record("ZUX_CloseFile");
    if (file == nullptr)
    {
        return 0;
    }
    const int result = ::close(file->descriptor);
    const int error = errno;
    delete file;
    return result == 0 ? 0 : FailWith(error);
}

int ZUX_DeleteFile(const char* path)
{
    Journal::Record("ZUX_DeleteFile", path != nullptr ? path : "");
    if (path == nullptr)
    {
        return FailWith(EINVAL);
    }
    return ::unlink(path) == 0 ? 0 : FailWith(errno);
}

namespace
{
// Copies every byte of one open file to another; false with errno set.
bool CopyBytes(int from, int to)
{
    char buffer[64 * 1024];
    for (;;)
    {
        const ssize_t got = ::read(from, buffer, sizeof(buffer));
        if (got == 0)
        {
            return true;
        }
        if (got < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            return false;
        }
        for (ssize_t done = 0; done < got;)
        {
            const ssize_t put = ::write(to, buffer + done, static_cast<size_t>(got - done));
            if (put < 0)
            {
                if (errno == EINTR)
                {
                    continue;
                }
                return false;
            }
            done += put;
        }
    }
}
} // namespace

int ZUX_CopyFile(const char* source, const char* target, int failIfExists)
{
    Journal::Record("ZUX_CopyFile", source != nullptr ? source : "", target != nullptr ? target : "", failIfExists);
    if (source == nullptr || target == nullptr || *source == '\0' || *target == '\0')
    {
        return FailWith(EINVAL);
    }
    const int from = ::open(source, O_RDONLY | O_CLOEXEC);
    if (from < 0)
    {
        return FailWith(errno);
    }
    struct stat info = {};
    if (::fstat(from, &info) != 0 || !S_ISREG(info.st_mode))
    {
        const int error = errno != 0 && !S_ISDIR(info.st_mode) ? errno : EISDIR;
        ::close(from);
        return FailWith(error);
    }
    // Written beside the target and moved into place, so a reader never sees half a copy.
    std::string staging = std::string(target) + ".zuxcopy-XXXXXX";
    const int to = ::mkostemp(&staging[0], O_CLOEXEC);
    if (to < 0)
    {
        const int error = errno;
        ::close(from);
        return FailWith(error);
    }
    bool copied = CopyBytes(from, to) && ::fchmod(to, info.st_mode & 07777) == 0;
    int error = copied ? 0 : errno;
    ::close(from);
    if (::close(to) != 0 && copied)
    {
        copied = false;
        error = errno;
    }
    if (copied)
    {
        // link() refuses an existing name, so the "fail if it exists" test and the move are one step.
        copied = failIfExists != 0 ? ::link(staging.c_str(), target) == 0 : ::rename(staging.c_str(), target) == 0;
        error = copied ? 0 : errno;
    }
    if (!copied || failIfExists != 0)
    {
        ::unlink(staging.c_str());
    }
    return copied ? 0 : FailWith(error);
}

int ZUX_GetAddressInfo(const char* host, ZUX_ADDRINFO** list)
{
    Journal::Record("ZUX_GetAddressInfo", host != nullptr ? host : "");
    if (list == nullptr)
    {
        return FailWith(EINVAL);
    }
    *list = nullptr;
    if (host == nullptr)
    {
        return FailWith(EINVAL);
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM; // one entry per address, not one per socket type
    addrinfo* found = nullptr;
    const int result = ::getaddrinfo(host, nullptr, &hints, &found);
    if (result != 0)
    {
        return FailWith(result == EAI_SYSTEM ? errno : result);
    }
    ZUX_ADDRINFO** tail = list;
    for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next)
    {
        ZUX_ADDRESS address{};
        if (entry->ai_family == AF_INET)
        {
            address.family = ZUX_AF_INET;
            const auto* in = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
            std::memcpy(address.address, &in->sin_addr, 4);
        }
        else if (entry->ai_family == AF_INET6)
        {
            address.family = ZUX_AF_INET6;
            const auto* in6 = reinterpret_cast<const sockaddr_in6*>(entry->ai_addr);
            std::memcpy(address.address, &in6->sin6_addr, 16);
        }
        else
        {
            continue;
        }
        auto* node = new (std::nothrow) ZUX_ADDRINFO{address, nullptr};
        if (node == nullptr)
        {
            ::freeaddrinfo(found);
            ZUX_FreeAddressInfo(*list);
            *list = nullptr;
            return FailWith(ENOMEM);
        }
        *tail = node;
        tail = &node->next;
    }
    ::freeaddrinfo(found);
    return 0;
}

void ZUX_FreeAddressInfo(ZUX_ADDRINFO* list)
{
    while (list != nullptr)
    {
        ZUX_ADDRINFO* next = list->next;
        delete list;
        list = next;
    }
}

int ZUX_InetPton(const char* text, ZUX_ADDRESS* address)
{
    if (text == nullptr)
    {
        return -1;
    }
    ZUX_ADDRESS parsed{};
    if (::inet_pton(AF_INET, text, parsed.address) == 1)
    {
        parsed.family = ZUX_AF_INET;
    }
    else if (::inet_pton(AF_INET6, text, parsed.address) == 1)
    {
        parsed.family = ZUX_AF_INET6;
    }
    else
    {
        return -1;
    }
    if (address != nullptr)
    {
        *address = parsed;
    }
    return 0;
}

int ZUX_AccessFile(const char* path, int mode)
{
    Journal::Record("ZUX_AccessFile", path != nullptr ? path : "", mode);
    if (path == nullptr || (mode & ~(ZUX_ACCESS_EXECUTE | ZUX_ACCESS_WRITE | ZUX_ACCESS_READ)) != 0)
    {
        return FailWith(EINVAL);
    }
    int flags = F_OK;
    if (mode != ZUX_ACCESS_EXIST)
    {
        flags = ((mode & ZUX_ACCESS_EXECUTE) != 0 ? X_OK : 0) | ((mode & ZUX_ACCESS_WRITE) != 0 ? W_OK : 0) |
                ((mode & ZUX_ACCESS_READ) != 0 ? R_OK : 0);
    }
    return ::access(path, flags) == 0 ? 0 : FailWith(errno);
}

int ZUX_RenameFile(const char* source, const char* target)
{
    Journal::Record("ZUX_RenameFile", source != nullptr ? source : "", target != nullptr ? target : "");
    if (source == nullptr || target == nullptr)
    {
        return FailWith(EINVAL);
    }
    return ::rename(source, target) == 0 ? 0 : FailWith(errno);
}
