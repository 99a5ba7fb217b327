#pragma once
// One rule for every file or folder name made of outside text (device texts, camera names): such a part can
// never leave the folder it is joined to.

#include <string>

namespace tessel
{
// Path separators, control characters and ".." become "_".
std::string SafeNamePart(const std::string& part);
} // namespace tessel
