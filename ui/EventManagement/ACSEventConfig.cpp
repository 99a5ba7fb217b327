/*
 * Runs the page that links access-control events to client actions for devices, doors, card
 * readers, alarm inputs and zones. A selected tree row becomes a kind and a GUID in TakeObject;
 * the event-type table and the actions are then loaded from that object through WithObject. The
 * page keeps a working and a saved copy of both, and IsChanged reads the widgets into the working
 * copy and compares. OnBtnSave writes the object, then has a worker copy the settings onto targets
 * picked earlier in OnBtnCopy. Unsaved edits must be handled before the GUID changes, because it
 * decides where a save goes.
 */
#include "ui/EventManagement/ACSEventConfig.h"

#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/EventLinkageTables.h"
#include "ui/EventManagement/EventObjectActions.h"
#include "ui/EventManagement/EventPageWorker.h"
#include "ui/EventManagement/EventSaveFlow.h"
#include "ui/EventManagement/EventSoundList.h"
#include "ui/EventManagement/ObjectPageForm.h"
#include "ui/resources/CheckedACSDeviceModel.h"
#include "ui/resources/CombinationModelWithClearItem.h"
#include "ui/resources/GroupComboBox.h"
#include "ui/resources/TreeViewWidget.h"
#include "ui_EventManagement.h"

#include "logical/InterfaceSet.h"
#include <PluginAPI/Device/AbstractACSCardReader.h>
#include <PluginAPI/Device/AbstractACSDoor.h>
#include <PluginAPI/Device/AbstractAlarmInput.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractRegion.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SortFilterModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Vistrel/INorvDeviceManagerModel.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <functional>
#include <iterator>
#include <list>
#include <memory>

namespace
{
// Stands for no sound; RefreshUIByEvent puts it in place of a stored sound that the list does not
// offer.
constexpr unsigned int kNone = 0xFFFFFFFF;
constexpr int kNodeTypeRole = 657;
// The action rows are addressed by position. The constructor creates four rows, so the map action
// is row 3, and the monitor action appended afterwards is row 4. Reordering the labels there means
// changing these constants too.
constexpr int kEmapRow = 3;
constexpr int kMonitorRow = 4;
constexpr int kActionColumnWidth = 210;
constexpr int kActionTableWidth = 335;

// Pairs an event code with its untranslated text. The text is only marked for translation here and
// goes through tr() when the table is filled, so it doubles as the translation key: a changed
// spelling no longer finds its translation.
struct CatalogueRow
{
    int code;
    const char* text;
};

const CatalogueRow kDeviceRows[] = {
    {501, QT_TRANSLATE_NOOP("CACSEventConfig", "Device Force Damage")},
    {502, QT_TRANSLATE_NOOP("CACSEventConfig", "Device Memory Full")},
    {503, QT_TRANSLATE_NOOP("CACSEventConfig", "Device Offline")},
    {504, QT_TRANSLATE_NOOP("CACSEventConfig", "Device Online")},
    {505, QT_TRANSLATE_NOOP("CACSEventConfig", "Device battery Lower")},
    {506, QT_TRANSLATE_NOOP("CACSEventConfig", "Device Battery Resume")},
    {507, QT_TRANSLATE_NOOP("CACSEventConfig", "Device AC Off")},
    {508, QT_TRANSLATE_NOOP("CACSEventConfig", "Device AC Resume")},
    {509, QT_TRANSLATE_NOOP("CACSEventConfig", "Device SD Card Full")},
    {510, QT_TRANSLATE_NOOP("CACSEventConfig", "Device Linkage Capture Pic")},
};
const CatalogueRow kDoorRows[] = {
    {1501, QT_TRANSLATE_NOOP("CACSEventConfig", "Door First Open Start")},
    {1502, QT_TRANSLATE_NOOP("CACSEventConfig", "Door Fist Open Stop")},
    {1503, QT_TRANSLATE_NOOP("CACSEventConfig", "Door Begin Long Open")},
    {1504, QT_TRANSLATE_NOOP("CACSEventConfig", "Door End Long Open")},
    {1505, QT_TRANSLATE_NOOP("CACSEventConfig", "Door DR Normal Close")},
    {1506, QT_TRANSLATE_NOOP("CACSEventConfig", "Door Lock Stop")},
    {1507, QT_TRANSLATE_NOOP("CACSEventConfig", "Door Relay Enabled")},
    {1508, QT_TRANSLATE_NOOP("CACSEventConfig", "Door Relay Disabled")},
    {1509, QT_TRANSLATE_NOOP("CACSEventConfig", "Door Button Open")},
    {1510, QT_TRANSLATE_NOOP("CACSEventConfig", "Door Button Release")},
    {1511, QT_TRANSLATE_NOOP("CACSEventConfig", "Door Open Door")},
    {1512, QT_TRANSLATE_NOOP("CACSEventConfig", "Door Close Door")},
    {1513, QT_TRANSLATE_NOOP("CACSEventConfig", "Door Illeagal open")},
    {1514, QT_TRANSLATE_NOOP("CACSEventConfig", "Door Open Timeout")},
    {1515, QT_TRANSLATE_NOOP("CACSEventConfig", "Door Soft Open")},
    {1516, QT_TRANSLATE_NOOP("CACSEventConfig", "Door Remote Close")},
    {1517, QT_TRANSLATE_NOOP("CACSEventConfig", "Door Remote Release")},
    {1518, QT_TRANSLATE_NOOP("CACSEventConfig", "Door Remote Lock")},
    {1519, QT_TRANSLATE_NOOP("CACSEventConfig", "Door Card Role Error")},
    {1520, QT_TRANSLATE_NOOP("CACSEventConfig", "Door Verity Time Error")},
    {1521, QT_TRANSLATE_NOOP("CACSEventConfig", "Door Verity Surpwd Error")},
    {1522, QT_TRANSLATE_NOOP("CACSEventConfig", "Door Verity Remote Error")},
    {1523, QT_TRANSLATE_NOOP("CACSEventConfig", "Door Multi Verity Suc")},
    {1524, QT_TRANSLATE_NOOP("CACSEventConfig", "Door Wait Remote Open")},
    {1525, QT_TRANSLATE_NOOP("CACSEventConfig", "Door Mverity Surper Pwd")},
    {1526, QT_TRANSLATE_NOOP("CACSEventConfig", "Door Mverity Repeat")},
    {1527, QT_TRANSLATE_NOOP("CACSEventConfig", "Door Mverity Timeout")},
    {1528, QT_TRANSLATE_NOOP("CACSEventConfig", "Door Remote Capture Pic")},
    {1529, QT_TRANSLATE_NOOP("CACSEventConfig", "Door Bell Ringin")},
};
// Codes may have gaps, as between 2525 and 2611. They are stored with the table row and used as
// map keys, so a row's position has no meaning beyond display order.
const CatalogueRow kCardReaderRows[] = {
    {2501, QT_TRANSLATE_NOOP("CACSEventConfig", "CR Force Inout")},
    {2502, QT_TRANSLATE_NOOP("CACSEventConfig", "CR Tear Alm")},
    {2503, QT_TRANSLATE_NOOP("CACSEventConfig", "CR Card Open")},
    {2504, QT_TRANSLATE_NOOP("CACSEventConfig", "CR CC Open")},
    {2505, QT_TRANSLATE_NOOP("CACSEventConfig", "CR Wrong Pwd")},
    {2506, QT_TRANSLATE_NOOP("CACSEventConfig", "CR Pswd Timeout")},
    {2507, QT_TRANSLATE_NOOP("CACSEventConfig", "CR Pswd Upnum")},
    {2508, QT_TRANSLATE_NOOP("CACSEventConfig", "CR Wrong Auth")},
    {2509, QT_TRANSLATE_NOOP("CACSEventConfig", "CR Time Group Err")},
    {2510, QT_TRANSLATE_NOOP("CACSEventConfig", "CR Card Out Time")},
    {2511, QT_TRANSLATE_NOOP("CACSEventConfig", "CR Illegal Card")},
    {2512, QT_TRANSLATE_NOOP("CACSEventConfig", "CR Invalid Anti Chk")},
    {2513, QT_TRANSLATE_NOOP("CACSEventConfig", "CR Link Door Open")},
    {2514, QT_TRANSLATE_NOOP("CACSEventConfig", "CR Right Finger")},
    {2515, QT_TRANSLATE_NOOP("CACSEventConfig", "CR Wrong Finger")},
    {2516, QT_TRANSLATE_NOOP("CACSEventConfig", "CR Card Finger Print Verity Pass")},
    {2517, QT_TRANSLATE_NOOP("CACSEventConfig", "CR Card Finger Print Verity Fail")},
    {2518, QT_TRANSLATE_NOOP("CACSEventConfig", "CR Card Finger Print Verity Timeout")},
    {2519, QT_TRANSLATE_NOOP("CACSEventConfig", "CR Card Finger Print Passwd Pass")},
    {2520, QT_TRANSLATE_NOOP("CACSEventConfig", "CR Card Finger Print Passwd Fail")},
    {2521, QT_TRANSLATE_NOOP("CACSEventConfig", "CR Card Finger Print Passwd Timeout")},
    {2522, QT_TRANSLATE_NOOP("CACSEventConfig", "CR Finger Print Passwd Pass")},
    {2523, QT_TRANSLATE_NOOP("CACSEventConfig", "CR Finger Print Passwd Fail")},
    {2524, QT_TRANSLATE_NOOP("CACSEventConfig", "CR Finger Print Passwd Timeout")},
    {2525, QT_TRANSLATE_NOOP("CACSEventConfig", "CR Finger Print InExistence")},
    {2611, QT_TRANSLATE_NOOP("CACSEventConfig", "CR BlackList")},
};
const CatalogueRow kAlarmInputRows[] = {
    {1006, QT_TRANSLATE_NOOP("CACSEventConfig", "AI Alarm Comin")},
    {1007, QT_TRANSLATE_NOOP("CACSEventConfig", "AI Alarm Recov")},
};
const CatalogueRow kZoneRows[] = {
    {1002, QT_TRANSLATE_NOOP("CACSEventConfig", "AI Area Short Circuit")},
    {1003, QT_TRANSLATE_NOOP("CACSEventConfig", "AI Area Broke Circuit")},
    {1004, QT_TRANSLATE_NOOP("CACSEventConfig", "AI Area Exception")},
    {1005, QT_TRANSLATE_NOOP("CACSEventConfig", "AI Area Resume")},
};

// Indexed by the ACSEventType value, so the entries must stay in the order of the enumerators.
// Each holds the tree node type, the model role of the GUID and the event type of the client
// actions: index 1 is node type 82, GUID role 849, event type 1500.
const CACSEventConfig::KindInfo kKinds[] = {
    {90, 715, 500}, {82, 849, 1500}, {84, 853, 2500}, {33, 728, 1000}, {71, 818, 1001},
};

using EventPage::ReadActions;
using EventPage::WriteActions;

// Calls visit with the object of the kind and GUID; false when the model has none.
template <class Visit>
bool WithObject(const Vistrel::CINorvDeviceManagerModel* model, int kind, const std::string& guid, Visit visit)
{
    // An empty GUID means that no object is chosen, so it is turned away before the model is
    // searched.
    if (model == nullptr || guid.empty())
    {
        return false;
    }
    switch (kind)
    {
    case CACSEventConfig::ACS_DEVICE:
        // The cast yields null both for an unknown GUID and for a device without this interface,
        // and either way the visitor does not run.
        if (auto* device = dynamic_cast<tessel::IAbstractNorvDevice*>(model->FindDeviceByDeviceGUID(guid)))
        {
            visit(*device);
            return true;
        }
        return false;
    case CACSEventConfig::ACS_DOOR:
        if (tessel::IAbstractACSDoor* door = model->GetDoor(guid))
        {
            visit(*door);
            return true;
        }
        return false;
    case CACSEventConfig::ACS_CARD_READER:
        if (tessel::IAbstractACSCardReader* reader = model->GetCardReader(guid))
        {
            visit(*reader);
            return true;
        }
        return false;
    case CACSEventConfig::ACS_ALARM_INPUT:
        if (tessel::IAbstractAlarmInput* input = model->GetAlarmInputByGUID(guid))
        {
            visit(*input);
            return true;
        }
        return false;
    case CACSEventConfig::ACS_ZONE:
        if (tessel::IAbstractRegion* zone = model->GetZone(guid))
        {
            visit(*zone);
            return true;
        }
        return false;
    default:
        return false;
    }
}

// The codes of the map split by their linked state, each ascending (the map's own order).
void SplitCodes(const std::map<int, bool>& codes, std::vector<int>& linked, std::vector<int>& others)
{
    // With 501 and 503 set and 502 not, linked becomes {501, 503} and others {502}. A code lands
    // in exactly one list.
    for (const auto& code : codes)
    {
        (code.second ? linked : others).push_back(code.first);
    }
}

// Both calls run; true when both were accepted.
template <class Object> bool WriteLinkedCodes(Object& object, const std::map<int, bool>& codes)
{
    std::vector<int> linked;
    std::vector<int> others;
    SplitCodes(codes, linked, others);
    // The unlinked codes need a call of their own, since an event the user unchecked has to be
    // switched off on the object. Both results are stored first, because a direct && would skip
    // the second call when the first one fails.
    const bool first = object.SetLinkedEventTypes(linked, true);
    const bool second = object.SetLinkedEventTypes(others, false);
    return first && second;
}

// Bundles the page's widgets for the shared EventPage helpers. The initializer is positional, so
// its order must follow the members of ObjectPageForm.
EventPage::ObjectPageForm FormOf(Ui::CEventManagement& ui)
{
    return {ui.m_pACSDeviceTreeViewWidget,
            ui.m_pLabelACS,
            ui.m_pComboBoxACSMinorEventType,
            ui.m_pTableWidgetACSLinks,
            ui.m_pComboxAlarmSound,
            ui.m_pComboBox_TriggerCamera,
            ui.m_pBtnACSCopyto,
            ui.m_pBtnACSSave,
            ui.m_pACSAlarmConotainer};
}

// The sound types a load keeps: those the list offers.
bool Offered(const QComboBox* sounds, unsigned int type)
{
    // findData returns -1 when no entry carries the type.
    return sounds->findData(type) >= 0;
}

bool SameState(const tessel::TriggerActionStruct& left, bool leftFlag, const tessel::TriggerActionStruct& right,
               bool rightFlag)
{
    return EventPage::SameTriggerAction(left, right) && leftFlag == rightFlag;
}
} // namespace

const CACSEventConfig::KindInfo* CACSEventConfig::Kind(int kind)
{
    // The table has five entries, so 0 to 4 give a row and -1 or 5 give null. Callers take null to
    // mean that there is nothing to load or save.
    return kind >= 0 && kind < int(std::size(kKinds)) ? &kKinds[kind] : nullptr;
}

std::vector<std::pair<int, const char*>> CACSEventConfig::EventCatalogue(int kind)
{
    // Generic because each catalogue is an array of a different length; taking it by reference
    // keeps that length for the range loop.
    auto rows = [](const auto& table)
    {
        std::vector<std::pair<int, const char*>> list;
        for (const CatalogueRow& row : table)
        {
            list.emplace_back(row.code, row.text);
        }
        return list;
    };
    switch (kind)
    {
    case ACS_DEVICE:
        return rows(kDeviceRows);
    case ACS_DOOR:
        return rows(kDoorRows);
    case ACS_CARD_READER:
        return rows(kCardReaderRows);
    case ACS_ALARM_INPUT:
        return rows(kAlarmInputRows);
    case ACS_ZONE:
        return rows(kZoneRows);
    default:
        return {};
    }
}

CACSEventConfig::CACSEventConfig(Ui::CEventManagement& form, QWidget* parent) : CObjectEventPage(form, parent)
{
    m_struTriggerAction = tessel::TriggerActionStruct();
    m_struTriggerActionSaved = m_struTriggerAction;
    const EventPage::ObjectPageForm widgets = FormOf(m_ui);
    m_pEncodeGroupModel = EventPage::SetUpObjectPage(
        this, widgets, tr("Client Action Linkage"), kActionColumnWidth, kActionTableWidth,
        {tr("Audio Warning"), tr("Email Linkage"), tr("Alarm AutoPreview"), tr("EMap Alarm")});
    // This return comes before the device tree model is created. SetConfigable and Update test
    // that pointer to keep the page switched off later as well.
    if (m_pEncodeGroupModel == nullptr)
    {
        // Without the cameras the page stays inert: no object, nothing to configure.
        m_bEditable = false;
        return;
    }
    CCheckTableWidgetEx* actions = m_ui.m_pTableWidgetACSLinks;
    m_bNoEmapPlugin = EventPage::AppPluginMissing("EmapPlugin");
    if (actions->rowCount() >= 4)
    {
        actions->setRowHidden(kEmapRow, m_bNoEmapPlugin);
    }
    // Has to follow the four rows made by SetUpObjectPage, so that the new row gets index
    // kMonitorRow.
    EventPage::AddActionRow(actions, tr("Warning on Monitor"));
    actions->setRowHidden(kMonitorRow, !EventPage::MonitorWallOffered());

    CCheckTableWidgetEx* types = m_ui.m_pTableWidgetACSEventTypes;
    types->setRowCount(0);
    types->SetColumnCount(1);
    types->SetHeaderLabel(0, tr("All"));

    // The tree lists access-control devices together with their alarm inputs, doors, card readers
    // and zones. These are the kinds TakeObject recognises.
    Vistrel::NorvDeviceNodeParam param;
    param.bDevice = true;
    param.vecDeviceCategory = {int(tessel::Device::ACS_DEVICE)};
    param.bReserved32 = true;
    param.bAlarmInput = true;
    param.bDoor = true;
    param.bCardReader = true;
    param.bZone = true;
    m_pDeviceTreeModel = new Vistrel::CINorvDeviceManagerModel(
        param, tessel::CInterfaceSet::Instance()->GetIAbstractNorvDeviceManager(), this, nullptr);
    m_ui.m_pACSDeviceTreeViewWidget->SetModel(m_pDeviceTreeModel);
    m_ui.m_pACSDeviceTreeViewWidget->SetCurrentIndex(m_pDeviceTreeModel->index(0, 0));

    EventPage::ConnectObjectPage(this, widgets);
    ConnectMinorType(true);
    m_ui.m_pACSDeviceTreeViewWidget->SetTitle(tr("ACS Device"));

    // The sound list must be filled before the first load: RefreshUIByEvent looks the stored sound
    // up in it and would replace the sound with kNone if the list were still empty.
    OnAlrmSoundChanged();
    ShowACSEventCfg();
    OnACSObjectTableCheckStateChanged();
    m_ui.m_pLableEventType->hide();
    m_ui.m_pComboBoxACSMinorEventType->hide();
    if (m_pDeviceTreeModel->rowCount() == 0)
    {
        SetConfigable(false);
    }
    // Connected last, so that the checks set while the page was being built do not run
    // OnSetCheckState.
    connect(actions->model(), &QAbstractItemModel::dataChanged, this, &CACSEventConfig::OnSetCheckState);
}

CACSEventConfig::~CACSEventConfig()
{
    EventPage::ReleaseModels(FormOf(m_ui));
}

void CACSEventConfig::ConnectMinorType(bool connected)
{
    // The overload is named explicitly because Qt 5 also has a currentIndexChanged that passes the
    // text.
    auto signal = QOverload<int>::of(&QComboBox::currentIndexChanged);
    if (connected)
    {
        // The unique connection keeps a repeated call from running the slot twice for one change.
        connect(m_ui.m_pComboBoxACSMinorEventType, signal, this, &CACSEventConfig::OnACSObjectMiniTypeChanged,
                Qt::UniqueConnection);
    }
    else
    {
        disconnect(m_ui.m_pComboBoxACSMinorEventType, signal, this, &CACSEventConfig::OnACSObjectMiniTypeChanged);
    }
}

void CACSEventConfig::OnAlrmSoundChanged()
{
    // The numbers are the sound types stored with the action. Apart from zones, an object whose
    // stored type is not in the resulting list is shown without a sound.
    EventPage::FillSoundList(m_ui.m_pComboxAlarmSound,
                             {{tr("Alarm Input Sound"), 3},
                              {tr("Device Exception Sound"), 4},
                              {tr("Other Alarm Sound"), 6},
                              {tr("Access control Alarm Sound"), 9}},
                             m_struTriggerAction.TriggerSoundID);
}

// Turns a tree row into the page's current object. The node type is searched in kKinds: for 82 the
// match is index 1, and the GUID is then read from role 849.
bool CACSEventConfig::TakeObject(const QModelIndex& index)
{
    const unsigned int node = index.data(kNodeTypeRole).toUInt();
    m_strName = EventPage::ShowObjectName(FormOf(m_ui), index, tr("Event Configuration"));
    for (int kind = ACS_DEVICE; kind <= ACS_ZONE; ++kind)
    {
        if (int(node) != kKinds[kind].nodeType)
        {
            continue;
        }
        m_eMajorType = ACSEventType(kind);
        // Kept as UTF-8, the form in which WithObject looks objects up and OnRowsAboutToBeRemoved
        // compares them.
        m_strObjectGUID = index.data(kKinds[kind].guidRole).toString().toUtf8().toStdString();
        // The map action is offered for doors and alarm inputs only, and not without the map
        // plugin. Save skips the row while it is hidden.
        const bool emapKind = kind == ACS_DOOR || kind == ACS_ALARM_INPUT;
        m_ui.m_pTableWidgetACSLinks->setRowHidden(kEmapRow, !emapKind || m_bNoEmapPlugin);
        return true;
    }
    return false;
}

void CACSEventConfig::OnTreeIndexChanged(const QModelIndex& index)
{
    // Without a usable row, or while the tree is not visible, the page is emptied and locked.
    // Clearing the GUID makes OnBtnSave, OnBtnCopy and RefreshUIByEvent return early.
    if (!index.isValid() || index.model() == nullptr || !m_ui.m_pACSDeviceTreeViewWidget->isVisible())
    {
        Clear();
        SetConfigable(false);
        m_strObjectGUID.clear();
        return;
    }
    // Must come before Clear and TakeObject: IsChanged reads the edits from the widgets, and
    // OnBtnSave writes to the object named by m_strObjectGUID, which is still the one being left.
    if (!m_strObjectGUID.empty() && IsChanged())
    {
        if (EventPage::AskToSave(m_pParent, tr("Information"),
                                 tr("Event config parameters have been modified, do you want to save?")))
        {
            OnBtnSave();
        }
    }
    Clear();
    SetConfigable(HasPermission());
    // Sets the kind and the GUID that the following calls work with, so it has to precede them.
    TakeObject(index);
    InitMiniEventTypeByMajortype(m_eMajorType);
    ClearLinkage();
    RefreshUIByEvent(m_eMajorType);
}

void CACSEventConfig::ShowACSEventCfg()
{
    // With an object already chosen only its actions are loaded again. The event-type table is
    // left alone, which is why Restore resets those checks itself.
    if (!m_strObjectGUID.empty())
    {
        RefreshUIByEvent(m_eMajorType);
        return;
    }
    const QModelIndex index = m_ui.m_pACSDeviceTreeViewWidget->CurrentGroupViewIndex();
    if (!index.isValid())
    {
        return;
    }
    TakeObject(index);
    InitMiniEventTypeByMajortype(m_eMajorType);
    ClearLinkage();
    RefreshUIByEvent(m_eMajorType);
}

void CACSEventConfig::InitMiniEventTypeByMajortype(ACSEventType kind)
{
    // The slot asks about unsaved changes, so it stays disconnected while the table and the map
    // are only half filled.
    ConnectMinorType(false);
    CCheckTableWidgetEx* table = m_ui.m_pTableWidgetACSEventTypes;
    table->setRowCount(0);
    m_mapEventTypes.clear();
    if (Kind(kind) != nullptr)
    {
        const std::vector<std::pair<int, const char*>> rows = EventCatalogue(kind);
        const bool found = WithObject(m_pDeviceTreeModel, kind, m_strObjectGUID,
                                      [&](auto& object)
                                      {
                                          for (const auto& entry : rows)
                                          {
                                              const int row = table->AddBottomLevelItem();
                                              table->SetText(row, 0, tr(entry.second));
                                              // The code travels with the cell; Save and Restore
                                              // read it back from there to find the matching map
                                              // entry.
                                              table->SetUserDefineData(row, 0, entry.first, Qt::UserRole);
                                              table->SetCheckState(row, 0, object.IsEventTypeLinked(entry.first));
                                              // Filled in step with the table and keyed by code,
                                              // the same shape Save rebuilds from the cells, so an
                                              // untouched table compares equal.
                                              m_mapEventTypes[entry.first] = object.IsEventTypeLinked(entry.first);
                                          }
                                      });
        if (!found)
        {
            return;
        }
    }
    // The freshly loaded state is the baseline, so a newly chosen object does not count as
    // changed.
    m_mapEventTypesSaved = m_mapEventTypes;
    ConnectMinorType(true);
}

void CACSEventConfig::RefreshUIByEvent(ACSEventType kind)
{
    if (m_strObjectGUID.empty())
    {
        return;
    }
    // Working and saved actions are both reset before the read, so nothing of the previous object
    // stays behind if this one is not found.
    EventPage::ResetActions(m_struTriggerAction, m_struTriggerActionSaved, m_bTriggerActionFlag,
                            m_bTriggerActionFlagSaved);
    const KindInfo* info = Kind(kind);
    if (info == nullptr)
    {
        return;
    }
    // The actions are stored once per object under the general type of its kind, such as 1500 for
    // index 1, and not for each event code such as 1501.
    const auto type = tessel::Event::EventType(info->eventType);
    tessel::TriggerActionStruct& action = m_struTriggerAction;
    QComboBox* sounds = m_ui.m_pComboxAlarmSound;
    const bool found = WithObject(m_pDeviceTreeModel, kind, m_strObjectGUID,
                                  [&](const auto& object)
                                  {
                                      // Read into the working copy first; the saved copy follows
                                      // once the actions have been adjusted below.
                                      ReadActions(object, action, type);
                                      // Only a sound the list offers is shown as stored.
                                      if (kind != ACS_ZONE && !Offered(sounds, action.TriggerSoundID))
                                      {
                                          action.TriggerSoundID = kNone;
                                      }
                                  });
    if (!found)
    {
        return;
    }
    // Takes out actions whose plugin is missing. It runs before the widgets are set and before the
    // saved copy is taken, so the adjustment does not count as an edit by the user.
    CheckPlugin();
    ShowClientLinkage();
    m_struTriggerActionSaved = m_struTriggerAction;
    m_bTriggerActionFlagSaved = m_bTriggerActionFlag;
}

void CACSEventConfig::CheckPlugin()
{
    if (EventPage::AppPluginMissing("EmapPlugin"))
    {
        m_struTriggerAction.TriggerEMap = false;
    }
    if (EventPage::AppPluginMissing("TVWallPlugin"))
    {
        m_struTriggerAction.TriggerTVWall = false;
    }
}

void CACSEventConfig::ShowClientLinkage()
{
    // Rows 0 to 4, the sound and the camera.
    EventPage::ShowLinkage(FormOf(m_ui), m_struTriggerAction);
}

// Collects the widgets' state into the working copies and writes nothing to the object; OnBtnSave
// does that afterwards. IsChanged calls it for every comparison, so it must not have lasting
// effects beyond those members.
bool CACSEventConfig::Save()
{
    EventPage::ReadLinkage(FormOf(m_ui), m_struTriggerAction);
    const QTableWidget* actions = m_ui.m_pTableWidgetACSLinks;
    // The row has to exist and be visible. A hidden row does not show a choice of the user, so its
    // check is not taken here.
    if (actions->rowCount() > kEmapRow && !actions->isRowHidden(kEmapRow))
    {
        m_struTriggerAction.TriggerEMap = EventPage::RowChecked(actions, kEmapRow);
    }
    if (actions->rowCount() > kMonitorRow && !actions->isRowHidden(kMonitorRow))
    {
        m_struTriggerAction.TriggerTVWall = EventPage::RowChecked(actions, kMonitorRow);
    }
    m_mapEventTypes.clear();
    const QTableWidget* types = m_ui.m_pTableWidgetACSEventTypes;
    for (int row = 0; row < types->rowCount(); ++row)
    {
        if (const QTableWidgetItem* cell = types->item(row, 0))
        {
            // Only an unchecked cell counts as not linked; a partially checked one would count as
            // linked.
            m_mapEventTypes[cell->data(Qt::UserRole).toInt()] = cell->data(Qt::CheckStateRole).toInt() != Qt::Unchecked;
        }
    }
    return true;
}

bool CACSEventConfig::IsChanged()
{
    // A locked page cannot hold edits, so leaving it never leads to the save question.
    if (!m_bEditable)
    {
        return false;
    }
    Save();
    // Chosen copy targets count as a change even when no setting was edited, because they take
    // effect only with the next save.
    return !SameState(m_struTriggerAction, m_bTriggerActionFlag, m_struTriggerActionSaved, m_bTriggerActionFlagSaved) ||
           m_mapEventTypes != m_mapEventTypesSaved || !m_vecCopyGUIDs.empty();
}

void CACSEventConfig::OnBtnSave()
{
    if (m_strObjectGUID.empty() || !EventPage::MayConfigureEvents(m_pParent))
    {
        return;
    }
    Save();
    // Stops before anything is written if the camera check turns the chosen actions down.
    if (!IsLinkageCamera(m_struTriggerAction, m_bTvWallSupported))
    {
        return;
    }
    const KindInfo* info = Kind(m_eMajorType);
    bool saved = true;
    if (info != nullptr)
    {
        const auto type = tessel::Event::EventType(info->eventType);
        WithObject(m_pDeviceTreeModel, m_eMajorType, m_strObjectGUID,
                   [&](auto& object)
                   {
                       // Actions and event codes are written separately, and each saved copy moves
                       // on only when its own write was accepted. After a partial failure the
                       // failed half still differs, so IsChanged reports it again.
                       if (WriteActions(object, m_struTriggerAction, type))
                       {
                           m_struTriggerActionSaved = m_struTriggerAction;
                           m_bTriggerActionFlagSaved = m_bTriggerActionFlag;
                       }
                       else
                       {
                           saved = false;
                       }
                       if (WriteLinkedCodes(object, m_mapEventTypes))
                       {
                           m_mapEventTypesSaved = m_mapEventTypes;
                       }
                       else
                       {
                           saved = false;
                       }
                   });
    }
    if (m_struCopyItems.bEnable || m_struCopyItems.bLocalLinkage || m_struCopyItems.bLinkCamera)
    {
        // The targets are looked up here: the worker only reads and writes them.
        const std::vector<std::function<bool()>> jobs = CopyJobs();
        // The copying stands left of &&, so it runs even if writing the current object failed. The
        // lambda holds jobs by reference and must therefore be finished when this block ends.
        saved = EventPage::RunWaiting(m_pParent, [this, &jobs] { return SaveCopyPamaters(jobs); }) && saved;
    }
    EventPage::ShowNotice(saved ? tr("Save successful.") : tr("Save failed."), m_pParent);
    // Targets are used for one save only; left in place they would make IsChanged true for good.
    m_vecCopyGUIDs.clear();
}

std::vector<std::function<bool()>> CACSEventConfig::CopyJobs() const
{
    std::vector<std::function<bool()>> jobs;
    const KindInfo* info = Kind(m_eMajorType);
    if (info == nullptr)
    {
        return jobs;
    }
    const auto type = tessel::Event::EventType(info->eventType);
    EventPage::CopiedItems items;
    items.clientActions = m_struCopyItems.bLocalLinkage;
    items.camera = m_struCopyItems.bLinkCamera;
    // Set regardless of the choices in the copy dialog, unlike the two items above.
    items.tvWall = true;
    // Type and items are captured by value, but the actions and event codes are read through this
    // when the job runs. Those members must not change while the jobs are being worked off.
    auto copy = [this, type, items](auto& object)
    {
        bool read = false;
        bool written = EventPage::CopyOnto(object, type, m_struTriggerAction, items, read);
        // A target whose own record cannot be read is not overwritten with defaults.
        if (!read)
        {
            return false;
        }
        if (m_struCopyItems.bEnable)
        {
            // The write stands left of &&, so the event codes are attempted even when copying the
            // actions failed.
            written = WriteLinkedCodes(object, m_mapEventTypes) && written;
        }
        return written;
    };
    const Vistrel::CINorvDeviceManagerModel* model = m_pDeviceTreeModel;
    for (const std::string& guid : m_vecCopyGUIDs)
    {
        if (m_eMajorType == ACS_DEVICE)
        {
            // The model lets go of its copy of a device whenever the device changes (at each of its logins), which
            // the wait dialog lets happen while the worker writes: the job holds a copy of its own.
            if (model == nullptr || model->FindDeviceByDeviceGUID(guid) == nullptr)
            {
                continue;
            }
            // Shared ownership because std::function needs a copyable callable. The last job to
            // let go hands the copy back to the model, so the model must outlive the jobs.
            std::shared_ptr<tessel::IAbstractNorvDevice> device(model->CreateDeviceCopy(guid),
                                                                [model](tessel::IAbstractNorvDevice* copy)
                                                                { model->DestroyDeviceCopy(copy); });
            if (device != nullptr)
            {
                jobs.emplace_back([copy, device] { return copy(*device); });
            }
            continue;
        }
        WithObject(m_pDeviceTreeModel, m_eMajorType, guid,
                   [&](auto& object)
                   {
                       // The other kinds are written through the model's own object, so this
                       // pointer is good only as long as the model keeps that object. A GUID that
                       // is not found adds no job.
                       auto* target = &object;
                       jobs.emplace_back([copy, target] { return copy(*target); });
                   });
    }
    return jobs;
}

bool CACSEventConfig::SaveCopyPamaters(const std::vector<std::function<bool()>>& jobs)
{
    return EventPage::RunJobs(jobs);
}

void CACSEventConfig::OnBtnCopy()
{
    if (m_strObjectGUID.empty() || !EventPage::MayConfigureEvents(m_pParent))
    {
        return;
    }
    const KindInfo* info = Kind(m_eMajorType);
    if (info == nullptr)
    {
        return;
    }
    CEventParamCopy dialog(CEventParamCopy::Event_ACS, m_strName, m_pParent, true);
    Vistrel::NorvDeviceNodeParam param;
    param.bDevice = true;
    param.vecDeviceCategory = {int(tessel::Device::ACS_DEVICE)};
    param.bReserved32 = true;
    // Exactly one of these four is set for a door, reader, input or zone, and none for a device,
    // so the dialog offers only targets of the source's kind below the device nodes.
    param.bAlarmInput = m_eMajorType == ACS_ALARM_INPUT;
    param.bDoor = m_eMajorType == ACS_DOOR;
    param.bCardReader = m_eMajorType == ACS_CARD_READER;
    param.bZone = m_eMajorType == ACS_ZONE;
    auto targets = std::make_unique<CCheckedACSDeviceModel>(param);
    // The pattern is anchored at both ends to fit the source's whole GUID: for A1 it does not also
    // match A10. The choices are only remembered here and are carried out by the next OnBtnSave.
    EventPage::ChooseObjectCopies(this, dialog, *targets, info->guidRole,
                                  QStringLiteral("^") + QString::fromUtf8(m_strObjectGUID.c_str()) +
                                      QStringLiteral("$"),
                                  m_struCopyItems, m_vecCopyGUIDs);
}

void CACSEventConfig::OnSetCheckState()
{
    QAbstractItemModel* model = m_ui.m_pTableWidgetACSLinks->model();
    // Setting a check below changes the same model, which would call this slot again from within
    // itself.
    disconnect(model, &QAbstractItemModel::dataChanged, this, &CACSEventConfig::OnSetCheckState);
    QTableWidget* table = m_ui.m_pTableWidgetACSLinks;
    int visible = 0;
    int on = 0;
    for (int row = 0; row < table->rowCount(); ++row)
    {
        if (!table->isRowHidden(row))
        {
            ++visible;
            on += EventPage::RowChecked(table, row) ? 1 : 0;
        }
    }
    // Carries an all-or-nothing state over to rows 3 and 4, hidden or not. With five rows and row
    // 3 hidden, four checks out of four also check row 3, none clears it, and two leave both rows
    // as they are.
    if (on == visible)
    {
        EventPage::SetRowChecked(table, kEmapRow, true);
        EventPage::SetRowChecked(table, kMonitorRow, true);
    }
    else if (on == 0)
    {
        EventPage::SetRowChecked(table, kEmapRow, false);
        EventPage::SetRowChecked(table, kMonitorRow, false);
    }
    // Must be reached on every path, or later changes to the table would go unnoticed.
    connect(model, &QAbstractItemModel::dataChanged, this, &CACSEventConfig::OnSetCheckState);
}

void CACSEventConfig::SetConfigable(bool configable)
{
    // A page without the cameras stays inert.
    configable = configable && m_pDeviceTreeModel != nullptr;
    // Set before the last call of this method, which reads it to enable or disable the settings.
    m_bEditable = configable;
    m_ui.m_pBtnACSCopyto->setEnabled(configable);
    m_ui.m_pBtnACSSave->setEnabled(configable);
    OnACSObjectTableCheckStateChanged();
}

void CACSEventConfig::OnACSObjectTableCheckStateChanged()
{
    EventPage::EnableSettings(FormOf(m_ui), m_bEditable && HasPermission());
}

void CACSEventConfig::SetConfigItem()
{
    // Refreshed here and passed to the camera check in OnBtnSave, so the row's visibility and that
    // check follow the same answer.
    m_bTvWallSupported = EventPage::MonitorWallOffered();
    if (m_ui.m_pTableWidgetACSLinks->rowCount() > 4)
    {
        m_ui.m_pTableWidgetACSLinks->setRowHidden(kMonitorRow, !m_bTvWallSupported);
    }
}

void CACSEventConfig::Update()
{
    if (m_pDeviceTreeModel == nullptr)
    {
        return;
    }
    // The permission is asked again on each update, so a change of rights takes effect without
    // rebuilding the page.
    SetConfigable(m_pDeviceTreeModel->rowCount() > 0 && HasPermission());
    // Loads the current object's stored actions again, which replaces action edits that were not
    // saved.
    ShowACSEventCfg();
}

void CACSEventConfig::Restore()
{
    m_struTriggerAction = m_struTriggerActionSaved;
    m_bTriggerActionFlag = m_bTriggerActionFlagSaved;
    m_mapEventTypes = m_mapEventTypesSaved;
    // The discarded checks go too, or the next save would write them.
    QTableWidget* types = m_ui.m_pTableWidgetACSEventTypes;
    for (int row = 0; row < types->rowCount(); ++row)
    {
        const QTableWidgetItem* cell = types->item(row, 0);
        // An empty cell or a code without a saved state gives end(), and the row is then left as
        // it is.
        const auto saved =
            cell != nullptr ? m_mapEventTypesSaved.find(cell->data(Qt::UserRole).toInt()) : m_mapEventTypesSaved.end();
        if (saved != m_mapEventTypesSaved.end())
        {
            EventPage::SetRowChecked(types, row, saved->second);
        }
    }
    // Pending targets are dropped with the edits, since on their own they would keep IsChanged
    // true.
    m_vecCopyGUIDs.clear();
    ShowACSEventCfg();
}

void CACSEventConfig::Clear()
{
    EventPage::ClearForm(FormOf(m_ui));
}

void CACSEventConfig::ClearLinkage()
{
    EventPage::ClearLinkage(FormOf(m_ui));
}

void CACSEventConfig::OnComboBoxTriggerCameraPressed(const QModelIndex& index)
{
    EventPage::TakeClearRow(m_ui.m_pComboBox_TriggerCamera, index);
}

void CACSEventConfig::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int)
{
    EventPage::ForgetRemovedRow(FormOf(m_ui), m_pEncodeGroupModel, parent, first,
                                [this](const QModelIndex& index)
                                {
                                    int role = -1;
                                    switch (index.data(kNodeTypeRole).toUInt())
                                    {
                                    case 71:
                                        role = 818;
                                        break;
                                    case 82:
                                        role = 849;
                                        break;
                                    case 83:
                                        role = 728;
                                        break;
                                    case 84:
                                        role = 853;
                                        break;
                                    case 90:
                                        role = 715;
                                        break;
                                    default:
                                        break;
                                    }
                                    // Node types without a role give an empty GUID, which the test
                                    // below rejects so that it cannot match an empty current GUID.
                                    const std::string guid =
                                        role >= 0 ? index.data(role).toString().toUtf8().toStdString() : std::string();
                                    if (!guid.empty() && guid == m_strObjectGUID)
                                    {
                                        // The object on display is going away. With the GUID empty
                                        // no save is directed at it, and the next ShowACSEventCfg
                                        // picks up the tree's current row instead.
                                        m_strObjectGUID.clear();
                                    }
                                });
}

void CACSEventConfig::OnACSObjectMiniTypeChanged(int)
{
    if (IsChanged())
    {
        // The object has been removed in the meantime, so there is nothing to save the edits to
        // and the form is just cleared.
        if (m_strObjectGUID.empty())
        {
            Clear();
            RefreshUIByEvent(m_eMajorType);
            return;
        }
        EventPage::SaveOrRestore(this, m_pParent, tr("Information"),
                                 tr("Event config parameters have been modified, do you want to save?"));
    }
    // Reached with or without edits: the form is emptied and filled again from what the object has
    // stored.
    Clear();
    RefreshUIByEvent(m_eMajorType);
}
