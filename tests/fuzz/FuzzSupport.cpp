/*
 * Gives the process one temporary folder, created by the first AppFolder call and deleted at exit,
 * plus file writing and libxml2 silencing. A folder that cannot be made aborts the process.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <Tamber/FileUtil.h>

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tessel::fuzz
{
namespace
{
std::string MakeFolder()
{
    // mkdtemp replaces the X's in place, so the pattern must be a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "tessel-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
    {
        std::abort();
    }
    return pattern + "/";
}

void RemoveFolder()
{
    // The error_code overload reports failure without throwing, which matters in an exit handler.
    std::error_code ignored;
    std::filesystem::remove_all(AppFolder(), ignored);
}

void IgnoreGeneric(void*, const char*, ...) {}
void IgnoreStructured(void*, xmlErrorPtr) {}
} // namespace

const std::string& AppFolder()
{
    // Never destroyed: the exit handler that removes the folder still reads it.
    static const std::string* folder = []
    {
        // The static's initializer runs once, so the folder and its exit handler are set up a
        // single time.
        auto* made = new std::string(MakeFolder());
        Tamber::FileUtil::SetCurExeDir(*made);
        std::atexit(&RemoveFolder);
        return made;
    }();
    return *folder;
}

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void SilenceXmlErrors()
{
    xmlSetGenericErrorFunc(nullptr, &IgnoreGeneric);
    xmlSetStructuredErrorFunc(nullptr, &IgnoreStructured);
}
} // namespace tessel::fuzz
