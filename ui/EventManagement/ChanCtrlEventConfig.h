#pragma once
// The channel controller event linkage page: an access-control device is picked in a tree, and which alarm outputs
// of its master and slave channel controllers each passage event drives is read from the device and written back
// through the gateway. Reads and writes block the GUI thread until the gateway answers.

#include "ui/EventManagement/BaseEventConfig.h"

#include <Gantrel/ChanCtrlEventLinkParameters.h>
#include <Vistrel/UiDataRole.h>

#include <QtCore/QModelIndex>
#include <QtCore/QPersistentModelIndex>

#include <string>

namespace AccessControllerPlugin
{
class CIACSDeviceManagerModel;
}
namespace tessel
{
class IAbstractNorvDeviceManager;
}

namespace ACC
{
// True when the two sets differ.
bool IsDataChanged(const gnt::ChanCtrlEventLinkParameters& left, const gnt::ChanCtrlEventLinkParameters& right);

class CChanCtrlEventConfig : public CBaseEventConfig
{
    Q_OBJECT

public:
    CChanCtrlEventConfig(Ui::CEventManagement& form, QWidget* frame);
    ~CChanCtrlEventConfig() override;

    bool Load(unsigned int resourceID) override;
    bool Load(const std::string& key) override;
    bool IsChanged() override;
    bool Save() override;
    bool CheckInputValid() const override;
    void Update() override;
    void Clear() override;
    void Restore() override;
    void SetConfigable(bool configable) override;
    void GetRemoteParameters() override;
    void SaveRemoteParameters() override;
    bool SaveDVRRemoteParameters(const ParameterStruct& target) override;

    void SetPermissionFlag(bool permission);
    QModelIndex GetCurrentIndex() const { return m_curIndex; }
    AccessControllerPlugin::CIACSDeviceManagerModel* GetDeviceModel() const { return m_pDeviceModel; }

public slots:
    void OnBtnSave() override;
    void OnCopyto() override;
    void OnSaveBtnClicked();
    void OnDevTreeIndexChanged(const QModelIndex& index);
    void OnModelInserted();
    void OnDevDataChanged(const std::string& id, Vistrel::CUiDataRole role);

private:
    void Init();
    void GetNewLink();
    std::string GuidOf(const QModelIndex& index) const;
    void ConnectTree();

    // Follows its row when devices above it come or go: a plain index would then name another device, and Save
    // would write this device's linkage over that one's.
    QPersistentModelIndex m_curIndex;
    AccessControllerPlugin::CIACSDeviceManagerModel* m_pDeviceModel = nullptr;
    bool m_bHasPermission = true;
    bool m_bSaveSucceeded = true;
    // The selected device's set was read; until then nothing is written over the device's linkage.
    bool m_bReadSucceeded = false;
    gnt::ChanCtrlEventLinkParameters m_oldParams;
    gnt::ChanCtrlEventLinkParameters m_newParams;
    tessel::IAbstractNorvDeviceManager* m_pDeviceManager = nullptr;
};
} // namespace ACC
