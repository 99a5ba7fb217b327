#pragma once
// The alarm-panel event page: for one control panel or one of its zones the client's own actions on the object's
// one event, kept by the alarm-panel manager's objects. The event management frame does not offer it.

#include "ui/EventManagement/EventParamCopy.h"
#include "ui/EventManagement/ObjectEventPage.h"

#include <PluginAPI/Entity/TriggerActionStruct.h>

#include <QtCore/QModelIndex>

#include <functional>
#include <string>
#include <vector>

class QAbstractItemModel;
class QShowEvent;

namespace Vistrel
{
class CICalvorDeviceMgrModel;
}

class CCalvorEventConfig : public CObjectEventPage
{
    Q_OBJECT

public:
    enum CalvorEventType
    {
        CALVOR_DEVICE = 0,
        CALVOR_ZONE = 1,
    };
    static constexpr unsigned int kNoObject = 0xFFFFFFFF;
    static constexpr int kDeviceEvent = 2613;
    static constexpr int kZoneEvent = 6500;

    CCalvorEventConfig(Ui::CEventManagement& form, QWidget* parent);
    ~CCalvorEventConfig() override;

    bool IsChanged() override;
    bool Save() override;
    void Update() override;
    void Clear() override;
    void Restore() override;
    void SetConfigable(bool configable) override;

    unsigned int ObjectID() const { return m_nObjectID; }
    CalvorEventType MajorType() const { return m_eMajorType; }
    int EventType() const { return m_eEventType; }

public slots:
    void OnBtnSave() override;
    void OnTreeIndexChanged(const QModelIndex& index);
    void OnACSObjectMiniTypeChanged(int index);
    void OnACSObjectTableCheckStateChanged();
    void OnAlrmSoundChanged();
    void OnComboBoxTriggerCameraPressed(const QModelIndex& index);
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnBtnCopy();

private:
    void ShowACSEventCfg();
    void InitMiniEventTypeByMajortype(CalvorEventType kind);
    void ACSObjectMiniTypeChanged();
    void RefreshUIByEvent(int type);
    void ShowClientLinkage();
    // The copy to each chosen target still found, looked up on the GUI thread.
    std::vector<std::function<bool()>> CopyJobs() const;
    // On the worker; true when every target was read and written.
    bool SaveCopyPamaters(const std::vector<std::function<bool()>>& jobs);
    // Title, kind and ID from a tree item; the e-map row is removed or added when `arrangeRows`, else only hidden.
    void TakeObject(const QModelIndex& index, bool arrangeRows);
    // Clear but the title: the object just taken keeps its name shown.
    void ClearLinkage();
    // The object's record under the event type; false when the object is absent or refused it.
    bool ReadObject(CalvorEventType kind, unsigned int id, tessel::TriggerActionStruct& action, bool& found) const;
    bool WriteObject(CalvorEventType kind, unsigned int id, const tessel::TriggerActionStruct& action,
                     bool& found) const;

    QAbstractItemModel* m_pEncodeGroupModel = nullptr;
    Vistrel::CICalvorDeviceMgrModel* m_pDeviceTreeModel = nullptr;
    tessel::TriggerActionStruct m_struTriggerAction;
    bool m_bTriggerActionFlag = false;
    tessel::TriggerActionStruct m_struTriggerActionSaved;
    bool m_bTriggerActionFlagSaved = false;
    CalvorEventType m_eMajorType = CALVOR_DEVICE;
    unsigned int m_nObjectID = kNoObject;
    bool m_bNoEmapPlugin = true;
    bool m_bEditable = true;
    CEventParamCopy::CopyItemStruct m_struCopyItems;
    std::vector<unsigned int> m_vecCopyIDs;
    int m_eEventType = 0;
};
