#pragma once
// The encoding devices of the families the parameter names (transport, cloud, the maker's), always with the row
// buttons; the group import dialog and the channel picture pages show it.

#include <OxelGUIToolkit/Combination_Model.h>

namespace Vistrel
{
class CINorvDeviceManagerModel;
class CIQueltAccountMgrModel;
class CITransportThirdPartyDeviceMgrModel;
} // namespace Vistrel

class CEncodeDeviceCombinationModel : public OxelGUIToolkit::CCombination_Model
{
    Q_OBJECT

public:
    struct EncodeDeviceCombinationModelParam
    {
        bool bTransport = false;
        bool bQuelt = false;
        bool bNorv = false;
    };

    CEncodeDeviceCombinationModel(QObject* parent, const EncodeDeviceCombinationModelParam& param);

    Vistrel::CITransportThirdPartyDeviceMgrModel* GetTransportThirdPartyDeviceMgrModel() const;
    Vistrel::CIQueltAccountMgrModel* GetQueltDeviceMgrModel() const;
    Vistrel::CINorvDeviceManagerModel* GetNorvDeviceMgrModel() const;

private:
    void InitModel();
    void OnModelRowsInserted(const QModelIndex& miParent, int iFirst, int iLast);
};
