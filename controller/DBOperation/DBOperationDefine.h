#pragma once
// The names of the client's own databases in the application folder, shared by every module that needs them.

#include <string>

namespace tessel
{
inline const std::string ENTITY_DB_NAME = "Entity";
inline const std::string SYSTEM_DB_NAME = "System";
inline const std::string LOCAL_DB_NAME = "Local";
} // namespace tessel
