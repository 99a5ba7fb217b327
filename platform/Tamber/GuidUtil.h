#pragma once

#include <string>

namespace Tamber
{
namespace GuidUtil
{
// A new random (version 4) GUID as 36 upper-case characters: "XXXXXXXX-XXXX-4XXX-YXXX-XXXXXXXXXXXX".
std::string CreateGuid();
} // namespace GuidUtil
} // namespace Tamber
