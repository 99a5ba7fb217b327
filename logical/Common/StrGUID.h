#pragma once
// A GUID as its text.

#include <string>

namespace tessel
{
using StrGUID = std::string;
} // namespace tessel
