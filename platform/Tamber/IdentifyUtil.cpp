#include <Tamber/FileUtil.h>
#include <Tamber/IdentifyUtil.h>

#include <Journal/Journal.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

namespace Tamber
{
namespace IdentifyUtil
{
namespace
{
const char kStoreName[] = "IdentifyStore.dat";
const char kMagic[8] = {'T', 'I', 'D', 'F', '0', '0', '0', '1'};

std::mutex& StoreMutex()
{
    static std::mutex mutex;
    return mutex;
}

bool& Initialised()
{
    static bool initialised = false;
    return initialised;
}

std::string StorePath()
{
    return FileUtil::GetCurExeDir() + kStoreName;
}

// -1: no store; 0: read; 1: present but unreadable.
int ReadStore(tagRegCfgInfo& info)
{
    const int fd = ::open(StorePath().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        return errno == ENOENT ? -1 : 1;
    }
    char buffer[sizeof(kMagic) + sizeof(tagRegCfgInfo) + 1];
    const ssize_t got = ::read(fd, buffer, sizeof(buffer));
    ::close(fd);
    if (got != static_cast<ssize_t>(sizeof(kMagic) + sizeof(tagRegCfgInfo)) ||
        std::memcmp(buffer, kMagic, sizeof(kMagic)) != 0)
    {
        return 1;
    }
    std::memcpy(&info, buffer + sizeof(kMagic), sizeof(info));
    return 0;
}

bool WriteAll(int fd, const char* data, std::size_t size)
{
    while (size > 0)
    {
        const ssize_t written = ::write(fd, data, size);
        if (written <= 0)
        {
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}
} // namespace

int InitIdentifyLib()
{
    Journal::Record("IdentifyUtil::InitIdentifyLib");
    std::lock_guard<std::mutex> lock(StoreMutex());
    tagRegCfgInfo info{};
    const int read = ReadStore(info);
    if (read != 0)
    {
        return read < 0 ? IDENTIFY_ERROR_NO_CONFIG : IDENTIFY_ERROR_STORE;
    }
    Initialised() = true;
    return 0;
}

int ReleaseIdentifyLib()
{
    Journal::Record("IdentifyUtil::ReleaseIdentifyLib");
    std::lock_guard<std::mutex> lock(StoreMutex());
    if (!Initialised())
    {
        return IDENTIFY_ERROR_NOT_INIT;
    }
    Initialised() = false;
    return 0;
}

int ReadIdentifyInfo(tagRegCfgInfo* info)
{
    Journal::Record("IdentifyUtil::ReadIdentifyInfo");
    if (info == nullptr)
    {
        return IDENTIFY_ERROR_PARAMETER;
    }
    std::lock_guard<std::mutex> lock(StoreMutex());
    const int read = ReadStore(*info);
    return read == 0 ? 0 : (read < 0 ? IDENTIFY_ERROR_NO_CONFIG : IDENTIFY_ERROR_STORE);
}

int WriteIdenteifyInfo(tagRegCfgInfo* info)
{
    Journal::Record("IdentifyUtil::WriteIdenteifyInfo");
    if (info == nullptr)
    {
        return IDENTIFY_ERROR_PARAMETER;
    }
    std::lock_guard<std::mutex> lock(StoreMutex());
    const std::string path = StorePath();
    const std::string temporary = path + ".tmp";
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
    {
        return IDENTIFY_ERROR_STORE;
    }
    const bool written = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && WriteAll(fd, kMagic, sizeof(kMagic)) &&
                         WriteAll(fd, reinterpret_cast<const char*>(info), sizeof(*info)) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0)
    {
        ::unlink(temporary.c_str());
        return IDENTIFY_ERROR_STORE;
    }
    return 0;
}
} // namespace IdentifyUtil
} // namespace Tamber
