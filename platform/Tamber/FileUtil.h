#pragma once
// The executable's folder and a few file-system helpers. Paths are 8-bit (UTF-8 here) texts.

#include <string>

namespace Tamber
{
namespace FileUtil
{
// The executable's folder (from /proc/self/exe) ending in '/', or the folder set below.
std::string GetCurExeDir();
std::string GetCurExeDirUtf8();
// Points the executable's folder elsewhere (tests, or start-up naming the application folder); a final
// '/' is added when missing. An empty text goes back to the real folder. Thread-safe.
void SetCurExeDir(const std::string& dir);
void InitCurExeDirUtf8(const std::string& dirUtf8);

bool IsFileExist(const std::string& path);
// Creates the folder and its missing parents; true when it exists afterwards.
bool CreateDir(const std::string& dir);
// Removes the folder with all it holds (links are removed, not followed); true when it is gone
// afterwards, also when it was not there. An empty path is refused.
bool DeleteDir(const std::string& dir);
} // namespace FileUtil
} // namespace Tamber
