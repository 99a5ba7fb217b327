#pragma once
// The "ACS Event" tab: for one access-control object (the device, a door, a card reader, an alarm input or a
// zone) the client's own actions on its events and which of its event codes are linked to them. Both are kept by
// the device layer's objects, reached through the UI data controller's device model.

#include "ui/EventManagement/EventParamCopy.h"
#include "ui/EventManagement/ObjectEventPage.h"

#include <PluginAPI/Entity/TriggerActionStruct.h>

#include <QtCore/QModelIndex>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QAbstractItemModel;
class QShowEvent;

namespace Vistrel
{
class CINorvDeviceManagerModel;
}

class CACSEventConfig : public CObjectEventPage
{
    Q_OBJECT

public:
    enum ACSEventType
    {
        ACS_DEVICE = 0,
        ACS_DOOR = 1,
        ACS_CARD_READER = 2,
        ACS_ALARM_INPUT = 3,
        ACS_ZONE = 4,
    };

    // What each kind is in the object tree and under which event type its client actions are kept.
    struct KindInfo
    {
        int nodeType;
        int guidRole;
        int eventType;
    };
    // Null for a value outside the kinds.
    static const KindInfo* Kind(int kind);
    // The kind's event codes with their untranslated texts, in the order shown.
    static std::vector<std::pair<int, const char*>> EventCatalogue(int kind);

    CACSEventConfig(Ui::CEventManagement& form, QWidget* parent);
    ~CACSEventConfig() override;

    bool IsChanged() override;
    bool Save() override;
    void Update() override;
    void Clear() override;
    void Restore() override;
    void SetConfigable(bool configable) override;

    // Follows the supported device types: the "Warning on Monitor" row and the TV-wall camera rule.
    void SetConfigItem();

    const std::string& ObjectGUID() const { return m_strObjectGUID; }
    ACSEventType MajorType() const { return m_eMajorType; }

public slots:
    void OnBtnSave() override;
    void OnSetCheckState();
    void OnTreeIndexChanged(const QModelIndex& index);
    void OnACSObjectMiniTypeChanged(int index);
    void OnACSObjectTableCheckStateChanged();
    void OnAlrmSoundChanged();
    void OnComboBoxTriggerCameraPressed(const QModelIndex& index);
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnBtnCopy();

private:
    void ShowACSEventCfg();
    void InitMiniEventTypeByMajortype(ACSEventType kind);
    void RefreshUIByEvent(ACSEventType kind);
    void ShowClientLinkage();
    void CheckPlugin();
    // The copy to each chosen target still found, looked up on the GUI thread.
    std::vector<std::function<bool()>> CopyJobs() const;
    // On the worker; true when every target was read and written.
    bool SaveCopyPamaters(const std::vector<std::function<bool()>>& jobs);
    // Title, kind and GUID from a tree item; false when the item is of no kind.
    bool TakeObject(const QModelIndex& index);
    void ConnectMinorType(bool connected);
    // Clear but the title: the object just taken keeps its name shown.
    void ClearLinkage();

    QAbstractItemModel* m_pEncodeGroupModel = nullptr;
    Vistrel::CINorvDeviceManagerModel* m_pDeviceTreeModel = nullptr;
    tessel::TriggerActionStruct m_struTriggerAction;
    bool m_bTriggerActionFlag = false;
    tessel::TriggerActionStruct m_struTriggerActionSaved;
    bool m_bTriggerActionFlagSaved = false;
    std::map<int, bool> m_mapEventTypes;
    std::map<int, bool> m_mapEventTypesSaved;
    ACSEventType m_eMajorType = ACS_DEVICE;
    std::string m_strObjectGUID;
    bool m_bNoEmapPlugin = true;
    bool m_bEditable = true;
    CEventParamCopy::CopyItemStruct m_struCopyItems;
    std::vector<std::string> m_vecCopyGUIDs;
    bool m_bTvWallSupported = false;
};
