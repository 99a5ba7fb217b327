#pragma once

#include "controller/Plugin/AbstractDBOperation.h"
#include "plugins/SimDevicePlugin/SimDeviceStore.h"

#include <Tamber/Error.h>

namespace SimDevice
{
// Declares the plug-in's database to the host.
class CSimDBOperation final : public tessel::IAbstractDBOperation
{
public:
    // There is no earlier version of the plug-in's database to take over.
    bool ImportDB2x(const QString& /*path*/) override
    {
        Tamber::Error::SetLastError(0, 1);
        return false;
    }
    void GetDBNames(std::vector<std::string>& names) const override { names = {CSimDeviceStore::kDatabaseName}; }
};
} // namespace SimDevice
