#pragma once
// What the fuzz targets share: a private application folder for the process and quiet libxml2.

#include <cstddef>
#include <cstdint>
#include <string>

namespace tessel::fuzz
{
// Made on first use and removed at exit, ending in '/'; the executable's folder points there.
const std::string& AppFolder();
// Replaces the file (folders made as needed) with the bytes.
void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size);
// A malformed document is the normal case here: keep libxml2's complaints off the terminal.
void SilenceXmlErrors();
} // namespace tessel::fuzz
