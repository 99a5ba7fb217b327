#pragma once
// The access-control devices (device category 102) of the maker-device manager, as the access-control pages list
// them; everything else is that of Vistrel::CINorvDeviceManagerModel.

#include <Vistrel/INorvDeviceManagerModel.h>

namespace Vistrel
{
// What the channel-controller pages ask of the access-control devices they list: two numbers and a flag. The model
// lists every access-control device whatever they hold.
struct ControllerDeviceAbilityParam
{
    int iReserved1 = 0;
    int iReserved2 = 0;
    bool bController = false;
};
} // namespace Vistrel

namespace AccessControllerPlugin
{
class CIACSDeviceManagerModel : public Vistrel::CINorvDeviceManagerModel
{
    Q_OBJECT

public:
    CIACSDeviceManagerModel(Vistrel::NorvDeviceNodeParam param, tessel::IAbstractNorvDeviceManager* manager,
                            QObject* parent = nullptr);
    CIACSDeviceManagerModel(Vistrel::NorvDeviceNodeParam param, tessel::IAbstractNorvDeviceManager* manager,
                            Vistrel::ControllerDeviceAbilityParam ability, QObject* parent);

    // The number of device rows the model lists.
    int GetModelCount() const;
    const Vistrel::ControllerDeviceAbilityParam& GetAbilityParam() const { return m_ability; }

private:
    Vistrel::ControllerDeviceAbilityParam m_ability;
};
} // namespace AccessControllerPlugin
