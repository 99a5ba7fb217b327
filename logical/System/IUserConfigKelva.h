#pragma once
// The recorder edition's logged-in user, as plug-ins of that edition see it.

#include "logical/System/PermissionKelva.h"

#include <string>

namespace tessel
{
class IUserConfigKelva
{
public:
    virtual ~IUserConfigKelva() = default;

    // Channels 1 to 64 for the per-channel rights; false while nobody is logged in.
    virtual bool VerifyCurrentUserPermission(PermissionKelva::Type type, unsigned int channel) const = 0;
    // False, nothing set, while nobody is logged in.
    virtual bool GetCurrenUserInfo(std::string& name, int& priority) const = 0;
};
} // namespace tessel
