/*
 * Lets the operator choose the client actions that follow an event of a Calvor panel or one of its
 * zones. A tree selection sets the kind and ID of the object, the kind fills the hidden event type
 * list, and the type decides which record is read into m_struTriggerAction and shown. A second
 * copy, m_struTriggerActionSaved, is the baseline that edits are compared with. Saving goes from
 * the form to the working copy, then to the object, then to the chosen copy targets on a worker.
 * Edits of the old object must be settled before the kind or ID changes.
 */
#include "ui/EventManagement/CalvorEventConfig.h"

#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/EventLinkageTables.h"
#include "ui/EventManagement/EventObjectActions.h"
#include "ui/EventManagement/EventPageWorker.h"
#include "ui/EventManagement/EventSaveFlow.h"
#include "ui/EventManagement/EventSoundList.h"
#include "ui/EventManagement/ObjectPageForm.h"
#include "ui/resources/CheckedCalvorDeviceModel.h"
#include "ui/resources/CombinationModelWithClearItem.h"
#include "ui/resources/GroupComboBox.h"
#include "ui/resources/TreeViewWidget.h"
#include "ui_EventManagement.h"

#include "logical/InterfaceSet.h"
#include <PluginAPI/Device/AbstractCalvorDevice.h>
#include <PluginAPI/Device/AbstractRegion.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SortFilterModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Vistrel/ICalvorDeviceMgrModel.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDebug>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

#include <functional>
#include <memory>

namespace
{
// Roles read from the tree's indexes. A panel carries its ID under kDeviceIDRole and a zone under
// kZoneNoRole, so the node type has to be read first.
constexpr int kNodeTypeRole = 657;
constexpr int kDeviceIDRole = 706;
constexpr int kZoneNoRole = 816;
constexpr int kPanelNode = 91;
constexpr int kZoneNode = 71;
// Rows count from 0, so the EMap row is the last of four. It follows the order of the action
// labels given to SetUpObjectPage; a table with three rows has no EMap row.
constexpr int kEmapRow = 3;
constexpr int kRowsWithEmap = 4;
constexpr int kActionColumnWidth = 165;
constexpr int kActionTableWidth = 290;

// The widgets are matched by position, so their order here must follow that of ObjectPageForm.
EventPage::ObjectPageForm FormOf(Ui::CEventManagement& ui)
{
    return {ui.m_pCalvorDeviceTreeViewWidget,
            ui.m_pLabelCalvor,
            ui.m_pComboBoxCalvorMinorEventType,
            ui.m_pTableWidgetCalvorLinks,
            ui.m_pComboxAlarmSound_Calvor,
            ui.m_pComboBox_TriggerCamera_Calvor,
            ui.m_pBtnCalvorCopyto,
            ui.m_pBtnCalvorSave,
            ui.m_pCalvorAlarmConotainer};
}

// The visit's result on the panel or zone of that ID; false, and not found, without one.
template <class Visit>
bool WithObject(Vistrel::CICalvorDeviceMgrModel* model, CCalvorEventConfig::CalvorEventType kind, unsigned int id,
                bool& found, Visit visit)
{
    // Set before the first return, so a caller can tell a missing object (false, not found) from
    // one whose visit failed (false, found).
    found = false;
    if (model == nullptr || id == CCalvorEventConfig::kNoObject)
    {
        return false;
    }
    if (kind == CCalvorEventConfig::CALVOR_ZONE)
    {
        tessel::IAbstractRegion* zone = model->GetZone(id);
        found = zone != nullptr;
        // The null test comes first in the condition, so a missing zone is never dereferenced.
        return found && visit(*zone);
    }
    tessel::IAbstractCalvorDevice* panel = model->FindDeviceByDeviceID(id);
    found = panel != nullptr;
    return found && visit(*panel);
}
} // namespace

// The set-up order matters: the camera list first, then the EMap flag that TakeObject reads, then
// the tree model, and at the end the first object through ShowACSEventCfg.
CCalvorEventConfig::CCalvorEventConfig(Ui::CEventManagement& form, QWidget* parent) : CObjectEventPage(form, parent)
{
    const EventPage::ObjectPageForm widgets = FormOf(m_ui);
    m_pEncodeGroupModel = EventPage::SetUpObjectPage(
        this, widgets, tr("Client Action Linkage"), kActionColumnWidth, kActionTableWidth,
        {tr("Audio Warning"), tr("Email Linkage"), tr("Alarm AutoPreview"), tr("EMap Alarm")});
    if (m_pEncodeGroupModel == nullptr)
    {
        // Without the cameras the page stays inert: no object, nothing to configure.
        m_bEditable = false;
        return;
    }
    m_bNoEmapPlugin = EventPage::AppPluginMissing("EmapPlugin");

    Vistrel::CalvorDeviceParam param;
    param.bDevice = true;
    param.bZone = true;
    // The page is the model's parent and deletes it with its other children.
    m_pDeviceTreeModel = new Vistrel::CICalvorDeviceMgrModel(
        param, tessel::CInterfaceSet::Instance()->GetIAbstCalvorDeviceManager(), this);
    qDebug("CCalvorEventConfig------------%x--------------------",
           static_cast<unsigned int>(reinterpret_cast<quintptr>(m_pDeviceTreeModel)));
    m_ui.m_pCalvorDeviceTreeViewWidget->SetModel(m_pDeviceTreeModel);
    m_ui.m_pCalvorDeviceTreeViewWidget->SetCurrentIndex(m_pDeviceTreeModel->index(0, 0));

    EventPage::ConnectObjectPage(this, widgets);
    connect(m_ui.m_pComboBoxCalvorMinorEventType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCalvorEventConfig::OnACSObjectMiniTypeChanged);
    m_ui.m_pCalvorDeviceTreeViewWidget->SetTitle(tr("Calvor Control Panel"));

    // The type list is hidden but still in use: its current item data supplies the event type
    // whenever an object is shown.
    m_ui.m_pLableEventType_Calvor->hide();
    m_ui.m_pComboBoxCalvorMinorEventType->hide();
    OnAlrmSoundChanged();
    ShowACSEventCfg();
    OnACSObjectTableCheckStateChanged();
    if (m_pDeviceTreeModel->rowCount() == 0)
    {
        SetConfigable(false);
    }
}

// The model is a child of the page and is deleted after this body has run, so it still exists
// while the form's widgets are released.
CCalvorEventConfig::~CCalvorEventConfig()
{
    EventPage::ReleaseModels(FormOf(m_ui));
}

void CCalvorEventConfig::OnAlrmSoundChanged()
{
    EventPage::FillSoundList(
        m_ui.m_pComboxAlarmSound_Calvor,
        {{tr("Alarm Input Sound"), 3}, {tr("Device Exception Sound"), 4}, {tr("Other Alarm Sound"), 6}},
        m_struTriggerAction.TriggerSoundID);
}

bool CCalvorEventConfig::ReadObject(CalvorEventType kind, unsigned int id, tessel::TriggerActionStruct& action,
                                    bool& found) const
{
    // The type is taken from m_eEventType at the time of the call, so that member has to be set
    // before an object is read or written.
    const auto type = tessel::Event::EventType(m_eEventType);
    return WithObject(m_pDeviceTreeModel, kind, id, found,
                      [&](const auto& object) { return EventPage::ReadActions(object, action, type); });
}

bool CCalvorEventConfig::WriteObject(CalvorEventType kind, unsigned int id, const tessel::TriggerActionStruct& action,
                                     bool& found) const
{
    const auto type = tessel::Event::EventType(m_eEventType);
    return WithObject(m_pDeviceTreeModel, kind, id, found,
                      [&](auto& object) { return EventPage::WriteActions(object, action, type); });
}

// Makes the node the current object and fits the EMap row to it. With arrangeRows the row is
// really added or removed; without it the row is just hidden or shown. With the plugin present,
// going from a zone to a panel takes the table from 4 rows to 3, and going back brings it to 4
// again.
void CCalvorEventConfig::TakeObject(const QModelIndex& index, bool arrangeRows)
{
    const unsigned int node = index.data(kNodeTypeRole).toUInt();
    m_strName = EventPage::ShowObjectName(FormOf(m_ui), index, tr("Event Configuration"));
    CCheckTableWidgetEx* actions = m_ui.m_pTableWidgetCalvorLinks;
    if (node == kZoneNode)
    {
        m_eMajorType = CALVOR_ZONE;
        m_nObjectID = static_cast<unsigned int>(index.data(kZoneNoRole).toInt());
        actions->setRowHidden(kEmapRow, m_bNoEmapPlugin);
        if (!arrangeRows)
        {
            return;
        }
        if (m_bNoEmapPlugin && actions->rowCount() == kRowsWithEmap)
        {
            actions->TakeBottomLevelRow(actions->rowCount() - 1);
        }
        else if (!m_bNoEmapPlugin && actions->rowCount() == kRowsWithEmap - 1)
        {
            EventPage::AddActionRow(actions, tr("EMap Alarm"));
        }
    }
    else if (node == kPanelNode)
    {
        m_eMajorType = CALVOR_DEVICE;
        m_nObjectID = static_cast<unsigned int>(index.data(kDeviceIDRole).toInt());
        if (!arrangeRows)
        {
            // A hidden row still counts in rowCount(), so Save goes on reading its check mark.
            actions->setRowHidden(kEmapRow, true);
        }
        else if (actions->rowCount() == kRowsWithEmap)
        {
            actions->TakeBottomLevelRow(actions->rowCount() - 1);
        }
    }
}

// Settles the edits of the old object, then clears the form and loads the new one.
void CCalvorEventConfig::OnTreeIndexChanged(const QModelIndex& index)
{
    if (!index.isValid() || index.model() == nullptr)
    {
        SetConfigable(false);
        return;
    }
    // This must come before Clear and TakeObject: the comparison reads the form, and the save
    // writes to the object m_nObjectID still names. When the operator declines, the edits are lost
    // as the new object is loaded.
    if (m_nObjectID != kNoObject && IsChanged())
    {
        if (EventPage::AskToSave(m_pParent, tr("Information"),
                                 tr("Event config parameters have been modified, do you want to save?")))
        {
            OnBtnSave();
        }
    }
    Clear();
    SetConfigable(EventPage::MayConfigureEvents(m_pParent));
    TakeObject(index, true);
    InitMiniEventTypeByMajortype(m_eMajorType);
    ACSObjectMiniTypeChanged();
}

// With an object already chosen, its record is read again and unsaved edits in the form give way
// to it. Without one, the tree's current node is taken.
void CCalvorEventConfig::ShowACSEventCfg()
{
    if (m_nObjectID != kNoObject)
    {
        m_eEventType = m_ui.m_pComboBoxCalvorMinorEventType->currentData().toInt();
        RefreshUIByEvent(m_eEventType);
        return;
    }
    const QModelIndex index = m_ui.m_pCalvorDeviceTreeViewWidget->CurrentGroupViewIndex();
    if (!index.isValid())
    {
        return;
    }
    TakeObject(index, false);
    InitMiniEventTypeByMajortype(m_eMajorType);
    ACSObjectMiniTypeChanged();
}

void CCalvorEventConfig::InitMiniEventTypeByMajortype(CalvorEventType kind)
{
    QComboBox* combo = m_ui.m_pComboBoxCalvorMinorEventType;
    auto signal = QOverload<int>::of(&QComboBox::currentIndexChanged);
    // clear and the first addItem each change the current index. With the slot connected, they
    // would ask about unsaved edits and reload in the middle of the change. Since the slot stays
    // silent, callers run ACSObjectMiniTypeChanged themselves afterwards.
    disconnect(combo, signal, this, &CCalvorEventConfig::OnACSObjectMiniTypeChanged);
    combo->clear();
    if (kind == CALVOR_DEVICE)
    {
        combo->addItem(tr("Device Event"), kDeviceEvent);
    }
    else if (kind == CALVOR_ZONE)
    {
        combo->addItem(tr("Lid Open"), kZoneEvent);
    }
    connect(combo, signal, this, &CCalvorEventConfig::OnACSObjectMiniTypeChanged);
}

void CCalvorEventConfig::ACSObjectMiniTypeChanged()
{
    m_eEventType = m_ui.m_pComboBoxCalvorMinorEventType->currentData().toInt();
    ClearLinkage();
    RefreshUIByEvent(m_eEventType);
}

void CCalvorEventConfig::RefreshUIByEvent(int type)
{
    if (m_nObjectID == kNoObject)
    {
        return;
    }
    // Both copies are reset together before the read, so values of the previous object do not stay
    // behind when this one is not found.
    EventPage::ResetActions(m_struTriggerAction, m_struTriggerActionSaved, m_bTriggerActionFlag,
                            m_bTriggerActionFlagSaved);
    if (type != kDeviceEvent && type != kZoneEvent)
    {
        return;
    }
    bool found = false;
    // The result is not looked at: an object that exists is shown with whatever the action holds
    // after the reset and the read.
    ReadObject(type == kZoneEvent ? CALVOR_ZONE : CALVOR_DEVICE, m_nObjectID, m_struTriggerAction, found);
    if (!found)
    {
        return;
    }
    ShowClientLinkage();
    // The baseline is taken after the read, so a freshly shown object does not count as changed
    // because of its own stored values.
    m_struTriggerActionSaved = m_struTriggerAction;
    m_bTriggerActionFlagSaved = m_bTriggerActionFlag;
}

void CCalvorEventConfig::ShowClientLinkage()
{
    EventPage::ShowLinkage(FormOf(m_ui), m_struTriggerAction);
}

// Takes the form into the working copy and writes nothing to the panel or zone; OnBtnSave does
// that.
bool CCalvorEventConfig::Save()
{
    const QTableWidget* actions = m_ui.m_pTableWidgetCalvorLinks;
    EventPage::ReadLinkage(FormOf(m_ui), m_struTriggerAction);
    // With three rows there is no EMap check to read, and TriggerEMap keeps the value that was
    // loaded.
    if (actions->rowCount() == kRowsWithEmap)
    {
        m_struTriggerAction.TriggerEMap = EventPage::RowChecked(actions, kEmapRow);
    }
    return true;
}

// Asking has a side effect: Save overwrites the working copy with the form's values. Chosen copy
// targets count as a change too, even when the actions are the same.
bool CCalvorEventConfig::IsChanged()
{
    // An operator who cannot edit is not asked to save.
    if (!m_bEditable)
    {
        return false;
    }
    Save();
    return !EventPage::SameTriggerAction(m_struTriggerAction, m_struTriggerActionSaved) ||
           m_bTriggerActionFlag != m_bTriggerActionFlagSaved || !m_vecCopyIDs.empty();
}

// Saves the current object first and the copy targets second, then reports one result for both.
void CCalvorEventConfig::OnBtnSave()
{
    if (m_nObjectID == kNoObject || !EventPage::MayConfigureEvents(m_pParent))
    {
        return;
    }
    Save();
    // Checked before anything is written, so a refusal leaves the object, the baseline and the
    // chosen targets as they were.
    if (!IsLinkageCamera(m_struTriggerAction, false))
    {
        return;
    }
    bool found = false;
    const bool written = WriteObject(m_eMajorType, m_nObjectID, m_struTriggerAction, found);
    // The baseline moves only after a successful write; after a failed one the edits still count
    // as unsaved.
    if (written)
    {
        m_struTriggerActionSaved = m_struTriggerAction;
        m_bTriggerActionFlagSaved = m_bTriggerActionFlag;
    }
    // An object that is no longer in the model does not count as a failure.
    bool saved = written || !found;
    if (m_struCopyItems.bLocalLinkage || m_struCopyItems.bLinkCamera)
    {
        // The targets are looked up here: the worker only reads and writes them.
        const std::vector<std::function<bool()>> jobs = CopyJobs();
        // RunWaiting stands on the left of the && so that the targets are written even when the
        // object's own save failed.
        saved = EventPage::RunWaiting(m_pParent, [this, &jobs] { return SaveCopyPamaters(jobs); }) && saved;
    }
    EventPage::ShowNotice(saved ? tr("Save successful.") : tr("Save failed."), m_pParent);
    // The targets serve one save and are dropped whether it worked or not.
    m_vecCopyIDs.clear();
}

std::vector<std::function<bool()>> CCalvorEventConfig::CopyJobs() const
{
    std::vector<std::function<bool()>> jobs;
    if (m_pDeviceTreeModel == nullptr)
    {
        return jobs;
    }
    const auto type = tessel::Event::EventType(m_eEventType);
    EventPage::CopiedItems items;
    items.clientActions = m_struCopyItems.bLocalLinkage;
    items.camera = m_struCopyItems.bLinkCamera;
    // The targets keep their own TV-wall flag.
    items.tvWall = false;
    // The type and the items are copied into each job, but the action is read through this when
    // the job runs. The page must therefore outlive the jobs and leave m_struTriggerAction alone
    // until they are done.
    auto copy = [this, type, items](auto& object)
    {
        // A target whose own record cannot be read is not overwritten with defaults.
        bool read = false;
        return EventPage::CopyOnto(object, type, m_struTriggerAction, items, read);
    };
    for (const unsigned int id : m_vecCopyIDs)
    {
        if (m_eMajorType == CALVOR_ZONE)
        {
            // An ID that no longer leads to a zone gets no job and does not make the save fail;
            // the same holds for panels below.
            if (tessel::IAbstractRegion* zone = m_pDeviceTreeModel->GetZone(id))
            {
                jobs.emplace_back([copy, zone] { return copy(*zone); });
            }
        }
        else if (tessel::IAbstractCalvorDevice* panel = m_pDeviceTreeModel->FindDeviceByDeviceID(id))
        {
            jobs.emplace_back([copy, panel] { return copy(*panel); });
        }
    }
    return jobs;
}

bool CCalvorEventConfig::SaveCopyPamaters(const std::vector<std::function<bool()>>& jobs)
{
    return EventPage::RunJobs(jobs);
}

void CCalvorEventConfig::OnBtnCopy()
{
    if (m_nObjectID == kNoObject || !EventPage::MayConfigureEvents(m_pParent))
    {
        return;
    }
    CEventParamCopy dialog(CEventParamCopy::Event_Calvor, m_strName, m_pParent, true);
    Vistrel::CalvorDeviceParam param;
    param.bDevice = true;
    // Zones are offered as targets just when the current object is a zone.
    param.bZone = m_eMajorType == CALVOR_ZONE;
    auto targets = std::make_unique<CCheckedCalvorDeviceModel>(param);
    // The pattern is anchored at both ends: for object 12 it is ^12$, which does not match 112 or
    // 120. The role is the one that holds the IDs of the current kind.
    EventPage::ChooseObjectCopies(this, dialog, *targets, m_eMajorType == CALVOR_ZONE ? kZoneNoRole : kDeviceIDRole,
                                  QStringLiteral("^%1$").arg(m_nObjectID), m_struCopyItems, m_vecCopyIDs);
}

void CCalvorEventConfig::OnACSObjectMiniTypeChanged(int index)
{
    // m_eEventType still names the old type here, so a save writes the edits under the type they
    // were made for. It is changed afterwards.
    if (m_nObjectID != kNoObject && IsChanged())
    {
        EventPage::SaveOrRestore(this, m_pParent, tr("Information"),
                                 tr("Event config parameters have been modified, do you want to save?"));
    }
    m_eEventType = m_ui.m_pComboBoxCalvorMinorEventType->itemData(index).toInt();
    Clear();
    RefreshUIByEvent(m_eEventType);
}

void CCalvorEventConfig::SetConfigable(bool configable)
{
    // A page without the cameras stays inert.
    configable = configable && m_pDeviceTreeModel != nullptr;
    m_bEditable = configable;
    m_ui.m_pBtnCalvorCopyto->setEnabled(configable);
    m_ui.m_pBtnCalvorSave->setEnabled(configable);
    m_ui.m_pCalvorAlarmConotainer->setEnabled(configable);
    // The action settings depend on m_bEditable, so they are worked out again after it changes.
    OnACSObjectTableCheckStateChanged();
}

void CCalvorEventConfig::OnACSObjectTableCheckStateChanged()
{
    EventPage::EnableSettings(FormOf(m_ui), m_bEditable && HasPermission());
}

void CCalvorEventConfig::Update()
{
    SetConfigable(HasPermission());
    ShowACSEventCfg();
}

// Also drops the chosen copy targets, which would otherwise keep the page marked as changed. With
// an object chosen, ShowACSEventCfg reads it again, so the form ends with the object's stored
// values.
void CCalvorEventConfig::Restore()
{
    m_struTriggerAction = m_struTriggerActionSaved;
    m_bTriggerActionFlag = m_bTriggerActionFlagSaved;
    m_vecCopyIDs.clear();
    ShowACSEventCfg();
}

void CCalvorEventConfig::Clear()
{
    // Just the form's widgets are handed over; the object ID and both action copies stay.
    EventPage::ClearForm(FormOf(m_ui));
}

void CCalvorEventConfig::ClearLinkage()
{
    EventPage::ClearLinkage(FormOf(m_ui));
}

void CCalvorEventConfig::OnComboBoxTriggerCameraPressed(const QModelIndex& index)
{
    EventPage::TakeClearRow(m_ui.m_pComboBox_TriggerCamera_Calvor, index);
}

void CCalvorEventConfig::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int)
{
    EventPage::ForgetRemovedRow(
        FormOf(m_ui), m_pEncodeGroupModel, parent, first,
        [this](const QModelIndex& index)
        {
            const unsigned int node = index.data(kNodeTypeRole).toUInt();
            // A node that is neither zone nor panel has no ID role; -1 turns into kNoObject, which
            // the test below leaves out.
            const int role = node == kZoneNode ? kZoneNoRole : node == kPanelNode ? kDeviceIDRole : -1;
            const unsigned int id = role >= 0 ? static_cast<unsigned int>(index.data(role).toInt()) : kNoObject;
            if (id != kNoObject && id == m_nObjectID)
            {
                // Without an ID, OnBtnSave and RefreshUIByEvent return early, so the page no
                // longer reads or writes the removed object.
                m_nObjectID = kNoObject;
            }
        });
}
