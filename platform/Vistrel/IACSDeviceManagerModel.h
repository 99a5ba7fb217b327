#pragma once
// The access-control devices (device category 102) of the maker-device manager, as the access-control pages list
// them; everything else is that of Vistrel::CINorvDeviceManagerModel.

#include <Vistrel/INorvDeviceManagerModel.h>

namespace AccessControllerPlugin
{
class CIACSDeviceManagerModel : public Vistrel::CINorvDeviceManagerModel
{
    Q_OBJECT

public:
    CIACSDeviceManagerModel(Vistrel::NorvDeviceNodeParam param, tessel::IAbstractNorvDeviceManager* manager,
                            QObject* parent = nullptr);
};
} // namespace AccessControllerPlugin
