#pragma once
// The event and card linkage tab of access-control hosts: the hosts in a tree with their rules below them, the rule
// editor (source and targets) and Add, Delete and Save. The rules live on the hosts; a host's rules are read on a
// worker behind the wait dialog when the host is chosen.

#include "logical/ACCEventManage/EventCardLink/EventCardLinkManager.h"
#include "ui/EventManagement/BaseEventConfig.h"
#include <PluginAPI/Device/AbstractNorvDeviceManagerObserver.h>
#include <PluginAPI/Device/AbstractNorvDeviceObserver.h>

#include <Vistrel/NorvDeviceEvent.h>
#include <Vistrel/NorvDeviceManagerEvent.h>
#include <Vistrel/UiDataRole.h>

#include <QtCore/QModelIndex>

#include <QtCore/QMetaType>

#include <map>
#include <string>
#include <vector>

// Host GUIDs ride in the tree items' data as std::string.
#ifndef TESSEL_STD_STRING_METATYPE
#define TESSEL_STD_STRING_METATYPE
Q_DECLARE_METATYPE(std::string)
#endif

namespace OxelGUIToolkit
{
class CStandardItemModel;
}
namespace Vistrel
{
class CINorvDeviceManagerModel;
}
namespace tessel
{
class IAbstractDevice;
class IAbstractNorvDevice;
class IAbstractNorvDeviceManager;
struct AbstractNorvDeviceStruct;
} // namespace tessel
class QIntValidator;
class QStandardItem;

namespace ACC
{
class CEventCardLinkWidget : public CBaseEventConfig,
                             public tessel::IAbstractNorvDeviceManagerObserver,
                             public tessel::IAbstractNorvDeviceObserver
{
    Q_OBJECT

public:
    CEventCardLinkWidget(Ui::CEventManagement& form, QWidget* frame);
    ~CEventCardLinkWidget() override;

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
    void UpdateAbstractNorvDeviceManagerState(const tessel::IAbstractNorvDeviceManagerObserver::Param& param) override;
    void UpdateAbstractNorvDeviceState(const tessel::IAbstractNorvDeviceObserver::Param& param) override;

    void Init();
    void SetUiText();
    void ResetModel();
    void SetNotLinkState();
    void ClearSubItem();
    // Runs on a worker of the global pool behind the wait dialog.
    void SearchEventCardLink();
    QString MakeLinkName(const ACC::EventCardLinkStruct& link);
    void SetDeviceInfo(std::map<int, std::string>& alarmIns, std::map<int, std::string>& caseAlarmIns,
                       std::map<int, std::string>& doors, std::map<int, std::string>& cardReaders,
                       std::map<int, std::string>& alarmOuts, tessel::IAbstractDevice* device);
    void SetLinkageTargetVisible(const std::vector<std::string>& targets);
    void SetLinkageModeVisible(const std::vector<std::string>& modes);
    QString GetAudioPlayModeDesc(const std::string& keyword) const;
    int GetAudioPlayModeValue(const std::string& keyword) const;
    void RefreshItem(const std::string& guid);
    void SetPermissionFlag(bool permission);
    QModelIndex GetCurrengIndex() const;
    bool CheckValid() const;
    void GetNewLink();
    OxelGUIToolkit::CStandardItemModel* GetTreeModel() const { return m_pTreeModel; }

signals:
    void SignalNorvDeviceEvent(const Vistrel::CNorvDeviceEvent& event);
    void SignalNorvDeviceManagerEvent(const Vistrel::CNorvDeviceManagerEvent& event);

public slots:
    void OnBtnSave() override;
    void OnAddBtnClicked();
    void OnDelBtnClicked();
    void OnSaveBtnClicked();
    void OnDevTreeIndexChanged(const QModelIndex& index);
    void OnUpdateNorvDeviceMgrState(const Vistrel::CNorvDeviceManagerEvent& event);
    void OnUpdateNorvDeviceState(const Vistrel::CNorvDeviceEvent& event);
    void OnDevDataChanged(const std::string& id, Vistrel::CUiDataRole role);
    void OnEventLinkageClicked();
    void OnCardLinkageClicked();
    void OnMacLinkageClicked();
    void OnDevTreeItemClicked(const QModelIndex& index);
    void OnSubAbilityCount(int count);
    void OnSwitchBtnClicked();
    void OnCopyto() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QStandardItem* HostItemOf(const std::string& guid) const;
    void AppendHostItem(const tessel::AbstractNorvDeviceStruct& record);
    void FillAudioModes(const tessel::AbstractNorvDeviceStruct& record);
    void ShowItem(const QModelIndex& index);
    void SetButtons(bool add, bool save, bool del);
    bool ReadRecord(const std::string& guid, tessel::AbstractNorvDeviceStruct& record);
    void EmptyEditors();
    void ShowNotice(const QString& text, QWidget* parent = nullptr);
    QString LastErrorText() const;
    void ObserveHost(const std::string& guid, tessel::IAbstractNorvDevice* device);

    OxelGUIToolkit::CStandardItemModel* m_pTreeModel;
    QModelIndex m_currentIndex;
    QModelIndex m_previousIndex;
    bool m_bPermission = true;
    std::vector<std::string> m_vecSourceAbility;
    std::vector<std::string> m_vecModeAbility;
    std::vector<std::string> m_vecTargetAbility;
    std::map<std::string, tessel::IAbstractNorvDevice*> m_mapHosts;
    ACC::EventCardLinkStruct m_loadedLink;
    ACC::EventCardLinkStruct m_editedLink;
    bool m_bSwitchAllowed = true;
    bool m_bNotAdding = true;
    tessel::IAbstractNorvDeviceManager* m_pDeviceManager = nullptr;
    Vistrel::CINorvDeviceManagerModel* m_pHostModel = nullptr;
    std::string m_strHostGuid;
    int m_iAudioIdMin = 0;
    int m_iAudioIdMax = 0;
    QIntValidator* m_pAudioIdValidator = nullptr;
    // Element names of the host shown, by position from 1.
    std::map<int, std::string> m_mapAlarmIns;
    std::map<int, std::string> m_mapCaseAlarmIns;
    std::map<int, std::string> m_mapDoors;
    std::map<int, std::string> m_mapCardReaders;
    std::map<int, std::string> m_mapAlarmOuts;
};
} // namespace ACC
