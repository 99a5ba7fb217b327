#include <Tamber/FileUtil.h>

#include <Tamber/Encoding.h>

#include <filesystem>
#include <mutex>
#include <system_error>

namespace Tamber
{
namespace FileUtil
{
namespace
{
std::mutex& DirMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::string& OverrideDir()
{
    static std::string dir;
    return dir;
}

std::string WithSeparator(std::string dir)
{
    if (dir.empty() || dir.back() != '/')
    {
        dir += '/';
    }
    return dir;
}

std::string RealExeDir()
{
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
    {
        return "./";
    }
    return WithSeparator(exe.parent_path().string());
}
} // namespace

std::string GetCurExeDir()
{
    {
        std::lock_guard<std::mutex> lock(DirMutex());
        if (!OverrideDir().empty())
        {
            return OverrideDir();
        }
    }
    static const std::string real = RealExeDir();
    return real;
}

std::string GetCurExeDirUtf8()
{
    return LocalToUTF8(GetCurExeDir());
}

void SetCurExeDir(const std::string& dir)
{
    std::lock_guard<std::mutex> lock(DirMutex());
    OverrideDir() = dir.empty() ? std::string() : WithSeparator(dir);
}

void InitCurExeDirUtf8(const std::string& dirUtf8)
{
    SetCurExeDir(UTF8ToLocal(dirUtf8));
}

bool IsFileExist(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

bool CreateDir(const std::string& dir)
{
    if (dir.empty())
    {
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    return std::filesystem::is_directory(dir, error);
}

bool DeleteDir(const std::string& dir)
{
    // Without the final '/', a link to a folder names the link itself, so only the link goes.
    std::string path = dir;
    while (path.size() > 1 && path.back() == '/')
    {
        path.pop_back();
    }
    if (path.empty() || path == "/")
    {
        return false;
    }
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (error)
    {
        return false;
    }
    return !std::filesystem::exists(std::filesystem::symlink_status(path, error));
}
} // namespace FileUtil
} // namespace Tamber
