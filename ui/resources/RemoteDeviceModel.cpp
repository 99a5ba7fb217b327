/*
 * Fixes the combination at one column as soon as it is constructed.
 */
#include "ui/resources/RemoteDeviceModel.h"

namespace Tessel
{
CRemoteDeviceModel::CRemoteDeviceModel(QObject* parent) : OxelGUIToolkit::CCombination_Model(parent)
{
    SetColumnCount(1);
}
} // namespace Tessel
