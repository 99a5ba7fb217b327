#pragma once
// Facts about the operating system the client runs on.

namespace Tamber
{
namespace OSUtil
{
// Answers on this platform the marker kWindowsOsMajorVersionNone: it is no Windows, and its players offer no
// hardware decoding, which callers read from this marker.
constexpr unsigned int kWindowsOsMajorVersionNone = 10000;
unsigned int GetWindowsOsMajorVersion();
} // namespace OSUtil
} // namespace Tamber
