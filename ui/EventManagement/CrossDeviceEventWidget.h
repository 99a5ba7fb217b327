#pragma once
// The cross-device linkage tab: rules by which an event or a card at one access-control host drives alarm outputs
// and doors of another. The rules live in the client's own store; the tab only edits them. It follows the device
// manager and the devices, whose reports arrive on their threads and reach the slots as queued signals.

#include "logical/ACCEventManage/AlarmTypeEnumsStruct.h"
#include "logical/ACCEventManage/CrossDeviceLinkCfgStruct.h"
#include "ui/EventManagement/BaseEventConfig.h"
#include <PluginAPI/Device/AbstractNorvDeviceManagerObserver.h>
#include <PluginAPI/Device/AbstractNorvDeviceObserver.h>

#include <Vistrel/NorvDeviceEvent.h>
#include <Vistrel/NorvDeviceManagerEvent.h>

#include <QtCore/QMetaType>
#include <QtCore/QModelIndex>

#include <map>
#include <string>

#ifndef TESSEL_STD_STRING_METATYPE
#define TESSEL_STD_STRING_METATYPE
Q_DECLARE_METATYPE(std::string)
#endif

namespace OxelGUIToolkit
{
class CStandardItemModel;
}
namespace tessel
{
class IAbstractNorvDevice;
class IAbstractNorvDeviceManager;
} // namespace tessel

namespace ACC
{
class CCrossDeviceEventWidget : public CBaseEventConfig,
                                public tessel::IAbstractNorvDeviceManagerObserver,
                                public tessel::IAbstractNorvDeviceObserver
{
    Q_OBJECT

public:
    CCrossDeviceEventWidget(Ui::CEventManagement& form, QWidget* frame);
    ~CCrossDeviceEventWidget() override;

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

    QString MakeLinkName(const TESSEL::CrossDeviceLinkCfgStruct& link);
    // Nothing calls it; the main type unchanged below 4, otherwise 0.
    static int Covert2MainType(ACC::AlarmTypeEnumsStruct::Major mainType);

    OxelGUIToolkit::CStandardItemModel* GetHostModel() const { return m_pHostModel; }
    OxelGUIToolkit::CStandardItemModel* GetLinkModel() const { return m_pLinkModel; }
    const std::map<std::string, tessel::IAbstractNorvDevice*>& ObservedDevices() const { return m_mapDevice; }

signals:
    void SignalNorvDeviceEvent(const Vistrel::CNorvDeviceEvent& event);
    void SignalNorvDeviceManagerEvent(const Vistrel::CNorvDeviceManagerEvent& event);

public slots:
    void OnBtnSave() override;
    void OnEventLinkageClicked();
    void OnCardLinkageClicked();
    void OnTargetHostIndexChanged(int row);
    void OnEventListIndexChanged(const QModelIndex& index);
    void OnAddBtnClicked();
    void OnDelBtnClicked();
    void OnResetLinkModel();
    void OnDevTreeItemClicked(const QModelIndex& index);
    void OnUpdateNorvDeviceMgrState(const Vistrel::CNorvDeviceManagerEvent& event);
    void OnUpdateNorvDeviceState(const Vistrel::CNorvDeviceEvent& event);
    void OnCopyto() override;

private:
    void Init();
    void SetSourceHostModel();
    void GetNewLink();
    void SetDeviceInfo(std::map<int, std::string>& doorNames, std::map<int, std::string>& alarmOutNames,
                       const std::string& hostGuid);
    void AppendHostRow(tessel::IAbstractNorvDevice* device);
    void EmptyTargetEditors();
    void SetTargetLabelsEnabled(bool enabled);
    void ConnectList();
    void DisconnectList();
    void SelectRow(const QModelIndex& index);
    QModelIndex RuleRow(const std::string& id) const;
    void ShowNotice(const QString& text);
    int Ask(const QString& text, bool withIcon);

    tessel::IAbstractNorvDeviceManager* m_pDeviceManager = nullptr;
    OxelGUIToolkit::CStandardItemModel* m_pHostModel = nullptr;
    OxelGUIToolkit::CStandardItemModel* m_pLinkModel = nullptr;
    std::map<std::string, tessel::IAbstractNorvDevice*> m_mapDevice;
    TESSEL::CrossDeviceLinkCfgStruct m_curLink;
    TESSEL::CrossDeviceLinkCfgTargetStruct m_savedTarget;
    TESSEL::CrossDeviceLinkCfgTargetStruct m_editTarget;
    bool m_bSaveSucceeded = true;
    bool m_bAdding = false;
    QModelIndex m_curIndex;
    QModelIndex m_lastIndex;
    bool m_bInit = false;
};
} // namespace ACC
