/*
 * Runs an editing page for linkage rules of access control hosts, with a two-level tree of hosts
 * and their rules beside the editors for one rule. Selection changes end in OnDevTreeIndexChanged,
 * which offers to save pending edits, reads the device's abilities, then either loads a host's
 * rules as child rows or fills the editors from one rule. m_currentIndex and m_previousIndex carry
 * the selection between calls, and m_loadedLink is the baseline for spotting edits. Observer
 * callbacks turn device reports into signals, whose slots update the rows. Host copies held in
 * m_mapHosts must be unregistered and then returned to the device manager.
 */
#include "ui/EventManagement/EventCardLinkWidget.h"

#include "logical/ACCEventManage/ACSAlarmDataConvert.h"
#include "logical/ACCEventManage/AlarmLinkAbilityConvert.h"
#include "logical/Common/ConvertUtil.h"
#include "logical/InterfaceSet.h"
#include "ui/EventManagement/ACCTreeViewWidget.h"
#include "ui/EventManagement/AlarmLinkSwitchButton.h"
#include "ui/EventManagement/CardReaderLinkCfgWidget.h"
#include "ui/EventManagement/DoorLinkCfgWidget.h"
#include "ui/EventManagement/EventSourceWidget.h"
#include "ui_EventManagement.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/StandardItem.h>
#include <OxelGUIToolkit/StandardItemModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Error.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>
#include <Tamber/StringUtil.h>
#include <Vistrel/INorvDeviceManagerModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QIcon>
#include <QtGui/QIntValidator>
#include <QtGui/QPixmap>
#include <QtWidgets/QTreeView>

#include <algorithm>


namespace ACC
{
namespace
{
// Item data roles of the tree rows. The guid is stored as a std::string inside the QVariant, so it
// has to be read back with value<std::string>(), as GuidOf does.
constexpr int kGuidRole = 1857;
constexpr int kLinkNoRole = 1858;
constexpr int kKindRole = 1859;
// Zero is also what toInt() yields when the role is absent, so a row without kKindRole is handled
// as a host.
constexpr int kHostKind = 0;
constexpr int kRuleKind = 1;
// Compared with eDeviceCategory cast to int; only devices of this category get a host row.
constexpr int kAccessControlCategory = 102;
// Right number put to CheckOtherOperRight; the answer decides whether the page can be edited.
constexpr int kRight = 408;
const char* const kDeviceIcon = ":/Tessel/Icon/Images/Public/Icon/device.png";
const char* const kRuleIcon = ":/Tessel/Icon/Images/Public/Icon/Alarm.png";
const char* const kInfoIcon = ":/OxelGUIToolkit/Dialog/Images/Dialog/Info.png";
const char* const kLoading = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";

// May yield null, so callers test the pointer before they use it.
CPublicClientController* Controller()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

EventCardLinkManager* Links()
{
    return Tamber::CSingleton<EventCardLinkManager>::Instance();
}

// An invalid index gives an empty QVariant and therefore an empty string, which callers treat as
// "no device".
std::string GuidOf(const QModelIndex& index)
{
    return index.data(kGuidRole).value<std::string>();
}

// Drops entries that are exactly ";", so a list made up of separators alone counts as no ability
// at all. The argument is a copy; the caller's list stays as it was.
std::vector<std::string> WithoutSemicolons(std::vector<std::string> keywords)
{
    keywords.erase(std::remove(keywords.begin(), keywords.end(), std::string(";")), keywords.end());
    return keywords;
}

bool Has(const std::vector<std::string>& keywords, const char* keyword)
{
    return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

// Looks a name up in one of two ways. With {(5, "A"), (7, "B")}, number 2 by position gives "B";
// by number, 7 gives "B" and 2 gives an empty string.
std::string NameAt(const tessel::NumberedNames& names, int number, bool byPosition)
{
    if (byPosition)
    {
        // Positions start at 1, so both ends are checked before names[number - 1] is read; 0 or a
        // number past the end gives an empty string.
        return number >= 1 && number <= static_cast<int>(names.size()) ? names[number - 1].second : std::string();
    }
    for (const auto& name : names)
    {
        if (name.first == number)
        {
            return name.second;
        }
    }
    return std::string();
}

// Renumbers the names from 1 in list order and drops their own numbers: {(5, "A"), (7, "B")}
// becomes {1: "A", 2: "B"}.
std::map<int, std::string> ByPosition(const tessel::NumberedNames& names)
{
    std::map<int, std::string> byPosition;
    int position = 1;
    for (const auto& name : names)
    {
        byPosition[position++] = name.second;
    }
    return byPosition;
}
} // namespace

CEventCardLinkWidget::CEventCardLinkWidget(Ui::CEventManagement& form, QWidget* frame)
    : CBaseEventConfig(form, frame), m_pTreeModel(new OxelGUIToolkit::CStandardItemModel(this))
{
    // Qt can only queue a signal between threads if it knows how to copy the argument types, so
    // the event types are registered before any signal that carries them is connected.
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<Vistrel::CNorvDeviceEvent>("Vistrel::CNorvDeviceEvent");
    qRegisterMetaType<Vistrel::CNorvDeviceManagerEvent>("Vistrel::CNorvDeviceManagerEvent");
    m_ui.m_pDoorLinkWidget->SetAlwaysOption(true);
    m_ui.m_pEventSourceCardLink->SetClientLinkOn(false);
    m_pDeviceManager = Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetIAbstractNorvDeviceManager();
    // Without a device manager the constructor ends here: no host model is built, the tree stays
    // empty and no button or tree signal is connected.
    if (m_pDeviceManager == nullptr)
    {
        return;
    }
    m_pDeviceManager->RegisterObserver(this);
    Vistrel::NorvDeviceNodeParam param;
    // Asks the host model for devices of the access control category only; ResetModel still checks
    // the category on each record.
    param.bDevice = true;
    param.vecDeviceCategory = {kAccessControlCategory};
    m_pHostModel = new Vistrel::CINorvDeviceManagerModel(param, m_pDeviceManager, this, nullptr);
    // No row is selected yet, so this call merely locks the page through SetConfigable(false).
    // Init then builds the tree.
    Update();
    Init();

    connect(m_ui.m_pAddBtnCardLink, &QPushButton::clicked, this, &CEventCardLinkWidget::OnAddBtnClicked);
    connect(m_ui.m_pDelBtnCardLink, &QPushButton::clicked, this, &CEventCardLinkWidget::OnDelBtnClicked);
    connect(m_ui.m_pSaveBtnCardLink, &QPushButton::clicked, this, &CEventCardLinkWidget::OnSaveBtnClicked);
    connect(m_ui.m_pDeviceTreeCardLink->GetCurrentTreeView(), &QTreeView::clicked, this,
            &CEventCardLinkWidget::OnDevTreeItemClicked);
    CEventSourceWidget* source = m_ui.m_pEventSourceCardLink;
    connect(source, &CEventSourceWidget::EventLinkageClicked, this, &CEventCardLinkWidget::OnEventLinkageClicked);
    connect(source, &CEventSourceWidget::CardLinkageClicked, this, &CEventCardLinkWidget::OnCardLinkageClicked);
    connect(source, &CEventSourceWidget::MacLinkageCliked, this, &CEventCardLinkWidget::OnMacLinkageClicked);
    // Only the switches that act on other controls are connected. The picture and video switches
    // stand alone and need no slot.
    for (CAlarmLinkSwitchButton* button : {m_ui.m_pHostBeetBtn, m_ui.m_pHostBeetCloseBtn, m_ui.m_pAudioPlayBtn})
    {
        connect(button, &CAlarmLinkSwitchButton::SignalClicked, this, &CEventCardLinkWidget::OnSwitchBtnClicked);
    }
    connect(source, &CEventSourceWidget::SignalSubAbilityCount, this, &CEventCardLinkWidget::OnSubAbilityCount);
    // The widget listens to its own signals. The observer callbacks only emit, and should one run
    // on another thread, Qt's automatic connection queues the slot onto the widget's thread, where
    // the tree may be changed.
    connect(this, &CEventCardLinkWidget::SignalNorvDeviceEvent, this, &CEventCardLinkWidget::OnUpdateNorvDeviceState);
    connect(this, &CEventCardLinkWidget::SignalNorvDeviceManagerEvent, this,
            &CEventCardLinkWidget::OnUpdateNorvDeviceMgrState);
}

// Stops the manager's reports first, then takes the page off each host before its copy is
// destroyed, so that no device keeps a pointer to a deleted observer.
CEventCardLinkWidget::~CEventCardLinkWidget()
{
    if (m_pDeviceManager != nullptr)
    {
        m_pDeviceManager->UnregisterObserver(this);
        for (auto& host : m_mapHosts)
        {
            host.second->UnregisterDeviceObserver(this);
            m_pDeviceManager->DestroyDeviceCopy(host.second);
        }
    }
    m_mapHosts.clear();
}

// Both overloads succeed without reading anything, because the content comes from the tree
// selection rather than from a resource id or key.
bool CEventCardLinkWidget::Load(unsigned int /*resourceID*/)
{
    return true;
}

bool CEventCardLinkWidget::Load(const std::string& /*key*/)
{
    return true;
}

bool CEventCardLinkWidget::CheckInputValid() const
{
    return true;
}

void CEventCardLinkWidget::Clear() {}
void CEventCardLinkWidget::OnCopyto() {}
void CEventCardLinkWidget::GetRemoteParameters() {}
void CEventCardLinkWidget::SaveRemoteParameters() {}

bool CEventCardLinkWidget::SaveDVRRemoteParameters(const ParameterStruct& /*target*/)
{
    return false;
}

void CEventCardLinkWidget::resizeEvent(QResizeEvent* event)
{
    CBaseEventConfig::resizeEvent(event);
}

// The order is add, save, delete: SetButtons(false, true, false) leaves only Save enabled.
void CEventCardLinkWidget::SetButtons(bool add, bool save, bool del)
{
    m_ui.m_pAddBtnCardLink->setEnabled(add);
    m_ui.m_pSaveBtnCardLink->setEnabled(save);
    m_ui.m_pDelBtnCardLink->setEnabled(del);
}

void CEventCardLinkWidget::SetUiText()
{
    m_ui.label_8->setText(tr("Host Buzzer") + tr(":"));
    m_ui.label_9->setText(tr("Capture") + tr(":"));
}

// Fills the model before the tree gets it, so that the rows can be expanded and the empty case
// recognised. It ends with no current row, so the editors wait for a click.
void CEventCardLinkWidget::Init()
{
    SetUiText();
    SetButtons(false, false, false);
    ResetModel();
    CACCTreeViewWidget* tree = m_ui.m_pDeviceTreeCardLink;
    tree->SetModel(m_pTreeModel);
    tree->ExpandAll(m_pTreeModel->invisibleRootItem()->index());
    // With no host to choose there is nothing to add a rule to. SetNotLinkState leaves the Add
    // button alone, hence the separate line.
    if (m_pTreeModel->rowCount() == 0)
    {
        SetNotLinkState();
        m_ui.m_pAddBtnCardLink->setEnabled(false);
    }
    tree->SetTitle(tr("Event Card Linkage"));
    tree->SetCurrentIndex(QModelIndex());
    // Column order matters here and in the next two calls: SetLinkageTargetVisible hides columns 1
    // and 2 by index, depending on the host's abilities.
    m_ui.m_pCardReaderLinkWidget->SetHeaderData({tr("Name"), tr("Open"), tr("Close")});
    m_ui.m_pAlarmOutLinkWidget->SetHeaderData({tr("Name"), tr("Open"), tr("Close")});
    m_ui.m_pAlarmInLinkWidget->SetHeaderData({tr("Name"), tr("Deployment"), tr("Operation")});
    m_ui.m_pHostBeetBtn->SetLabelText({tr("Open"), QString()}, true, true);
    m_ui.m_pHostBeetCloseBtn->SetLabelText({tr("Close"), QString()}, true, true);
    for (CAlarmLinkSwitchButton* button : {m_ui.m_pPhotoSnapBtn, m_ui.m_pVideoBtn, m_ui.m_pAudioPlayBtn})
    {
        button->SetLabelText({tr("Status"), QString()}, true, true);
    }
}

// False means that the controller is absent, the guid is unknown or ToStruct failed; the record
// must not be used then.
bool CEventCardLinkWidget::ReadRecord(const std::string& guid, tessel::AbstractNorvDeviceStruct& record)
{
    CPublicClientController* controller = Controller();
    tessel::IAbstractDevice* device = controller != nullptr ? controller->GetIDeviceByGUID(guid) : nullptr;
    return device != nullptr && device->ToStruct(record);
}

// Takes over a device copy. The map keeps one copy per guid and the page registers with it once,
// on first insertion, so a host does not report twice. If the same pointer comes in again nothing
// happens, since destroying it would free the copy the map still holds. A caller must not use its
// pointer afterwards, as it may have been given back.
void CEventCardLinkWidget::ObserveHost(const std::string& guid, tessel::IAbstractNorvDevice* device)
{
    const auto inserted = m_mapHosts.emplace(guid, device);
    if (inserted.second)
    {
        device->RegisterDeviceObserver(this);
    }
    else if (inserted.first->second != device)
    {
        // Already observed through an earlier copy: this one goes back.
        m_pDeviceManager->DestroyDeviceCopy(device);
    }
}

// A device without any linkage source gets no row, though it may still be observed. Rule rows are
// not added here; they follow when the host is selected.
void CEventCardLinkWidget::AppendHostItem(const tessel::AbstractNorvDeviceStruct& record)
{
    if (WithoutSemicolons(record.stACSLink.vecLinkageSource).empty())
    {
        return;
    }
    auto* item = new OxelGUIToolkit::CStandardItem(QIcon(QString::fromLatin1(kDeviceIcon)),
                                                   OxelGUIToolkit::ConvertToUnicode(record.strDeviceName.c_str()));
    item->setData(QVariant::fromValue(record.strDeviceGUID), kGuidRole);
    item->setData(kHostKind, kKindRole);
    m_pTreeModel->appendRow(item);
}

// Rebuilds the top-level rows from the host model. m_mapHosts is not emptied, so on a repeated
// call ObserveHost keeps the copies it already has and returns the new ones.
void CEventCardLinkWidget::ResetModel()
{
    m_pTreeModel->removeRows(0, m_pTreeModel->rowCount());
    if (m_pHostModel == nullptr)
    {
        return;
    }
    const QList<QStandardItem*> rows = m_pHostModel->FindDeviceModels();
    if (rows.isEmpty())
    {
        return;
    }
    for (QStandardItem* row : rows)
    {
        const std::string guid = row->data(Vistrel::DeviceGUIDRole).toString().toUtf8().toStdString();
        tessel::IAbstractNorvDevice* device = m_pDeviceManager->CreateDeviceCopy(guid);
        if (device == nullptr)
        {
            continue;
        }
        tessel::AbstractNorvDeviceStruct record;
        device->ToStruct(record);
        // This copy never reaches ObserveHost, so it has to be returned here or nobody would
        // release it.
        if (static_cast<int>(record.eDeviceCategory) != kAccessControlCategory)
        {
            m_pDeviceManager->DestroyDeviceCopy(device);
            continue;
        }
        // The record is read before this call because ObserveHost may destroy the copy just made.
        ObserveHost(guid, device);
        // HostItemOf finds rows by this guid, so an empty one is replaced with the guid the host
        // model gave.
        if (record.strDeviceGUID.empty())
        {
            record.strDeviceGUID = guid;
        }
        AppendHostItem(record);
    }
}

// Puts the editors into an empty, locked state. The tree buttons and the play mode list are left
// to the caller, as a selected host still needs them.
void CEventCardLinkWidget::EmptyEditors()
{
    for (CCardReaderLinkCfgWidget* editor :
         {m_ui.m_pCardReaderLinkWidget, m_ui.m_pAlarmOutLinkWidget, m_ui.m_pAlarmInLinkWidget})
    {
        editor->SetNamesAndInitCfg({}, std::string(), std::string());
    }
    m_ui.m_pDoorLinkWidget->SetNamesAndInitCfg({}, std::string(), std::string());
    m_ui.m_pEventSourceCardLink->SetInitLink(ACC::EventCardLinkStruct());
    for (CAlarmLinkSwitchButton* button : {m_ui.m_pHostBeetBtn, m_ui.m_pHostBeetCloseBtn, m_ui.m_pPhotoSnapBtn,
                                           m_ui.m_pVideoBtn, m_ui.m_pAudioPlayBtn})
    {
        button->SetInitOnorOff(false);
    }
    m_ui.m_pAudioPlayIdEdit->setEnabled(false);
    m_ui.m_pLinkTagetWidget->setEnabled(false);
    m_ui.m_pEventSourceCardLink->SetModifyable(false);
}

// State for "nothing selected": beyond the empty editors, Save and Delete go off and the play
// modes are removed. The Add button is not touched, so callers set it themselves.
void CEventCardLinkWidget::SetNotLinkState()
{
    EmptyEditors();
    m_ui.m_pSaveBtnCardLink->setEnabled(false);
    m_ui.m_pDelBtnCardLink->setEnabled(false);
    m_ui.m_pAudioPlayModeCmb->clear();
    m_ui.m_pAudioPlayModeCmb->setEnabled(false);
}

// Rebuilds the play mode list from a comma-separated ability string. "Close,CyclePlay" gives two
// rows with the values 0 and 2, which are later matched with a rule's iAudioPlayMode. Clearing
// first keeps modes of the host shown before out of the list.
void CEventCardLinkWidget::FillAudioModes(const tessel::AbstractNorvDeviceStruct& record)
{
    OxelGUIToolkit::CComboBox* modes = m_ui.m_pAudioPlayModeCmb;
    modes->clear();
    std::vector<std::string> keywords;
    tessel::SplitStdString(keywords, record.stACSLink.strAudioPlayMode, ',');
    for (const std::string& keyword : keywords)
    {
        modes->AddItem(GetAudioPlayModeDesc(keyword), GetAudioPlayModeDesc(keyword), GetAudioPlayModeValue(keyword));
    }
}

// Searches top-level rows only. Rule rows carry the guid of their host as well, but as children
// they are not visited, so the result is a host row or null.
QStandardItem* CEventCardLinkWidget::HostItemOf(const std::string& guid) const
{
    for (int row = 0; row < m_pTreeModel->rowCount(); ++row)
    {
        QStandardItem* item = m_pTreeModel->item(row, 0);
        if (item != nullptr && item->data(kGuidRole).value<std::string>() == guid)
        {
            return item;
        }
    }
    return nullptr;
}

// Selects a row from code. Only the view's clicked signal is connected, and Qt does not emit that
// for a selection made in code, so the handler is called directly.
void CEventCardLinkWidget::ShowItem(const QModelIndex& index)
{
    m_currentIndex = index;
    m_ui.m_pDeviceTreeCardLink->SetCurrentIndex(index);
    OnDevTreeIndexChanged(index);
}

void CEventCardLinkWidget::OnDevTreeItemClicked(const QModelIndex& index)
{
    if (!index.isValid())
    {
        return;
    }
    m_currentIndex = index;
    OnDevTreeIndexChanged(index);
}

// Central handler for a change of row. It settles unsaved edits of the old row first, then loads
// the abilities of the new one and branches on host or rule. Early returns leave m_previousIndex
// as it was; the paths that finish a row set it last, because ClearSubItem and the reload test
// depend on the old value.
void CEventCardLinkWidget::OnDevTreeIndexChanged(const QModelIndex& index)
{
    if (m_pParent == nullptr || m_pParent->parentWidget() == nullptr)
    {
        return;
    }
    CPublicClientController* controller = Controller();
    // The right is asked for on each selection, with the flag that suppresses the controller's own
    // message, and replaces whatever m_bPermission held.
    m_bPermission = controller != nullptr &&
                    controller->CheckOtherOperRight(kRight, m_pParent, Vistrel::NO_PRIVILEGE_TELL);
    SetConfigable(m_bPermission);
    if (m_bPermission)
    {
        // While the surrounding page is hidden nothing is loaded and no question appears; the tree
        // and editors keep their state.
        if (!m_pParent->parentWidget()->isVisible())
        {
            return;
        }
        // An invalid index skips the question, so clearing the selection, for instance after a
        // device is removed, discards edits without asking.
        if (index.isValid() && IsChanged())
        {
            if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), tr("Save new settings?"), m_pParent,
                                                               QPixmap(QString::fromLatin1(kInfoIcon))) == 1)
            {
                // The edits belong to the row being left, so that row is made current again before
                // Save() runs.
                m_currentIndex = m_previousIndex;
                Save();
                // If the switch is refused after saving, the tree goes back to the old row and the
                // new one is not loaded. On a host row, where a new rule is being entered, Save
                // stays available for another try.
                if (!m_bSwitchAllowed)
                {
                    m_ui.m_pDeviceTreeCardLink->SetCurrentIndex(m_previousIndex);
                    if (m_previousIndex.isValid() && m_previousIndex.data(kKindRole).toInt() == kHostKind)
                    {
                        SetButtons(false, true, false);
                    }
                    return;
                }
                m_ui.m_pDeviceTreeCardLink->SetCurrentIndex(index);
            }
            else
            {
                m_bNotAdding = true;
            }
        }
    }

    // From here the new row is loaded. The ability lists are emptied first, so an early return
    // below cannot leave those of the former device behind.
    m_bSwitchAllowed = true;
    m_vecSourceAbility.clear();
    m_vecModeAbility.clear();
    m_vecTargetAbility.clear();
    m_currentIndex = index;
    // No row is selected: the editors, the baseline and the buttons are all reset, and both
    // indexes end up invalid.
    if (!m_currentIndex.isValid())
    {
        SetNotLinkState();
        m_loadedLink = ACC::EventCardLinkStruct();
        m_ui.m_pAddBtnCardLink->setEnabled(false);
        m_previousIndex = m_currentIndex;
        return;
    }
    const std::string guid = GuidOf(m_currentIndex);
    if (guid.empty() || controller == nullptr)
    {
        return;
    }
    tessel::IAbstractDevice* device = controller->GetIDeviceByGUID(guid);
    if (device == nullptr)
    {
        return;
    }
    tessel::AbstractNorvDeviceStruct record;
    device->ToStruct(record);
    m_vecSourceAbility = record.stACSLink.vecLinkageSource;
    m_vecModeAbility = record.stACSLink.vecLinkageMode;
    m_vecTargetAbility = record.stACSLink.vecLinkageTarget;
    m_iAudioIdMin = record.stACSLink.iAudioIdMin;
    m_iAudioIdMax = record.stACSLink.iAudioIdMax;
    // One door editor serves all hosts, so its header mode is chosen again on each selection.
    if (record.stACSLink.bLadderDoor)
    {
        m_ui.m_pDoorLinkWidget->SetLadderHeader();
    }
    else
    {
        m_ui.m_pDoorLinkWidget->SetAlwaysOption(true);
    }
    // The separators go before the emptiness test and before the list is used to build the ability
    // maps.
    m_vecSourceAbility = WithoutSemicolons(m_vecSourceAbility);
    if (m_vecSourceAbility.empty())
    {
        SetButtons(true, false, false);
        return;
    }

    const int kind = m_currentIndex.data(kKindRole).toInt();
    // Host row: the editors are emptied for a new rule, and the host's rules are fetched if its
    // child rows are not already there.
    if (kind == kHostKind)
    {
        EmptyEditors();
        m_ui.m_pAudioPlayIdEdit->clear();
        m_ui.m_pAudioPlayModeCmb->setEnabled(false);
        m_ui.m_pAudioPlayModeCmb->setCurrentIndex(0);
        if (m_bPermission && !m_vecSourceAbility.empty())
        {
            SetButtons(true, false, false);
        }
        else
        {
            SetButtons(false, false, false);
        }
        m_loadedLink = ACC::EventCardLinkStruct();
        QStandardItem* hostItem = m_pTreeModel->itemFromIndex(m_currentIndex);
        // SearchEventCardLink takes no argument and reads the host from m_strHostGuid, so this
        // must be set before the search is started.
        m_strHostGuid = hostItem != nullptr ? GuidOf(m_currentIndex) : std::string();
        if (m_strHostGuid.empty())
        {
            return;
        }
        if (static_cast<int>(record.eDeviceCategory) != kAccessControlCategory)
        {
            m_previousIndex = m_currentIndex;
            return;
        }
        SetLinkageTargetVisible(record.stACSLink.vecLinkageTarget);
        m_ui.m_pEventSourceCardLink->SetModeAbility(record.stACSLink.vecLinkageMode);
        FillAudioModes(record);
        // A host shows no rule: its baseline is what the editors show, the play mode its list starts with too, so
        // leaving it untouched is no change.
        m_loadedLink.iAudioPlayMode = m_ui.m_pAudioPlayModeCmb->currentData(Qt::UserRole).toInt();
        // The child rows are still present if the same host is selected again or the user moves up
        // from one of its own rules, so no new search is made. Going from host A, or a rule of A,
        // to host B removes A's rows and searches B.
        const bool sameItem = m_currentIndex == m_previousIndex;
        const bool fromOwnRule = m_previousIndex.isValid() && m_previousIndex.parent() == m_currentIndex;
        if (!sameItem && !fromOwnRule)
        {
            // Works from m_previousIndex and must therefore run before that is moved to the new
            // row.
            ClearSubItem();
            // Runs the search behind a progress display. The lines below read its results from the
            // link manager at once, so they depend on the search being over when Run returns.
            OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
                this, &CEventCardLinkWidget::SearchEventCardLink, m_pParent, QString::fromLatin1(kLoading),
                tr("Processing..."));
            // The row is looked up again by guid instead of reusing the pointer from before the
            // search, as it may have been removed in the meantime; null then skips the fill.
            hostItem = HostItemOf(m_strHostGuid);
            if (hostItem != nullptr)
            {
                std::vector<ACC::EventCardLinkStruct> links;
                Links()->GetCurHostLinks(links);
                // Emptied before filling so that no rule appears twice.
                hostItem->removeRows(0, hostItem->rowCount());
                for (const ACC::EventCardLinkStruct& link : links)
                {
                    auto* item = new OxelGUIToolkit::CStandardItem(QIcon(QString::fromLatin1(kRuleIcon)),
                                                                   MakeLinkName(link));
                    // The host guid and the link number together are the key with which
                    // FinkLinkByLinkId finds the rule again.
                    item->setData(QVariant::fromValue(link.strHostGuid), kGuidRole);
                    item->setData(link.iLinkNo, kLinkNoRole);
                    item->setData(kRuleKind, kKindRole);
                    hostItem->appendRow(item);
                }
                m_ui.m_pDeviceTreeCardLink->GetCurrentTreeView()->expandAll();
                m_currentIndex = hostItem->index();
            }
        }
        m_previousIndex = m_currentIndex;
        return;
    }
    if (kind != kRuleKind)
    {
        m_previousIndex = m_currentIndex;
        return;
    }

    std::map<int, QString> maps[4];
    // The four maps are filled from the source abilities and passed on in the same order. They
    // share one type, so the compiler would not notice a swap.
    CAlarmLinkAbilityConvert::GetAbilityMaps(maps[0], maps[1], maps[2], maps[3], m_vecSourceAbility);
    m_ui.m_pEventSourceCardLink->SetLinkageAbility(maps[0], maps[1], maps[2], maps[3]);
    FillAudioModes(record);
    // Refreshes the name maps of this device; the editors below take their rows from them, so this
    // comes before any of them is filled.
    SetDeviceInfo(m_mapAlarmIns, m_mapCaseAlarmIns, m_mapDoors, m_mapCardReaders, m_mapAlarmOuts, device);
    // A missing role also reads as 0, so 0 stands for "no rule" and ends the load.
    const int number = m_currentIndex.data(kLinkNoRole).toInt();
    if (number == 0)
    {
        return;
    }
    ACC::EventCardLinkStruct link;
    if (Links()->FinkLinkByLinkId(guid, static_cast<unsigned int>(number), link))
    {
        CEventSourceWidget* source = m_ui.m_pEventSourceCardLink;
        // The argument order differs from SetDeviceInfo: readers come first here and alarm outputs
        // are not passed. All maps have the same type, so a mix-up would compile.
        source->SetSubDevName(m_mapCardReaders, m_mapAlarmIns, m_mapCaseAlarmIns, m_mapDoors);
        source->SetInitLink(link);
        m_ui.m_pHostBeetBtn->SetInitOnorOff(link.bMainDevBuzzerOn);
        m_ui.m_pHostBeetCloseBtn->SetInitOnorOff(link.bMainDevBuzzerOff);
        m_ui.m_pPhotoSnapBtn->SetInitOnorOff(link.bCapturePic);
        m_ui.m_pVideoBtn->SetInitOnorOff(link.bRecordVideo);
        // Whether audio is on follows from the audio ID alone: ID 5 shows "5" and enables both
        // fields, ID 0 shows an empty, disabled field. The flag is stored in the link, so the
        // baseline below carries it too.
        link.bAudioPlayOn = link.iAudioID != 0;
        m_ui.m_pAudioPlayIdEdit->setText(link.bAudioPlayOn ? QString::number(link.iAudioID) : QString());
        m_ui.m_pAudioPlayIdEdit->setEnabled(link.bAudioPlayOn);
        m_ui.m_pAudioPlayModeCmb->setEnabled(link.bAudioPlayOn);
        m_ui.m_pAudioPlayBtn->SetInitOnorOff(link.bAudioPlayOn);
        // Needs the list FillAudioModes built above. A mode the host does not list gives -1, which
        // leaves the box without a selection.
        m_ui.m_pAudioPlayModeCmb->setCurrentIndex(
            m_ui.m_pAudioPlayModeCmb->findData(link.iAudioPlayMode, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
        m_ui.m_pCardReaderLinkWidget->SetNamesAndInitCfg(m_mapCardReaders, link.strReaderBuzzersOn,
                                                         link.strReaderBuzzersOff);
        m_ui.m_pAlarmOutLinkWidget->SetNamesAndInitCfg(m_mapAlarmOuts, link.strAlarmOutsOn, link.strAlarmOutsOff);
        m_ui.m_pAlarmInLinkWidget->SetNamesAndInitCfg(m_mapAlarmIns, link.strAlarmInsOn, link.strAlarmInsOff);
        m_ui.m_pDoorLinkWidget->SetNamesAndInitCfg(m_mapDoors, link.strDoorsOpen, link.strDoorsClose,
                                                   link.strDoorsRemainOpen, link.strDoorsRemainClosed);
        source->SetModifyable(m_bPermission);
        // The baseline becomes the rule as shown, with the audio flag derived above, so that an
        // untouched rule does not count as edited.
        m_loadedLink = link;
    }
    SetButtons(false, m_bPermission, m_bPermission);
    m_ui.m_pLinkTagetWidget->setEnabled(m_bPermission);
    SetLinkageTargetVisible(m_vecTargetAbility);
    m_previousIndex = m_currentIndex;
}

// Removes the rule rows of the host shown last, whether the previous row is the host itself or one
// of its rules. In the second case the previous row goes as well, so the caller must give
// m_previousIndex a new value afterwards.
void CEventCardLinkWidget::ClearSubItem()
{
    if (!m_previousIndex.isValid())
    {
        return;
    }
    QStandardItem* previous = m_pTreeModel->itemFromIndex(m_previousIndex);
    if (previous == nullptr)
    {
        return;
    }
    if (previous->rowCount() > 0)
    {
        previous->removeRows(0, previous->rowCount());
    }
    else if (previous->parent() != nullptr && previous->parent()->rowCount() > 0)
    {
        previous->parent()->removeRows(0, previous->parent()->rowCount());
    }
}

// Runs under the wait display and touches no widgets. It returns nothing; the rules found stay in
// the link manager, from where GetCurHostLinks reads them.
void CEventCardLinkWidget::SearchEventCardLink()
{
    tessel::AbstractNorvDeviceStruct record;
    if (!ReadRecord(m_strHostGuid, record))
    {
        return;
    }
    Links()->FinkLinkByHostId(m_strHostGuid, record.stACSLink.iMaxLinkCount);
}

// Builds the row text from parts joined with "_". For a door event the parts are "Event Linkage",
// the alarm name and the door name. The element name needs a known host; without one the text ends
// earlier. An unknown mode gives an empty string.
QString CEventCardLinkWidget::MakeLinkName(const ACC::EventCardLinkStruct& link)
{
    CPublicClientController* controller = Controller();
    const bool known = controller != nullptr && controller->GetIDeviceByGUID(link.strHostGuid) != nullptr &&
                       m_pDeviceManager != nullptr;
    const QString separator = QStringLiteral("_");
    tessel::NumberedNames names;
    switch (link.iMode)
    {
    case 0:
    {
        QString text = tr("Event Linkage") + separator +
                       Tamber::CSingleton<CACSAlarmDataConvert>::Instance()->GetAlarmName(link.iMainType,
                                                                                          link.iSubType);
        if (!known)
        {
            return text;
        }
        std::string element;
        bool named = true;
        // Main and sub type decide which name list the source ID refers to. For sub types 0 to 3
        // the ID is a position, so ID 2 takes the second name; in the other branches it is matched
        // with the number stored beside the name.
        if (link.iMainType == 1 && link.iSubType >= 0 && link.iSubType <= 3)
        {
            m_pDeviceManager->GetACSAlarmInputNames(names, link.strHostGuid);
            element = NameAt(names, link.iEventSourceID, true);
        }
        else if (link.iMainType == 1 && (link.iSubType == 4 || link.iSubType == 5))
        {
            m_pDeviceManager->GetACSCaseAlarmInputNames(names, link.strHostGuid);
            element = NameAt(names, link.iEventSourceID, false);
        }
        else if (link.iMainType == 2)
        {
            m_pDeviceManager->GetACSDoorNames(names, link.strHostGuid);
            element = NameAt(names, link.iEventSourceID, false);
        }
        else if (link.iMainType == 3)
        {
            m_pDeviceManager->GetACSCardReaderNames(names, link.strHostGuid);
            element = NameAt(names, link.iEventSourceID, false);
        }
        else
        {
            named = false;
        }
        // named separates event types that have no element from an element whose name was not
        // found. In the second case the text still ends with the separator.
        return named ? text + separator + OxelGUIToolkit::ConvertToUnicode(element.c_str()) : text;
    }
    case 1:
    {
        QString text = tr("Card Linkage") + separator + QString::fromUtf8(link.strCardNo.c_str());
        if (known)
        {
            m_pDeviceManager->GetACSCardReaderNames(names, link.strHostGuid);
            text += separator +
                    OxelGUIToolkit::ConvertToUnicode(NameAt(names, link.iEventSourceID, false).c_str());
        }
        return text;
    }
    case 2:
        return tr("Mac Linkage") + separator + QString::fromUtf8(link.strMac.c_str());
    default:
        return QString();
    }
}

// Refills the caller's maps, keyed from 1. If the device or the manager is null, they keep their
// former content.
void CEventCardLinkWidget::SetDeviceInfo(std::map<int, std::string>& alarmIns,
                                         std::map<int, std::string>& caseAlarmIns, std::map<int, std::string>& doors,
                                         std::map<int, std::string>& cardReaders,
                                         std::map<int, std::string>& alarmOuts, tessel::IAbstractDevice* device)
{
    if (device == nullptr || m_pDeviceManager == nullptr)
    {
        return;
    }
    tessel::AbstractNorvDeviceStruct record;
    device->ToStruct(record);
    const std::string& guid = record.strDeviceGUID;
    tessel::NumberedNames names;
    m_pDeviceManager->GetACSAlarmInputNames(names, guid);
    alarmIns = ByPosition(names);
    m_pDeviceManager->GetACSCaseAlarmInputNames(names, guid);
    caseAlarmIns = ByPosition(names);
    m_pDeviceManager->GetACSDoorNames(names, guid);
    doors = ByPosition(names);
    m_pDeviceManager->GetACSCardReaderNames(names, guid);
    cardReaders = ByPosition(names);
    // The loop only adds entries, so outputs of a device with a higher count would remain without
    // this. A count of 2 gives "Alarm Output 1" and "Alarm Output 2"; these labels are made here,
    // not read from the device.
    alarmOuts.clear();
    for (int number = 1; number <= record.stDetail.iAlarmOutputCount; ++number)
    {
        alarmOuts[number] = OxelGUIToolkit::ConvertFromUnicode(tr("Alarm Output") + QStringLiteral(" ") +
                                                               QString::number(number));
    }
}

// Enables a tab if at least one of its keywords is listed, then shows or hides the parts inside
// it. With {"deviceBuzzer", "readerStopBuzzer"} the buzzer tab is on, the open switch and reader
// column 2 are visible, the close switch and reader column 1 are hidden. A disabled tab keeps the
// inner visibility it had.
void CEventCardLinkWidget::SetLinkageTargetVisible(const std::vector<std::string>& targets)
{
    const bool buzzer = Has(targets, "deviceBuzzer") || Has(targets, "mainDevStopBuzzer") ||
                        Has(targets, "readerBuzzer") || Has(targets, "readerStopBuzzer");
    m_ui.m_pTabWidgetBuzzer->setEnabled(buzzer);
    if (buzzer)
    {
        m_ui.m_pHostBeetBtn->setVisible(Has(targets, "deviceBuzzer"));
        m_ui.m_pHostBeetCloseBtn->setVisible(Has(targets, "mainDevStopBuzzer"));
        m_ui.m_pCardReaderLinkWidget->setColumnHidden(1, !Has(targets, "readerBuzzer"));
        m_ui.m_pCardReaderLinkWidget->setColumnHidden(2, !Has(targets, "readerStopBuzzer"));
    }
    const bool video = Has(targets, "capture") || Has(targets, "recordVideo");
    m_ui.m_pTabWidgetVideo->setEnabled(video);
    if (video)
    {
        m_ui.captureWidget->setVisible(Has(targets, "capture"));
        m_ui.videoWidget->setVisible(Has(targets, "recordVideo"));
    }
    const bool alarmOut = Has(targets, "alarmOut") || Has(targets, "alarmOutClose");
    m_ui.m_pTabWidgetAlarmOut->setEnabled(alarmOut);
    if (alarmOut)
    {
        m_ui.m_pAlarmOutLinkWidget->setColumnHidden(1, !Has(targets, "alarmOut"));
        m_ui.m_pAlarmOutLinkWidget->setColumnHidden(2, !Has(targets, "alarmOutClose"));
    }
    const bool alarmIn = Has(targets, "alarmInSetup") || Has(targets, "alarmInClose");
    m_ui.m_pTabWidgetAlarmIn->setEnabled(alarmIn);
    if (alarmIn)
    {
        m_ui.m_pAlarmInLinkWidget->setColumnHidden(1, !Has(targets, "alarmInSetup"));
        m_ui.m_pAlarmInLinkWidget->setColumnHidden(2, !Has(targets, "alarmInClose"));
    }
    const bool door = Has(targets, "door");
    m_ui.m_pTabWidgetDoor->setEnabled(door);
    if (door)
    {
        m_ui.doorWidget->setVisible(true);
    }
    const bool audio = Has(targets, "audioPlay");
    m_ui.m_pTabWidgetAudio->setEnabled(audio);
    if (audio)
    {
        m_ui.audioWidget->setVisible(true);
        m_ui.audioCfgWidget->setVisible(true);
    }
}

void CEventCardLinkWidget::SetLinkageModeVisible(const std::vector<std::string>& /*modes*/) {}

QString CEventCardLinkWidget::GetAudioPlayModeDesc(const std::string& keyword) const
{
    if (keyword == "Close")
    {
        return tr("Close");
    }
    if (keyword == "SinglePlay")
    {
        return tr("Single Play");
    }
    if (keyword == "CyclePlay")
    {
        return tr("Cycle Play");
    }
    return tr("Unknown");
}

// Value stored with each play mode entry and compared with iAudioPlayMode. "Close" and any unknown
// keyword both map to 0.
int CEventCardLinkWidget::GetAudioPlayModeValue(const std::string& keyword) const
{
    if (keyword == "SinglePlay")
    {
        return 1;
    }
    if (keyword == "CyclePlay")
    {
        return 2;
    }
    return 0;
}

// Reacts to a changed data role of a device. Role 715 only renames the host row; 727, 853 and 855
// concern names used inside rule texts, so they continue to RefreshItem once the device and the
// matching part are found. Other roles are ignored.
void CEventCardLinkWidget::OnDevDataChanged(const std::string& id, Vistrel::CUiDataRole role)
{
    if (id.empty() || m_pHostModel == nullptr)
    {
        return;
    }
    tessel::IAbstractDevice* device = m_pHostModel->FindDeviceByDeviceGUID(id);
    switch (static_cast<int>(role))
    {
    case 715:
    {
        if (device == nullptr)
        {
            TLOG_WARN("ACC", "[%s:] Find device faild", Q_FUNC_INFO);
            return;
        }
        tessel::AbstractNorvDeviceStruct record;
        device->ToStruct(record);
        if (QStandardItem* item = HostItemOf(id))
        {
            item->setText(OxelGUIToolkit::ConvertToUnicode(record.strDeviceName.c_str()));
        }
        return;
    }
    case 727:
        if (device == nullptr || m_pHostModel->GetAlarmInputByGUID(id) == nullptr)
        {
            TLOG_WARN("ACC", "[%s:] Find device and alarmInput faild", Q_FUNC_INFO);
            return;
        }
        break;
    case 853:
        if (device == nullptr || m_pHostModel->GetCardReader(id) == nullptr)
        {
            TLOG_WARN("ACC", "[%s:] Find device and cardreader faild", Q_FUNC_INFO);
            return;
        }
        break;
    case 855:
        if (device == nullptr || m_pHostModel->GetDoor(id) == nullptr)
        {
            TLOG_WARN("ACC", "[%s:] Find device and Door faild", Q_FUNC_INFO);
            return;
        }
        break;
    default:
        return;
    }
    RefreshItem(id);
}

// Recomputes the texts of the host's rule rows, since these contain names of inputs, doors and
// readers. A rule that the link manager no longer finds keeps its old text.
void CEventCardLinkWidget::RefreshItem(const std::string& guid)
{
    for (int row = 0; row < m_pTreeModel->rowCount(); ++row)
    {
        QStandardItem* host = m_pTreeModel->item(row, 0);
        if (host == nullptr || host->data(kGuidRole).value<std::string>() != guid)
        {
            continue;
        }
        for (int child = 0; child < host->rowCount(); ++child)
        {
            QStandardItem* rule = host->child(child, 0);
            ACC::EventCardLinkStruct link;
            if (Links()->FinkLinkByLinkId(rule->data(kGuidRole).value<std::string>(),
                                          static_cast<unsigned int>(rule->data(kLinkNoRole).toInt()), link))
            {
                rule->setText(MakeLinkName(link));
            }
        }
    }
    // Rule rows hold the host's guid, so this matches whether the host or one of its rules is
    // selected. The reload takes the normal path and may therefore ask about unsaved edits.
    if (GuidOf(m_currentIndex) == guid)
    {
        const QModelIndex saved = m_currentIndex;
        m_currentIndex = QModelIndex();
        m_ui.m_pDeviceTreeCardLink->SetCurrentIndex(saved);
        OnDevTreeIndexChanged(saved);
    }
}

void CEventCardLinkWidget::SetPermissionFlag(bool permission)
{
    m_bPermission = permission;
    if (!permission)
    {
        SetButtons(false, false, false);
        m_ui.m_pLinkTagetWidget->setEnabled(false);
    }
    // Reloads the row, which asks the controller for the right again and sets the buttons to suit
    // the kind of row.
    OnDevTreeIndexChanged(m_currentIndex);
}

// Also serves the card and MAC modes, since the door editor is available in all three. Without the
// right the editor stays as it is.
void CEventCardLinkWidget::OnEventLinkageClicked()
{
    if (m_bPermission)
    {
        m_ui.m_pDoorLinkWidget->setEnabled(true);
    }
    repaint(QRect(QPoint(0, 0), m_ui.m_pDoorLinkWidget->size()));
}

void CEventCardLinkWidget::OnCardLinkageClicked()
{
    OnEventLinkageClicked();
}

void CEventCardLinkWidget::OnMacLinkageClicked()
{
    OnEventLinkageClicked();
}

// With no sub ability left to choose there is no source a rule could be saved for, so Save goes
// off even if the user has the right.
void CEventCardLinkWidget::OnSubAbilityCount(int count)
{
    m_ui.m_pSaveBtnCardLink->setEnabled(count > 0 && m_bPermission);
}

QModelIndex CEventCardLinkWidget::GetCurrengIndex() const
{
    return m_currentIndex;
}

bool CEventCardLinkWidget::CheckValid() const
{
    return m_currentIndex.isValid();
}

// The result of Save() is not used, so after a failure the edits remain on screen. OnBtnSave
// reloads the row instead.
void CEventCardLinkWidget::OnSaveBtnClicked()
{
    Save();
}

// ---- Page operations and device reports

void CEventCardLinkWidget::Update()
{
    // Without a selected row the page is only locked; otherwise the row is loaded again from the
    // device and the link manager.
    if (!m_currentIndex.isValid())
    {
        SetConfigable(false);
        return;
    }
    OnDevTreeIndexChanged(m_currentIndex);
}

// Reloads the current row. m_editedLink becomes the baseline first, because OnDevTreeIndexChanged
// puts up the save question whenever IsChanged() still reports a difference.
void CEventCardLinkWidget::Restore()
{
    m_bNotAdding = true;
    GetNewLink();
    m_loadedLink = m_editedLink;
    OnDevTreeIndexChanged(m_currentIndex);
}

// Switches the whole page at once. OnDevTreeIndexChanged calls it first and then narrows the
// buttons to what the selected row allows, so that order has to stay.
void CEventCardLinkWidget::SetConfigable(bool configable)
{
    m_bConfigable = configable;
    SetButtons(configable, configable, configable);
    m_ui.m_pEventSourceCardLink->setEnabled(configable);
    m_ui.m_pLinkTagetWidget->setEnabled(configable);
}

void CEventCardLinkWidget::OnBtnSave()
{
    if (!Save())
    {
        Restore();
    }
}

// Only wraps the report and emits it. The tree and m_mapHosts are changed in the connected slot,
// not in the callback; the device callback below works the same way.
void CEventCardLinkWidget::UpdateAbstractNorvDeviceManagerState(
    const tessel::IAbstractNorvDeviceManagerObserver::Param& param)
{
    emit SignalNorvDeviceManagerEvent(Vistrel::CNorvDeviceManagerEvent(param));
}

void CEventCardLinkWidget::UpdateAbstractNorvDeviceState(const tessel::IAbstractNorvDeviceObserver::Param& param)
{
    emit SignalNorvDeviceEvent(Vistrel::CNorvDeviceEvent(param));
}

void CEventCardLinkWidget::OnUpdateNorvDeviceMgrState(const Vistrel::CNorvDeviceManagerEvent& event)
{
    const std::string& guid = event.GetDeviceGUID();
    if (guid.empty() || m_pDeviceManager == nullptr)
    {
        return;
    }
    // An added device is merely observed here, whatever its category. Its row comes later, when
    // OnUpdateNorvDeviceState receives type 1 and can check the record.
    if (event.GetType() == tessel::IAbstractNorvDeviceManagerObserver::DEVICE_ADDED)
    {
        if (tessel::IAbstractNorvDevice* device = m_pDeviceManager->CreateDeviceCopy(guid))
        {
            ObserveHost(guid, device);
        }
        return;
    }
    if (event.GetType() != tessel::IAbstractNorvDeviceManagerObserver::DEVICE_REMOVED)
    {
        return;
    }
    // A device the page does not observe is none of its business, even with a row.
    const auto found = m_mapHosts.find(guid);
    if (found == m_mapHosts.end())
    {
        return;
    }
    // Unregister, destroy, erase: the iterator supplies the pointer for the first two steps, so
    // the entry goes last.
    if (found->second != nullptr)
    {
        found->second->UnregisterDeviceObserver(this);
        m_pDeviceManager->DestroyDeviceCopy(found->second);
    }
    m_mapHosts.erase(found);
    if (QStandardItem* host = HostItemOf(guid))
    {
        m_bNotAdding = true;
        // Uses m_previousIndex while that still points into the tree, so it precedes both the row
        // removal and the index reset. It deletes child rows only, which leaves the host pointer
        // valid.
        ClearSubItem();
        m_pTreeModel->removeRow(host->row());
    }
    // Removing row 1 moves row 2 into its place, so a kept index could name another host. Both are
    // dropped, and the call below then empties the editors without a save question.
    m_currentIndex = QModelIndex();
    m_previousIndex = QModelIndex();
    m_ui.m_pDeviceTreeCardLink->SetCurrentIndex(m_currentIndex);
    OnDevTreeIndexChanged(m_currentIndex);
}

void CEventCardLinkWidget::OnUpdateNorvDeviceState(const Vistrel::CNorvDeviceEvent& event)
{
    const std::string& guid = event.GetDeviceGUID();
    CPublicClientController* controller = Controller();
    if (guid.empty() || controller == nullptr || m_pDeviceManager == nullptr)
    {
        return;
    }
    tessel::IAbstractDevice* device = controller->GetIDeviceByGUID(guid);
    tessel::AbstractNorvDeviceStruct record;
    if (device != nullptr)
    {
        device->ToStruct(record);
    }
    // A device of another category gets no row. On type 1 the copy that was observed when the
    // device was added is released here, since only now is the category known.
    if (device != nullptr && static_cast<int>(record.eDeviceCategory) != kAccessControlCategory)
    {
        const auto found = event.GetType() == 1 ? m_mapHosts.find(guid) : m_mapHosts.end();
        if (found != m_mapHosts.end())
        {
            found->second->UnregisterDeviceObserver(this);
            m_pDeviceManager->DestroyDeviceCopy(found->second);
            m_mapHosts.erase(found);
        }
        return;
    }
    // The lookup first keeps a repeated report from adding a second row for the same host.
    if (event.GetType() == 1)
    {
        if (HostItemOf(guid) == nullptr && device != nullptr)
        {
            if (record.strDeviceGUID.empty())
            {
                record.strDeviceGUID = guid;
            }
            AppendHostItem(record);
        }
    }
    else if (event.GetType() == 8)
    {
        // The new name comes from the event text, so this works even when the controller returned
        // no device.
        if (QStandardItem* host = HostItemOf(guid))
        {
            host->setText(OxelGUIToolkit::ConvertToUnicode(event.GetText().c_str()));
        }
    }
}

// Keeps dependent controls in step with the clicked switch. Switching one buzzer action on turns
// the opposite one off; switching it off leaves the other alone, so both can be off.
void CEventCardLinkWidget::OnSwitchBtnClicked()
{
    auto* sender = qobject_cast<CAlarmLinkSwitchButton*>(QObject::sender());
    if (sender == nullptr)
    {
        return;
    }
    if (sender->GetOnorOff())
    {
        if (sender == m_ui.m_pHostBeetBtn)
        {
            m_ui.m_pHostBeetCloseBtn->SetInitOnorOff(false);
        }
        else if (sender == m_ui.m_pHostBeetCloseBtn)
        {
            m_ui.m_pHostBeetBtn->SetInitOnorOff(false);
        }
        else if (sender == m_ui.m_pAudioPlayBtn)
        {
            m_ui.m_pAudioPlayIdEdit->setEnabled(true);
            m_ui.m_pAudioPlayModeCmb->setEnabled(true);
        }
    }
    else if (sender == m_ui.m_pAudioPlayBtn)
    {
        // Switching audio off also clears the ID and returns the mode to its first entry, so no
        // leftover value remains in the disabled fields.
        m_ui.m_pAudioPlayIdEdit->setEnabled(false);
        m_ui.m_pAudioPlayIdEdit->clear();
        m_ui.m_pAudioPlayModeCmb->setEnabled(false);
        m_ui.m_pAudioPlayModeCmb->setCurrentIndex(0);
    }
}
} // namespace ACC
