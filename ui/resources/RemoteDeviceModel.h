#pragma once
// A one-column combination without part models: it shows no rows.

#include <OxelGUIToolkit/Combination_Model.h>

namespace Tessel
{
class CRemoteDeviceModel : public OxelGUIToolkit::CCombination_Model
{
    Q_OBJECT

public:
    explicit CRemoteDeviceModel(QObject* parent = nullptr);
};
} // namespace Tessel
