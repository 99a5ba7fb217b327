/*
 * Runs the page that links an event or a card at a source host to the doors and alarm outputs of a
 * target host. A step in the rule list goes through OnEventListIndexChanged, which settles pending
 * edits of the old rule before it loads the new one. m_curLink is the rule shown, m_savedTarget
 * its lists as stored and m_editTarget the lists read from the editors; a difference between the
 * last two is an unsaved edit. An enabled target host box marks a rule being added. Device reports
 * are turned into signals, whose slots update hosts, rules and observed device copies.
 */
#include "ui/EventManagement/CrossDeviceEventWidget.h"

#include "logical/ACCEventManage/ACSAlarmDataConvert.h"
#include "logical/ACCEventManage/CrossDeviceLinkCfgManager.h"
#include "logical/Common/ConvertUtil.h"
#include "logical/InterfaceSet.h"
#include "ui/EventManagement/ACCTreeViewWidget.h"
#include "ui/EventManagement/AlarmOutLinkCfgWidget.h"
#include "ui/EventManagement/DoorLinkCfgWidget.h"
#include "ui/EventManagement/EventSourceWidget.h"
#include "ui_EventManagement.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <OxelGUIToolkit/ComboBox.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/StandardItem.h>
#include <OxelGUIToolkit/StandardItemModel.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/GuidUtil.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QTreeView>

#include <algorithm>

namespace ACC
{
namespace
{
// Host rows carry their GUID as a QString under this role, while rule rows carry their id as a
// std::string under the next one, so the two are read back in different ways.
constexpr int kHostGuidRole = 715;
constexpr int kLinkIdRole = 1858;
constexpr int kRight = 408;
// The first limit is tested for the whole store before adding starts, the second in OnBtnSave, for
// the source host and the target host separately.
constexpr int kMaxLinks = 200;
constexpr int kMaxLinksPerHost = 50;
const char* const kHostIcon = ":/Tessel/Tree/Images/Public/Control/Tree/AcsDevice.png";
const char* const kRuleIcon = ":/Tessel/Icon/Images/Public/Icon/Alarm.png";
const char* const kInfoIcon = ":/AccessControl/Icon/Images/AccessControl/Icon/Info.png";

CPublicClientController* Controller()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

TESSEL::CCrossDeviceLinkCfgManager* Store()
{
    return Tamber::CSingleton<TESSEL::CCrossDeviceLinkCfgManager>::Instance();
}

// Rules hold number lists as vectors, the editors take and return them as comma-separated text;
// Join and Split convert between the two.
std::string Join(const std::vector<int>& numbers)
{
    std::string text;
    tessel::JoinIntVector(text, numbers, ',');
    return text;
}

std::vector<int> Split(const std::string& text)
{
    std::vector<int> numbers;
    tessel::SplitIntVector(numbers, text, ',');
    return numbers;
}

// The comparison depends on order, so {1, 2} and {2, 1} count as different. The target host is
// left out, since its box is disabled while a stored rule is edited.
bool SameLists(const TESSEL::CrossDeviceLinkCfgTargetStruct& a, const TESSEL::CrossDeviceLinkCfgTargetStruct& b)
{
    return a.LinkAlarmOut == b.LinkAlarmOut && a.LinkDoorOpen == b.LinkDoorOpen && a.LinkDoorClose == b.LinkDoorClose &&
           a.LinkDoorOpenAlways == b.LinkDoorOpenAlways && a.LinkDoorCloseAlways == b.LinkDoorCloseAlways;
}

// Copies the five lists and leaves the target host of the destination as it is.
void CopyLists(TESSEL::CrossDeviceLinkCfgTargetStruct& to, const TESSEL::CrossDeviceLinkCfgTargetStruct& from)
{
    to.LinkAlarmOut = from.LinkAlarmOut;
    to.LinkDoorOpen = from.LinkDoorOpen;
    to.LinkDoorClose = from.LinkDoorClose;
    to.LinkDoorOpenAlways = from.LinkDoorOpenAlways;
    to.LinkDoorCloseAlways = from.LinkDoorCloseAlways;
}

// Door actions belong to event rules of the device and its alarm inputs only.
bool TakesDoors(const TESSEL::CrossDeviceLinkCfgSourceStruct& source)
{
    // For other sources the door editor is not read and the rule's door lists end up empty. Main
    // type 2 or 3, or a card rule with mode 1, therefore links alarm outputs alone.
    return source.iProMode == 0 && (source.iMainType == 0 || source.iMainType == 1);
}

std::vector<std::string> WithoutSemicolons(std::vector<std::string> keywords)
{
    // std::remove only moves the kept entries to the front, and erase cuts off the rest. A list
    // holding just ";" becomes empty, which AppendHostRow takes as a host without linkage sources.
    keywords.erase(std::remove(keywords.begin(), keywords.end(), std::string(";")), keywords.end());
    return keywords;
}

std::string LinkIdOf(const QModelIndex& index)
{
    // An invalid index or a row without the role gives an empty string, which callers test for.
    return index.data(kLinkIdRole).value<std::string>();
}
} // namespace

CCrossDeviceEventWidget::CCrossDeviceEventWidget(Ui::CEventManagement& form, QWidget* frame)
    : CBaseEventConfig(form, frame), m_pHostModel(new OxelGUIToolkit::CStandardItemModel(this)),
      m_pLinkModel(new OxelGUIToolkit::CStandardItemModel(this))
{
    // If a report arrives on another thread, the automatic connections queue the signal, and Qt
    // can copy a queued argument only if its type is registered.
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<Vistrel::CNorvDeviceEvent>("Vistrel::CNorvDeviceEvent");
    qRegisterMetaType<Vistrel::CNorvDeviceManagerEvent>("Vistrel::CNorvDeviceManagerEvent");
    m_pDeviceManager = Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetIAbstractNorvDeviceManager();
    // Without the manager nothing is connected and the models are never attached; the slots that
    // work with devices test the same pointer and return.
    if (m_pDeviceManager == nullptr)
    {
        return;
    }
    m_ui.m_pEventSourceWidget->SetClientLinkOn(true);
    m_ui.m_pLinkDoorWidget->SetAlwaysOption(true);
    std::vector<tessel::AbstractNorvDeviceStruct> records;
    m_ui.m_pAddBtn->setEnabled(m_pDeviceManager->GetDeviceStructs(records) && !records.empty());

    connect(m_ui.m_pAddBtn, &QPushButton::clicked, this, &CCrossDeviceEventWidget::OnAddBtnClicked);
    connect(m_ui.m_pDelBtn, &QPushButton::clicked, this, &CCrossDeviceEventWidget::OnDelBtnClicked);
    connect(m_ui.m_pSaveBtn, &QPushButton::clicked, this, &CCrossDeviceEventWidget::OnBtnSave);
    // Connected before Init, so that the selection of the first rule made there can load that rule
    // through the list slot.
    ConnectList();
    connect(m_ui.m_pLinkHostListComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCrossDeviceEventWidget::OnTargetHostIndexChanged);
    connect(m_ui.m_pEventSourceWidget, &CEventSourceWidget::EventLinkageClicked, this,
            &CCrossDeviceEventWidget::OnEventLinkageClicked);
    connect(m_ui.m_pEventSourceWidget, &CEventSourceWidget::CardLinkageClicked, this,
            &CCrossDeviceEventWidget::OnCardLinkageClicked);
    Init();
    connect(this, &CCrossDeviceEventWidget::SignalNorvDeviceEvent, this,
            &CCrossDeviceEventWidget::OnUpdateNorvDeviceState);
    connect(this, &CCrossDeviceEventWidget::SignalNorvDeviceManagerEvent, this,
            &CCrossDeviceEventWidget::OnUpdateNorvDeviceMgrState);
    // Registered last: a report coming in at once already finds its signal connected and the
    // models filled.
    m_pDeviceManager->RegisterObserver(this);
}

CCrossDeviceEventWidget::~CCrossDeviceEventWidget()
{
    if (m_pDeviceManager == nullptr)
    {
        return;
    }
    // The manager's reports are stopped first, then each copy is unregistered before it is given
    // back, so neither keeps a pointer to this object after its destruction.
    m_pDeviceManager->UnregisterObserver(this);
    for (auto& device : m_mapDevice)
    {
        if (device.second != nullptr)
        {
            device.second->UnregisterDeviceObserver(this);
        }
        m_pDeviceManager->DestroyDeviceCopy(device.second);
    }
    m_mapDevice.clear();
}

void CCrossDeviceEventWidget::ConnectList()
{
    // OnEventListIndexChanged calls this on each run that reaches its loading part, so the unique
    // flag is needed to keep the slot from running several times for one step.
    connect(m_ui.m_pDevTreeWidget, &CACCTreeViewWidget::SignalCurrentIndexChanged, this,
            &CCrossDeviceEventWidget::OnEventListIndexChanged, Qt::UniqueConnection);
}

// Used around selection moves made by the code itself, which would otherwise enter the list slot
// in the middle of a save or a removal. The null receiver and method match any connection of this
// signal.
void CCrossDeviceEventWidget::DisconnectList()
{
    disconnect(m_ui.m_pDevTreeWidget, SIGNAL(SignalCurrentIndexChanged(QModelIndex)), nullptr, nullptr);
}

void CCrossDeviceEventWidget::SelectRow(const QModelIndex& index)
{
    m_ui.m_pDevTreeWidget->SetCurrentIndex(index);
}

void CCrossDeviceEventWidget::Init()
{
    // While this is set, the list slot skips the question about unsaved settings; the editors hold
    // no user input yet.
    m_bInit = true;
    m_ui.m_pLabelHostList->setText(tr("Host List") + tr(":"));
    m_ui.m_pLabelAlarmOutput->setText(tr("Alarm Output") + tr(":"));
    m_ui.m_pLabelDoor->setText(tr("Door") + tr(":"));
    // The hosts must be listed before OnResetLinkModel selects a rule, because loading a rule
    // looks up its target host in this model.
    SetSourceHostModel();
    m_ui.m_pEventSourceWidget->SetHostListModel(m_pHostModel);
    m_ui.m_pDelBtn->setEnabled(false);
    m_ui.m_pSaveBtn->setEnabled(false);
    m_ui.m_pDevTreeWidget->SetTitle(tr("ACS Cross Device Linkage Settings"));
    m_ui.m_pLinkHostListComboBox->setModel(m_pHostModel);
    m_ui.m_pDevTreeWidget->SetModel(m_pLinkModel);
    OnResetLinkModel();
    m_bInit = false;
}

void CCrossDeviceEventWidget::AppendHostRow(tessel::IAbstractNorvDevice* device)
{
    tessel::AbstractNorvDeviceStruct record;
    // A host is listed only if its record can be read and names at least one linkage source; a
    // null device adds nothing.
    if (device == nullptr || !device->ToStruct(record) || WithoutSemicolons(record.stACSLink.vecLinkageSource).empty())
    {
        return;
    }
    auto* row = new OxelGUIToolkit::CStandardItem(QIcon(QString::fromLatin1(kHostIcon)),
                                                  OxelGUIToolkit::ConvertToUnicode(record.strDeviceName.c_str()));
    row->setData(QString::fromUtf8(record.strDeviceGUID.c_str()), kHostGuidRole);
    m_pHostModel->appendRow(row);
}

void CCrossDeviceEventWidget::SetSourceHostModel()
{
    m_pHostModel->removeRows(0, m_pHostModel->rowCount());
    std::vector<tessel::AbstractNorvDeviceStruct> records;
    if (!m_pDeviceManager->GetDeviceStructs(records))
    {
        return;
    }
    for (const tessel::AbstractNorvDeviceStruct& record : records)
    {
        tessel::IAbstractNorvDevice* device = m_pDeviceManager->CreateDeviceCopy(record.strDeviceGUID);
        if (device == nullptr)
        {
            continue;
        }
        // The map keeps the observed copies until the device is removed or the page is destroyed.
        // For a GUID already present emplace changes nothing, and inserted.first points to the
        // earlier entry, so the host row below is made from the kept copy in both cases.
        const auto inserted = m_mapDevice.emplace(record.strDeviceGUID, device);
        if (inserted.second)
        {
            device->RegisterDeviceObserver(this);
        }
        else
        {
            // Observed already through an earlier copy, which is the one kept.
            m_pDeviceManager->DestroyDeviceCopy(device);
        }
        AppendHostRow(inserted.first->second);
    }
}

void CCrossDeviceEventWidget::EmptyTargetEditors()
{
    m_ui.m_pLinkDoorWidget->SetNamesAndInitCfg({}, "", "", "", "");
    m_ui.m_pLinkAlarmOutWidget->SetNamesAndInitCfg({}, "");
}

void CCrossDeviceEventWidget::SetTargetLabelsEnabled(bool enabled)
{
    m_ui.m_pLabelHostList->setEnabled(enabled);
    m_ui.m_pLabelAlarmOutput->setEnabled(enabled);
    m_ui.m_pLabelDoor->setEnabled(enabled);
}

QModelIndex CCrossDeviceEventWidget::RuleRow(const std::string& id) const
{
    for (int row = 0; row < m_pLinkModel->rowCount(); ++row)
    {
        const QModelIndex index = m_pLinkModel->index(row, 0);
        if (LinkIdOf(index) == id)
        {
            return index;
        }
    }
    return QModelIndex();
}

void CCrossDeviceEventWidget::OnResetLinkModel()
{
    // Rebuilds the list from the store and selects the first rule. With no rules the editors are
    // emptied and the source and host box locked, leaving nothing to edit until a rule is added.
    m_pLinkModel->removeRows(0, m_pLinkModel->rowCount());
    std::vector<TESSEL::CrossDeviceLinkCfgStruct> rules;
    Store()->GetAllLink(rules);
    for (const TESSEL::CrossDeviceLinkCfgStruct& rule : rules)
    {
        auto* row = new OxelGUIToolkit::CStandardItem(QIcon(QString::fromLatin1(kRuleIcon)), MakeLinkName(rule));
        row->setData(QVariant::fromValue(rule.Id), kLinkIdRole);
        m_pLinkModel->appendRow(row);
    }
    if (m_pLinkModel->rowCount() > 0)
    {
        const QModelIndex first = m_pLinkModel->index(0, 0);
        SelectRow(first);
        // Set directly, so both name the first row whether or not the selection has run the list
        // slot.
        m_curIndex = first;
        m_lastIndex = first;
        return;
    }
    EmptyTargetEditors();
    SetTargetLabelsEnabled(false);
    m_ui.m_pEventSourceWidget->SetInitLink(TESSEL::CrossDeviceLinkCfgSourceStruct());
    m_ui.m_pEventSourceWidget->SetModifyable(false);
    m_ui.m_pLinkHostListComboBox->setEnabled(false);
}

// Joins the parts with "_" in the order kind, event, source host, source element, target host, and
// leaves out a part that cannot be looked up. An event rule without a known event name, from input
// "In 3" of host "A" to host "B", reads "Event Linkage_A_In 3_B".
QString CCrossDeviceEventWidget::MakeLinkName(const TESSEL::CrossDeviceLinkCfgStruct& link)
{
    if (m_pDeviceManager == nullptr)
    {
        return QString();
    }
    tessel::IAbstractNorvDevice* source = m_pDeviceManager->CreateDeviceCopy(link.Source.IdSourceHost);
    tessel::IAbstractNorvDevice* target = m_pDeviceManager->CreateDeviceCopy(link.Target.IdTargetHost);
    const QString separator = QStringLiteral("_");
    // Uses the device without a test, so each caller checks it for null first.
    const auto nameOf = [](tessel::IAbstractNorvDevice* device)
    {
        tessel::AbstractNorvDeviceStruct record;
        device->ToStruct(record);
        return OxelGUIToolkit::ConvertToUnicode(record.strDeviceName.c_str());
    };
    // Serves reader events and card rules alike, as both keep the reader number in iEventSourceID.
    // It uses source unchecked, so it may be called only where source is not null.
    const auto readerName = [&](QString& text)
    {
        tessel::AbstractACSCardReaderStruct reader;
        if (source->GetCardReaderStructByNo(reader, static_cast<unsigned int>(link.Source.iEventSourceID)))
        {
            text += separator + OxelGUIToolkit::ConvertToUnicode(reader.strCardReaderName.c_str());
        }
    };
    QString text;
    const unsigned int number = static_cast<unsigned int>(link.Source.iEventSourceID);
    if (link.Source.iProMode == 0)
    {
        text = tr("Event Linkage");
        // An event the catalogue has no name for is left out with its separator, as every failed look-up is.
        const QString eventName = Tamber::CSingleton<CACSAlarmDataConvert>::Instance()->GetAlarmName(
            link.Source.iMainType, link.Source.iSubType);
        if (!eventName.isEmpty())
        {
            text += separator + eventName;
        }
        if (source != nullptr)
        {
            text += separator + nameOf(source);
            const int sub = link.Source.iSubType;
            // The main type decides what iEventSourceID numbers: for 1 an alarm input with
            // subtypes 4 and 5 and a region otherwise, for 2 a door, for 3 a card reader. For type
            // 0 the name stops at the source host.
            if (link.Source.iMainType == 1 && (sub == 4 || sub == 5))
            {
                tessel::AbstractAlarmInputStruct input;
                if (source->GetAlarmInputStructByNo(input, number))
                {
                    text += separator + OxelGUIToolkit::ConvertToUnicode(input.strAlarmInputName.c_str());
                }
            }
            else if (link.Source.iMainType == 1)
            {
                tessel::AbstractRegionStruct zone;
                if (source->GetRegionStructByNo(zone, number))
                {
                    text += separator + OxelGUIToolkit::ConvertToUnicode(zone.strRegionName.c_str());
                }
            }
            else if (link.Source.iMainType == 2)
            {
                tessel::AbstractACSDoorStruct door;
                if (source->GetDoorStructByNo(door, number))
                {
                    text += separator + OxelGUIToolkit::ConvertToUnicode(door.strDoorName.c_str());
                }
            }
            else if (link.Source.iMainType == 3)
            {
                readerName(text);
            }
        }
    }
    else if (link.Source.iProMode == 1)
    {
        text = tr("Card Linkage") + separator + QString::fromUtf8(link.Source.CardNo.c_str());
        if (source != nullptr)
        {
            text += separator + nameOf(source);
            readerName(text);
        }
    }
    if (!text.isEmpty() && target != nullptr)
    {
        text += separator + nameOf(target);
    }
    // Both copies made above are given back at this single exit; a return added in between would
    // leave them behind.
    m_pDeviceManager->DestroyDeviceCopy(source);
    m_pDeviceManager->DestroyDeviceCopy(target);
    return text;
}

int CCrossDeviceEventWidget::Covert2MainType(ACC::AlarmTypeEnumsStruct::Major mainType)
{
    // The unsigned cast folds both range checks into one: 3 stays 3, 4 becomes 0, and -1 turns
    // into a huge number and becomes 0 too.
    return static_cast<unsigned int>(mainType) < 4u ? static_cast<int>(mainType) : 0;
}

// ---- Page contract

bool CCrossDeviceEventWidget::Load(unsigned int /*resourceID*/)
{
    return true;
}

bool CCrossDeviceEventWidget::Load(const std::string& /*key*/)
{
    return true;
}

// Reports no change in any case, because the list slot called here for the current row has already
// dealt with pending edits and loads that row again.
bool CCrossDeviceEventWidget::IsChanged()
{
    if (m_pDeviceManager != nullptr)
    {
        // The question about unsaved target lists is asked, and the save made, by the row step itself.
        OnEventListIndexChanged(m_ui.m_pDevTreeWidget->GetCurrentTreeView()->currentIndex());
    }
    return false;
}

// Stores nothing: rules are written by OnBtnSave, which runs from the Save button and from the
// list slot.
bool CCrossDeviceEventWidget::Save()
{
    return true;
}

bool CCrossDeviceEventWidget::CheckInputValid() const
{
    return true;
}

void CCrossDeviceEventWidget::Update()
{
    SetConfigable(HasPermission());
}

void CCrossDeviceEventWidget::Clear() {}
void CCrossDeviceEventWidget::Restore() {}
void CCrossDeviceEventWidget::OnCopyto() {}
void CCrossDeviceEventWidget::GetRemoteParameters() {}
void CCrossDeviceEventWidget::SaveRemoteParameters() {}

bool CCrossDeviceEventWidget::SaveDVRRemoteParameters(const ParameterStruct& /*target*/)
{
    return true;
}

void CCrossDeviceEventWidget::SetConfigable(bool configable)
{
    // The flag is kept besides the widget state because adding, saving and deleting test it
    // themselves before they touch the store.
    m_bConfigable = configable;
    m_ui.widget_8->setEnabled(configable);
}

void CCrossDeviceEventWidget::ShowNotice(const QString& text)
{
    OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(text, m_pParent, false, false, false);
}

// Callers take a result of 1 as consent and anything else as refusal.
int CCrossDeviceEventWidget::Ask(const QString& text, bool withIcon)
{
    return OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
        tr("Information"), text, m_pParent, withIcon ? QPixmap(QString::fromLatin1(kInfoIcon)) : QPixmap());
}

// ---- Rule list

void CCrossDeviceEventWidget::OnEventListIndexChanged(const QModelIndex& index)
{
    if (m_pDeviceManager == nullptr)
    {
        return;
    }
    CPublicClientController* controller = Controller();
    // The right is checked anew on each step and before the save decision, because OnBtnSave
    // returns at once when the page is not configurable.
    SetConfigable(controller != nullptr &&
                  controller->CheckOtherOperRight(kRight, m_pParent, Vistrel::NO_PRIVILEGE_TELL));
    // Without the right nothing can be written: what is pending is dropped without a question.
    if (!m_bInit && m_bConfigable)
    {
        bool save = false;
        // A rule being added has no stored lists to compare with, so the question is asked in any
        // case. Refusing it ends the adding, hence the Add button is released.
        if (m_ui.m_pLinkHostListComboBox->isEnabled())
        {
            save = Ask(tr("Save new settings?"), true) == 1;
            if (!save)
            {
                m_ui.m_pAddBtn->setEnabled(true);
            }
        }
        else if (index.isValid())
        {
            // The editors still show the rule being left. Its lists are read and compared with the
            // stored ones, and the question appears only if they differ.
            GetNewLink();
            save = !SameLists(m_editTarget, m_savedTarget) && Ask(tr("Save new settings?"), true) == 1;
        }
        if (save)
        {
            // OnBtnSave selects the saved rule's row itself, which would enter this slot again
            // before the save is finished.
            DisconnectList();
            OnBtnSave();
            if (!m_bSaveSucceeded)
            {
                // A rejected save goes back to the row left, and the return skips the loading
                // below, so the user's input stays in the editors. m_bSaveSucceeded remains false
                // for OnAddBtnClicked to see.
                SelectRow(m_lastIndex);
                ConnectList();
                return;
            }
            // The save has moved the selection to the saved rule; the row the user asked for is
            // put back before it is loaded.
            SelectRow(index);
            ConnectList();
        }
    }
    ConnectList();
    // From here the step is accepted. Clearing m_bAdding before the host box is set below lets
    // OnTargetHostIndexChanged fill in the stored lists instead of empty ones.
    m_bSaveSucceeded = true;
    m_bAdding = false;
    m_curIndex = index;
    if (!index.isValid())
    {
        m_ui.m_pAddBtn->setEnabled(m_pHostModel->rowCount() > 0);
        EmptyTargetEditors();
        SetTargetLabelsEnabled(false);
        m_ui.m_pEventSourceWidget->SetInitLink(TESSEL::CrossDeviceLinkCfgSourceStruct());
        m_ui.m_pDelBtn->setEnabled(false);
        m_ui.m_pSaveBtn->setEnabled(false);
        m_curLink = TESSEL::CrossDeviceLinkCfgStruct();
        m_savedTarget = m_curLink.Target;
    }
    else
    {
        const std::string id = LinkIdOf(index);
        if (id.empty())
        {
            return;
        }
        if (Store()->FinkLinkByLinkId(id, m_curLink))
        {
            m_ui.m_pEventSourceWidget->SetInitLink(m_curLink.Source);
            int targetRow = -1;
            for (int row = 0; row < m_pHostModel->rowCount(); ++row)
            {
                if (m_pHostModel->index(row, 0).data(kHostGuidRole).toString().toStdString() ==
                    m_curLink.Target.IdTargetHost)
                {
                    targetRow = row;
                    break;
                }
            }
            // A target host no longer listed shows as none, as the source editor shows such a source host: the box
            // must not name the host shown before, which a save would then take as the rule's target.
            m_ui.m_pLinkHostListComboBox->setCurrentIndex(targetRow);
            // The box sends no change when the old and new rule have the same target host, so
            // names and lists are filled in here and not left to OnTargetHostIndexChanged.
            std::map<int, std::string> doorNames;
            std::map<int, std::string> alarmOutNames;
            SetDeviceInfo(doorNames, alarmOutNames, m_curLink.Target.IdTargetHost);
            const TESSEL::CrossDeviceLinkCfgTargetStruct& target = m_curLink.Target;
            m_ui.m_pLinkDoorWidget->SetNamesAndInitCfg(doorNames, Join(target.LinkDoorOpen), Join(target.LinkDoorClose),
                                                       Join(target.LinkDoorOpenAlways),
                                                       Join(target.LinkDoorCloseAlways));
            m_ui.m_pLinkAlarmOutWidget->SetNamesAndInitCfg(alarmOutNames, Join(target.LinkAlarmOut));
            // This is the baseline for the next step's comparison in SameLists.
            m_savedTarget = target;
            if (targetRow < 0)
            {
                // The editors cannot show the lists of a host that is gone: what they show is no change.
                GetNewLink();
                CopyLists(m_savedTarget, m_editTarget);
            }
            SetTargetLabelsEnabled(true);
            const int mode = m_curLink.Source.iProMode;
            const int mainType = m_curLink.Source.iMainType;
            // These sources take no door actions, in line with TakesDoors, so the door editor is
            // locked.
            if (mode == 1 || (mode == 0 && (mainType == 2 || mainType == 3)))
            {
                m_ui.m_pLinkDoorWidget->setEnabled(false);
            }
            for (QWidget* widget :
                 std::initializer_list<QWidget*>{m_ui.m_pTargetWidget, m_ui.m_pDelBtn, m_ui.m_pSaveBtn, m_ui.m_pAddBtn})
            {
                widget->setEnabled(true);
            }
        }
    }
    // Source and target host of a stored rule are fixed; only its lists can be edited. The
    // disabled box also tells the next step that no rule is being added.
    m_ui.m_pEventSourceWidget->SetModifyable(false);
    m_ui.m_pLinkHostListComboBox->setEnabled(false);
    // Remembers the row to return to if the next step's save is rejected.
    m_lastIndex = m_curIndex;
}

void CCrossDeviceEventWidget::OnDevTreeItemClicked(const QModelIndex& index)
{
    if (index == m_curIndex && m_ui.m_pLinkHostListComboBox->isEnabled())
    {
        OnEventListIndexChanged(index);
    }
}

// Reads the editors into m_editTarget for comparison and leaves m_curLink and the store alone. The
// result of the door editor's check is not needed here, as OnBtnSave makes that check before it
// writes.
void CCrossDeviceEventWidget::GetNewLink()
{
    m_editTarget.LinkAlarmOut = Split(m_ui.m_pLinkAlarmOutWidget->GetCfg());
    std::string open;
    std::string close;
    std::string normalOpen;
    std::string normalClose;
    if (TakesDoors(m_curLink.Source))
    {
        m_ui.m_pLinkDoorWidget->GetCfg(open, close, normalOpen, normalClose);
    }
    m_editTarget.LinkDoorOpen = Split(open);
    m_editTarget.LinkDoorClose = Split(close);
    m_editTarget.LinkDoorOpenAlways = Split(normalOpen);
    m_editTarget.LinkDoorCloseAlways = Split(normalClose);
}

void CCrossDeviceEventWidget::OnAddBtnClicked()
{
    if (m_pDeviceManager == nullptr || !m_bConfigable)
    {
        return;
    }
    if (Store()->GetLinkCount() >= kMaxLinks)
    {
        ShowNotice(tr("No More ACS Cross Device Linkage can be added."));
        return;
    }
    m_bAdding = true;
    // Edits of the rule shown are settled while its row is still current. Clearing the selection
    // first would lose them unasked, since a step to an invalid index does not compare the lists
    // of a stored rule.
    OnEventListIndexChanged(m_curIndex);
    if (!m_bSaveSucceeded)
    {
        return;
    }
    // This can run the list slot, which locks the source, the host box and the Save button, so the
    // editors are unlocked only afterwards.
    SelectRow(QModelIndex());
    m_ui.m_pDelBtn->setEnabled(false);
    m_ui.m_pSaveBtn->setEnabled(true);
    m_ui.m_pAddBtn->setEnabled(false);
    m_ui.m_pEventSourceWidget->SetModifyable(true);
    m_ui.m_pLinkHostListComboBox->setEnabled(true);
    SetTargetLabelsEnabled(true);
    // Set again because the list slot has cleared it. It makes OnTargetHostIndexChanged begin with
    // empty lists.
    m_bAdding = true;
    m_curLink = TESSEL::CrossDeviceLinkCfgStruct();
    m_ui.m_pEventSourceWidget->SetInitLink(m_curLink.Source);
    EmptyTargetEditors();
    if (m_pHostModel->rowCount() > 0)
    {
        // Going through -1 makes row 0 a change even if it was current before. Without that the
        // box would send no signal and the names of the first host would not be loaded; the step
        // to -1 itself is ignored by the slot.
        m_ui.m_pLinkHostListComboBox->setCurrentIndex(-1);
        m_ui.m_pLinkHostListComboBox->setCurrentIndex(0);
    }
}

void CCrossDeviceEventWidget::OnTargetHostIndexChanged(int row)
{
    if (row < 0 || m_pDeviceManager == nullptr)
    {
        return;
    }
    const std::string guid = m_pHostModel->index(row, 0).data(kHostGuidRole).toString().toUtf8().toStdString();
    if (guid.empty())
    {
        return;
    }
    CPublicClientController* controller = Controller();
    tessel::IAbstractDevice* device = controller != nullptr ? controller->GetIDeviceByGUID(guid) : nullptr;
    tessel::AbstractNorvDeviceStruct record;
    if (device != nullptr && device->ToStruct(record))
    {
        // The host's record decides the door editor's header, which is set before the names and
        // lists are filled in.
        if (record.stACSLink.bLadderDoor)
        {
            m_ui.m_pLinkDoorWidget->SetLadderHeader();
        }
        else
        {
            m_ui.m_pLinkDoorWidget->SetAlwaysOption(true);
        }
    }
    std::map<int, std::string> doorNames;
    std::map<int, std::string> alarmOutNames;
    SetDeviceInfo(doorNames, alarmOutNames, guid);
    // Stored numbers belong to the stored target host: door 2 of one host is not door 2 of
    // another. A new rule or a different host therefore starts with nothing linked.
    if (m_bAdding || guid != m_curLink.Target.IdTargetHost)
    {
        m_ui.m_pLinkDoorWidget->SetNamesAndInitCfg(doorNames, "", "", "", "");
        m_ui.m_pLinkAlarmOutWidget->SetNamesAndInitCfg(alarmOutNames, "");
        return;
    }
    const TESSEL::CrossDeviceLinkCfgTargetStruct& target = m_curLink.Target;
    m_ui.m_pLinkDoorWidget->SetNamesAndInitCfg(doorNames, Join(target.LinkDoorOpen), Join(target.LinkDoorClose),
                                               Join(target.LinkDoorOpenAlways), Join(target.LinkDoorCloseAlways));
    m_ui.m_pLinkAlarmOutWidget->SetNamesAndInitCfg(alarmOutNames, Join(target.LinkAlarmOut));
}

void CCrossDeviceEventWidget::SetDeviceInfo(std::map<int, std::string>& doorNames,
                                            std::map<int, std::string>& alarmOutNames, const std::string& hostGuid)
{
    // Cleared first, so an unknown host leaves both maps empty and the editors without entries of
    // the host shown before.
    doorNames.clear();
    alarmOutNames.clear();
    tessel::IAbstractNorvDevice* host = m_pDeviceManager->CreateDeviceCopy(hostGuid);
    if (host == nullptr)
    {
        return;
    }
    tessel::NumberedNames doors;
    m_pDeviceManager->GetACSDoorNames(doors, hostGuid);
    for (const auto& door : doors)
    {
        // Should a door number appear twice, emplace keeps the first name.
        doorNames.emplace(door.first, door.second);
    }
    tessel::AbstractNorvDeviceStruct record;
    host->ToStruct(record);
    // Outputs are numbered from 1 and named by number: a count of 2 gives "Alarm Output 1" and
    // "Alarm Output 2", a count of 0 gives none.
    for (int number = 1; number <= record.stDetail.iAlarmOutputCount; ++number)
    {
        alarmOutNames[number] =
            OxelGUIToolkit::ConvertFromUnicode(tr("Alarm Output") + QStringLiteral(" ") + QString::number(number));
    }
    m_pDeviceManager->DestroyDeviceCopy(host);
}

void CCrossDeviceEventWidget::OnEventLinkageClicked()
{
    m_ui.m_pLinkDoorWidget->setEnabled(true);
    update();
}

void CCrossDeviceEventWidget::OnCardLinkageClicked()
{
    // A card rule stores no door actions, so they are switched off before the editor is locked and
    // does not go on showing them.
    m_ui.m_pLinkDoorWidget->SetAllLinkageOff();
    m_ui.m_pLinkDoorWidget->setEnabled(false);
    update();
}

void CCrossDeviceEventWidget::OnBtnSave()
{
    if (m_pDeviceManager == nullptr || !m_bConfigable)
    {
        return;
    }
    // Cleared up front, so each return below that comes before a successful write reports the save
    // as rejected to the list slot.
    m_bSaveSucceeded = false;
    if (!m_ui.m_pEventSourceWidget->GetEventSourceInfo(m_curLink.Source))
    {
        return;
    }
    QComboBox* hosts = m_ui.m_pLinkHostListComboBox;
    // With no host chosen the current index is -1, the model index is invalid and the GUID is
    // empty, so the save stops at the next test.
    m_curLink.Target.IdTargetHost =
        m_pHostModel->index(hosts->currentIndex(), 0).data(kHostGuidRole).toString().toUtf8().toStdString();
    if (m_curLink.Target.IdTargetHost.empty())
    {
        return;
    }
    TESSEL::CrossDeviceLinkCfgTargetStruct& target = m_curLink.Target;
    target.LinkAlarmOut = Split(m_ui.m_pLinkAlarmOutWidget->GetCfg());
    std::string open;
    std::string close;
    std::string normalOpen;
    std::string normalClose;
    // The door editor refuses door actions that clash. For sources without door actions it is not
    // asked, and the four texts stay empty and clear the rule's door lists.
    if (TakesDoors(m_curLink.Source) && !m_ui.m_pLinkDoorWidget->GetCfg(open, close, normalOpen, normalClose))
    {
        ShowNotice(tr("Door switch can not be associated with together"));
        return;
    }
    target.LinkDoorOpen = Split(open);
    target.LinkDoorClose = Split(close);
    target.LinkDoorOpenAlways = Split(normalOpen);
    target.LinkDoorCloseAlways = Split(normalClose);

    TESSEL::CCrossDeviceLinkCfgManager* store = Store();
    std::string existingId;
    // True leads to a new rule. Otherwise existingId names the stored rule to overwrite, which is
    // also the way edits of the rule shown are written back.
    if (store->CheckUnique(existingId, m_curLink))
    {
        // Both tests mean the same: a host with 49 rules may take one more, a host with 50 may
        // not.
        if (store->GetLinkCount(m_curLink.Source.IdSourceHost) > kMaxLinksPerHost - 1 ||
            store->GetLinkCount(target.IdTargetHost) >= kMaxLinksPerHost)
        {
            ShowNotice(tr("Up to 50 linkages can be added for a device."));
            return;
        }
        m_curLink.Id = Tamber::GuidUtil::CreateGuid();
        if (!store->AddLink(m_curLink))
        {
            ShowNotice(tr("Save Failed"));
            return;
        }
        m_savedTarget = target;
        m_bSaveSucceeded = true;
        // The adding state must end before SelectRow below, which can run the list slot: an
        // enabled box there would bring up the save question for the rule just stored.
        hosts->setEnabled(false);
        m_ui.m_pEventSourceWidget->SetModifyable(false);
        auto* row = new OxelGUIToolkit::CStandardItem(QIcon(QString::fromLatin1(kRuleIcon)), MakeLinkName(m_curLink));
        row->setData(QVariant::fromValue(m_curLink.Id), kLinkIdRole);
        m_pLinkModel->appendRow(row);
        ShowNotice(tr("Save successful."));
        // The item has an index only once it is in the model, so this follows appendRow.
        m_curIndex = row->index();
        SelectRow(m_curIndex);
        m_ui.m_pDelBtn->setEnabled(true);
        m_ui.m_pAddBtn->setEnabled(true);
        return;
    }
    // An enabled box means a newly entered rule has met a stored one, which needs consent. Edits
    // of a stored rule come with the box disabled and are written without a question.
    if (hosts->isEnabled() && Ask(tr("Overwrite the current configuration?"), true) != 1)
    {
        return;
    }
    // Taking over the stored id makes ModifyLink replace that rule.
    m_curLink.Id = existingId;
    const QModelIndex row = RuleRow(existingId);
    if (row.isValid())
    {
        m_pLinkModel->setData(row, MakeLinkName(m_curLink), Qt::DisplayRole);
    }
    if (store->ModifyLink(m_curLink))
    {
        m_bSaveSucceeded = true;
        m_savedTarget = target;
        hosts->setEnabled(false);
        m_ui.m_pEventSourceWidget->SetModifyable(false);
        ShowNotice(tr("Save successful."));
    }
    else
    {
        ShowNotice(tr("Save Failed"));
    }
    if (row.isValid())
    {
        m_curIndex = row;
        SelectRow(row);
        m_ui.m_pDelBtn->setEnabled(true);
        m_ui.m_pAddBtn->setEnabled(true);
    }
}

void CCrossDeviceEventWidget::OnDelBtnClicked()
{
    if (m_pDeviceManager == nullptr || !m_bConfigable)
    {
        return;
    }
    const std::string id = LinkIdOf(m_curIndex);
    if (id.empty())
    {
        TLOG_WARN("ACC", "[CCrossDeviceEventWidget::OnDelBtnClicked] Device id is empty");
        return;
    }
    // The row is looked up by id, because a plain QModelIndex does not follow its item when rows
    // are inserted or removed.
    const QModelIndex found = RuleRow(id);
    if (!found.isValid() || Ask(tr("Confirm to delete?"), false) != 1)
    {
        return;
    }
    // The store comes first: if it fails, the row stays and the list still matches what is stored.
    if (!Store()->DeleteLinkByLinkId(id))
    {
        ShowNotice(tr("Delete ACS cross device linkage failed."));
        return;
    }
    const int row = found.row();
    // The editors still hold the deleted rule's lists. Making them the baseline leaves no
    // difference for the list slot to ask about; a save at that point would store the rule again.
    GetNewLink();
    CopyLists(m_savedTarget, m_editTarget);
    // The removal moves the selection on its own; the neighbour is loaded once, below.
    DisconnectList();
    m_pLinkModel->removeRow(row);
    const int last = m_pLinkModel->rowCount() - 1;
    // The row that moves up is chosen, or the new last one. With three rows, deleting row 0
    // selects row 0 and deleting row 2 selects row 1. After the only row, last is -1 and the
    // invalid index makes the list slot empty the editors.
    const QModelIndex next = m_pLinkModel->index(row < last ? row : last, 0);
    SelectRow(next);
    ConnectList();
    OnEventListIndexChanged(next);
    ShowNotice(tr("ACS cross device linkage deleted."));
}

// ---- Device reports

void CCrossDeviceEventWidget::UpdateAbstractNorvDeviceManagerState(
    const tessel::IAbstractNorvDeviceManagerObserver::Param& param)
{
    // The observer callbacks just wrap the report and emit it, so models and widgets are changed
    // only in the slots, on this object's thread.
    emit SignalNorvDeviceManagerEvent(Vistrel::CNorvDeviceManagerEvent(param));
}

void CCrossDeviceEventWidget::UpdateAbstractNorvDeviceState(const tessel::IAbstractNorvDeviceObserver::Param& param)
{
    emit SignalNorvDeviceEvent(Vistrel::CNorvDeviceEvent(param));
}

void CCrossDeviceEventWidget::OnUpdateNorvDeviceMgrState(const Vistrel::CNorvDeviceManagerEvent& event)
{
    const std::string& guid = event.GetDeviceGUID();
    if (guid.empty() || m_pDeviceManager == nullptr)
    {
        return;
    }
    if (event.GetType() == tessel::IAbstractNorvDeviceManagerObserver::DEVICE_ADDED)
    {
        // An added device is only observed here. Its host row comes with a later device report, in
        // OnUpdateNorvDeviceState.
        if (tessel::IAbstractNorvDevice* device = m_pDeviceManager->CreateDeviceCopy(guid))
        {
            if (m_mapDevice.emplace(guid, device).second)
            {
                device->RegisterDeviceObserver(this);
            }
            else
            {
                m_pDeviceManager->DestroyDeviceCopy(device);
            }
        }
        return;
    }
    if (event.GetType() != tessel::IAbstractNorvDeviceManagerObserver::DEVICE_REMOVED)
    {
        return;
    }
    const auto observed = m_mapDevice.find(guid);
    if (observed != m_mapDevice.end())
    {
        // Unregistering, giving back and erasing must keep this order, as the first two still need
        // the map entry.
        if (observed->second != nullptr)
        {
            observed->second->UnregisterDeviceObserver(this);
        }
        m_pDeviceManager->DestroyDeviceCopy(observed->second);
        m_mapDevice.erase(observed);
    }
    std::vector<TESSEL::CrossDeviceLinkCfgStruct> rules;
    if (Store()->FinkLinkByHostId(rules, guid))
    {
        // The row number is noted before the removals below, after which m_curIndex can no longer
        // be relied on.
        const int current = m_curIndex.isValid() ? m_curIndex.row() : -1;
        const bool shownGone =
            std::any_of(rules.begin(), rules.end(),
                        [this](const TESSEL::CrossDeviceLinkCfgStruct& rule) { return rule.Id == m_curLink.Id; });
        DisconnectList();
        for (const TESSEL::CrossDeviceLinkCfgStruct& rule : rules)
        {
            for (int row = m_pLinkModel->rowCount() - 1; row >= 0; --row)
            {
                if (LinkIdOf(m_pLinkModel->index(row, 0)) == rule.Id)
                {
                    m_pLinkModel->removeRow(row);
                    break;
                }
            }
            Store()->DeleteLinkByLinkId(rule.Id);
        }
        ConnectList();
        if (current >= 0 && !rules.empty())
        {
            const int last = m_pLinkModel->rowCount() - 1;
            // With four rows, row 1 current and row 3 removed, row 1 is selected again and still
            // holds the rule shown, so its edits stay. With row 3 current and row 0 removed, last
            // is 2 and row 2 holds that rule, with the same result.
            const QModelIndex next = m_pLinkModel->index(current < last ? current : last, 0);
            DisconnectList();
            SelectRow(next);
            ConnectList();
            if (!shownGone && LinkIdOf(next) == m_curLink.Id)
            {
                // Still the rule shown, edits and all.
                m_curIndex = next;
                m_lastIndex = next;
            }
            else
            {
                if (shownGone)
                {
                    // The edits of a removed rule are not asked about: saving them would store it again.
                    GetNewLink();
                    CopyLists(m_savedTarget, m_editTarget);
                }
                // Another rule is shown now: unsaved edits of the one left are asked about first.
                OnEventListIndexChanged(next);
            }
        }
    }
    // Going backwards keeps the numbers of the rows still to be visited unchanged by a removal.
    // This comes after the rules are settled, since loading a rule looks up its host here.
    for (int row = m_pHostModel->rowCount() - 1; row >= 0; --row)
    {
        if (m_pHostModel->index(row, 0).data(kHostGuidRole).toString().toUtf8().toStdString() == guid)
        {
            m_pHostModel->removeRow(row);
        }
    }
    // Without hosts a rule can have neither source nor target, so the editors are emptied and
    // adding is blocked.
    if (m_pHostModel->rowCount() == 0)
    {
        OnEventListIndexChanged(QModelIndex());
        m_ui.m_pAddBtn->setEnabled(false);
    }
}

void CCrossDeviceEventWidget::OnUpdateNorvDeviceState(const Vistrel::CNorvDeviceEvent& event)
{
    const std::string& guid = event.GetDeviceGUID();
    if (guid.empty() || m_pDeviceManager == nullptr)
    {
        return;
    }
    int hostRow = -1;
    for (int row = 0; row < m_pHostModel->rowCount(); ++row)
    {
        if (m_pHostModel->index(row, 0).data(kHostGuidRole).toString().toUtf8().toStdString() == guid)
        {
            hostRow = row;
            break;
        }
    }
    // Type 8 brings the text now shown for a listed host. Type 1 can add a host that is not listed
    // yet, and other types change nothing.
    if (event.GetType() == 8)
    {
        if (hostRow >= 0)
        {
            m_pHostModel->setData(m_pHostModel->index(hostRow, 0),
                                  OxelGUIToolkit::ConvertToUnicode(event.GetText().c_str()), Qt::DisplayRole);
        }
        return;
    }
    if (event.GetType() != 1 || hostRow >= 0)
    {
        return;
    }
    if (tessel::IAbstractNorvDevice* device = m_pDeviceManager->CreateDeviceCopy(guid))
    {
        AppendHostRow(device);
        // AppendHostRow may have added nothing, for example for a host without linkage sources, so
        // the row count is tested.
        if (m_pHostModel->rowCount() > 0)
        {
            m_ui.m_pAddBtn->setEnabled(true);
        }
        // This copy served only to read the record; the row keeps no pointer to it, and the
        // observed copy in m_mapDevice is a separate one.
        m_pDeviceManager->DestroyDeviceCopy(device);
    }
}
} // namespace ACC
