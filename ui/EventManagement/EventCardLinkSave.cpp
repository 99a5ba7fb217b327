// The editing half of the event and card linkage tab: Add, Delete, Save and the change detection.

#include "ui/EventManagement/EventCardLinkWidget.h"

#include "logical/ACCEventManage/AlarmLinkAbilityConvert.h"
#include "logical/Common/ConvertUtil.h"
#include "ui/EventManagement/ACCTreeViewWidget.h"
#include "ui/EventManagement/AlarmLinkSwitchButton.h"
#include "ui/EventManagement/CardReaderLinkCfgWidget.h"
#include "ui/EventManagement/DoorLinkCfgWidget.h"
#include "ui/EventManagement/EventSourceWidget.h"
#include "ui_EventManagement.h"
#include <PluginAPI/Device/AbstractDevice.h>
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/StandardItemModel.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Error.h>
#include <Tamber/Singleton.h>
#include <Tamber/StringUtil.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QIcon>
#include <QtGui/QIntValidator>
#include <QtGui/QPixmap>
#include <QtWidgets/QTreeView>


namespace ACC
{
namespace
{
constexpr int kGuidRole = 1857;
constexpr int kLinkNoRole = 1858;
constexpr int kKindRole = 1859;
const char* const kInfoIcon = ":/OxelGUIToolkit/Dialog/Images/Dialog/Info.png";
const char* const kRuleIcon = ":/Tessel/Icon/Images/Public/Icon/Alarm.png";

CPublicClientController* Controller()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

EventCardLinkManager* Links()
{
    return Tamber::CSingleton<EventCardLinkManager>::Instance();
}

bool Confirmed(const QString& title, const QString& text, QWidget* parent)
{
    return OxelGUIToolkit::CWarningDlg::CheckMessageInfo(title, text, parent,
                                                         QPixmap(QString::fromLatin1(kInfoIcon))) == 1;
}

bool SameTargets(const EventCardLinkStruct& a, const EventCardLinkStruct& b)
{
    return a.bMainDevBuzzerOn == b.bMainDevBuzzerOn && a.bMainDevBuzzerOff == b.bMainDevBuzzerOff &&
           a.bCapturePic == b.bCapturePic && a.bRecordVideo == b.bRecordVideo &&
           a.strReaderBuzzersOn == b.strReaderBuzzersOn && a.strReaderBuzzersOff == b.strReaderBuzzersOff &&
           a.strAlarmOutsOn == b.strAlarmOutsOn && a.strAlarmOutsOff == b.strAlarmOutsOff &&
           a.strAlarmInsOn == b.strAlarmInsOn && a.strAlarmInsOff == b.strAlarmInsOff &&
           a.strDoorsOpen == b.strDoorsOpen && a.strDoorsClose == b.strDoorsClose &&
           a.strDoorsRemainOpen == b.strDoorsRemainOpen && a.strDoorsRemainClosed == b.strDoorsRemainClosed &&
           a.bAudioPlayOn == b.bAudioPlayOn && a.iAudioID == b.iAudioID && a.iAudioPlayMode == b.iAudioPlayMode;
}

// With audio play off the play mode links nothing: on a host whose play modes start with another than Close every
// rule carries one, and a rule without a single target would be written as a rule.
bool LinksNothing(const EventCardLinkStruct& link)
{
    EventCardLinkStruct targets = link;
    if (!targets.bAudioPlayOn)
    {
        targets.iAudioPlayMode = 0;
    }
    return targets.IsEmpty();
}

bool Lists(const std::string& text, int number)
{
    for (const std::string& piece : Tamber::StringUtil::SplitString(text, ","))
    {
        if (piece == tessel::IntToStdString(number))
        {
            return true;
        }
    }
    return false;
}
} // namespace

void CEventCardLinkWidget::ShowNotice(const QString& text, QWidget* parent)
{
    OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(text, parent != nullptr ? parent : m_pParent,
                                                                       false, false, false);
}

QString CEventCardLinkWidget::LastErrorText() const
{
    const Tamber::Error::_ErrorCode error = Tamber::Error::GetLastError();
    CPublicClientController* controller = Controller();
    return controller != nullptr ? controller->GetErrorMessageByCode(error.module, error.code) : QString();
}

void CEventCardLinkWidget::OnAddBtnClicked()
{
    if (!m_bPermission)
    {
        SetButtons(false, false, false);
        m_ui.m_pLinkTagetWidget->setEnabled(false);
        return;
    }
    if (!m_currentIndex.isValid() || m_currentIndex.data(kKindRole).toInt() == 1)
    {
        return;
    }
    const std::string guid = m_currentIndex.data(kGuidRole).value<std::string>();
    CPublicClientController* controller = Controller();
    tessel::IAbstractDevice* device =
        guid.empty() || controller == nullptr ? nullptr : controller->GetIDeviceByGUID(guid);
    if (device == nullptr)
    {
        return;
    }
    if (m_pAudioIdValidator == nullptr)
    {
        m_pAudioIdValidator = new QIntValidator(this);
    }
    m_pAudioIdValidator->setRange(m_iAudioIdMin, m_iAudioIdMax);
    m_ui.m_pAudioPlayIdEdit->setValidator(m_pAudioIdValidator);
    m_ui.m_pAudioPlayIdEdit->setToolTip(QObject::tr("range %1 to %2").arg(m_iAudioIdMin).arg(m_iAudioIdMax));

    tessel::AbstractNorvDeviceStruct record;
    device->ToStruct(record);
    const int capacity = record.stACSLink.iMaxLinkCount;
    const int number = Links()->GetMinUsableNo(capacity);
    if (number == 0 || Links()->GetLinkCount() >= capacity)
    {
        ShowNotice(tr("Up to %1 linkages can be added.").arg(capacity));
        return;
    }
    std::map<int, QString> maps[4];
    CAlarmLinkAbilityConvert::GetAbilityMaps(maps[0], maps[1], maps[2], maps[3], m_vecSourceAbility);
    m_ui.m_pEventSourceCardLink->SetLinkageAbility(maps[0], maps[1], maps[2], maps[3]);
    SetDeviceInfo(m_mapAlarmIns, m_mapCaseAlarmIns, m_mapDoors, m_mapCardReaders, m_mapAlarmOuts, device);
    SetButtons(false, true, false);
    m_ui.m_pEventSourceCardLink->SetModifyable(true);
    m_ui.m_pLinkTagetWidget->setEnabled(true);
    m_ui.m_pEventSourceCardLink->SetSubDevName(m_mapCardReaders, m_mapAlarmIns, m_mapCaseAlarmIns, m_mapDoors);
    m_ui.m_pCardReaderLinkWidget->SetNamesAndInitCfg(m_mapCardReaders, std::string(), std::string());
    m_ui.m_pAlarmOutLinkWidget->SetNamesAndInitCfg(m_mapAlarmOuts, std::string(), std::string());
    m_ui.m_pAlarmInLinkWidget->SetNamesAndInitCfg(m_mapAlarmIns, std::string(), std::string());
    m_ui.m_pDoorLinkWidget->SetNamesAndInitCfg(m_mapDoors, std::string(), std::string(), std::string(),
                                               std::string());
    m_bNotAdding = false;
}

void CEventCardLinkWidget::OnDelBtnClicked()
{
    if (!m_bPermission)
    {
        SetButtons(false, false, false);
        m_ui.m_pLinkTagetWidget->setEnabled(false);
        return;
    }
    if (!m_currentIndex.isValid())
    {
        return;
    }
    if (m_currentIndex.data(kKindRole).toInt() == 0)
    {
        m_ui.m_pDelBtnCardLink->setEnabled(false);
        return;
    }
    if (!Confirmed(tr("Information"), tr("The selected event card linkage will be deleted"), m_pParent))
    {
        return;
    }
    const int number = m_currentIndex.data(kLinkNoRole).toInt();
    const std::string guid = m_currentIndex.data(kGuidRole).value<std::string>();
    QStandardItem* host = HostItemOf(guid);
    if (host == nullptr)
    {
        return;
    }
    int row = -1;
    for (int child = 0; child < host->rowCount(); ++child)
    {
        if (host->child(child, 0)->data(kLinkNoRole).toInt() == number)
        {
            row = child;
            break;
        }
    }
    if (row >= 0)
    {
        if (Links()->DeleteLinkByLinkId(guid, static_cast<unsigned int>(number)))
        {
            GetNewLink();
            m_loadedLink = m_editedLink;
            host->removeRow(row);
            ShowNotice(tr("Event or card linkage deleted.") + QStringLiteral("\n"));
        }
        else
        {
            ShowNotice(tr("Deleting event or card linkage failed.") + LastErrorText());
            // The clear may have gone through before a rewrite failed: the tree follows the rule list.
            ACC::EventCardLinkStruct still;
            if (!Links()->FinkLinkByLinkId(guid, static_cast<unsigned int>(number), still))
            {
                GetNewLink();
                m_loadedLink = m_editedLink;
                host->removeRow(row);
            }
        }
    }
    if (host->rowCount() == 0)
    {
        ShowItem(host->index());
    }
    else if (row != -1)
    {
        ShowItem(host->child(std::min(row, host->rowCount() - 1), 0)->index());
    }
}

void CEventCardLinkWidget::GetNewLink()
{
    m_editedLink.bMainDevBuzzerOn = m_ui.m_pHostBeetBtn->GetOnorOff();
    m_editedLink.bMainDevBuzzerOff = m_ui.m_pHostBeetCloseBtn->GetOnorOff();
    m_editedLink.bCapturePic = m_ui.m_pPhotoSnapBtn->GetOnorOff();
    m_editedLink.bRecordVideo = m_ui.m_pVideoBtn->GetOnorOff();
    m_editedLink.strReaderBuzzersOn = m_ui.m_pCardReaderLinkWidget->GetFirstCfg();
    m_editedLink.strReaderBuzzersOff = m_ui.m_pCardReaderLinkWidget->GetSecondCfg();
    m_editedLink.strAlarmOutsOn = m_ui.m_pAlarmOutLinkWidget->GetFirstCfg();
    m_editedLink.strAlarmOutsOff = m_ui.m_pAlarmOutLinkWidget->GetSecondCfg();
    m_editedLink.strAlarmInsOn = m_ui.m_pAlarmInLinkWidget->GetFirstCfg();
    m_editedLink.strAlarmInsOff = m_ui.m_pAlarmInLinkWidget->GetSecondCfg();
    m_ui.m_pDoorLinkWidget->GetCfg(m_editedLink.strDoorsOpen, m_editedLink.strDoorsClose,
                                   m_editedLink.strDoorsRemainOpen, m_editedLink.strDoorsRemainClosed);
    m_editedLink.bAudioPlayOn = m_ui.m_pAudioPlayBtn->GetOnorOff();
    const QString id = m_ui.m_pAudioPlayIdEdit->text();
    m_editedLink.iAudioID = id.isEmpty() ? 0 : tessel::StdStringToInt(id.trimmed().toStdString());
    m_editedLink.iAudioPlayMode = m_ui.m_pAudioPlayModeCmb->currentData(Qt::UserRole).toInt();
}

bool CEventCardLinkWidget::IsChanged()
{
    if (!m_bNotAdding)
    {
        return true;
    }
    GetNewLink();
    return !SameTargets(m_loadedLink, m_editedLink);
}

bool CEventCardLinkWidget::Save()
{
    if (!m_bPermission)
    {
        SetButtons(false, false, false);
        m_ui.m_pLinkTagetWidget->setEnabled(false);
        return true;
    }
    m_bSwitchAllowed = false;
    if (!m_currentIndex.isValid())
    {
        return false;
    }
    ACC::EventCardLinkStruct link;
    if (!m_ui.m_pEventSourceCardLink->GetEventSourceInfo(link))
    {
        return false;
    }
    link.bMainDevBuzzerOn = m_ui.m_pHostBeetBtn->GetOnorOff();
    link.bMainDevBuzzerOff = m_ui.m_pHostBeetCloseBtn->GetOnorOff();
    link.bCapturePic = m_ui.m_pPhotoSnapBtn->GetOnorOff();
    link.bRecordVideo = m_ui.m_pVideoBtn->GetOnorOff();
    link.bAudioPlayOn = m_ui.m_pAudioPlayBtn->GetOnorOff();
    if (link.bAudioPlayOn)
    {
        const QString id = m_ui.m_pAudioPlayIdEdit->text().trimmed();
        if (id.isEmpty())
        {
            ShowNotice(tr("Audio ID cannot be empty."));
            return false;
        }
        const int value = tessel::StdStringToInt(id.toStdString());
        if (value < m_iAudioIdMin || value > m_iAudioIdMax)
        {
            ShowNotice(QObject::tr("range %1 to %2").arg(m_iAudioIdMin).arg(m_iAudioIdMax));
            return false;
        }
        link.iAudioID = value;
    }
    else
    {
        link.iAudioID = 0;
    }
    link.iAudioPlayMode = m_ui.m_pAudioPlayModeCmb->currentData(Qt::UserRole).toInt();
    link.strReaderBuzzersOn = m_ui.m_pCardReaderLinkWidget->GetFirstCfg();
    link.strReaderBuzzersOff = m_ui.m_pCardReaderLinkWidget->GetSecondCfg();
    link.strAlarmOutsOn = m_ui.m_pAlarmOutLinkWidget->GetFirstCfg();
    link.strAlarmOutsOff = m_ui.m_pAlarmOutLinkWidget->GetSecondCfg();
    link.strAlarmInsOn = m_ui.m_pAlarmInLinkWidget->GetFirstCfg();
    link.strAlarmInsOff = m_ui.m_pAlarmInLinkWidget->GetSecondCfg();
    if (!m_ui.m_pDoorLinkWidget->GetCfg(link.strDoorsOpen, link.strDoorsClose, link.strDoorsRemainOpen,
                                        link.strDoorsRemainClosed))
    {
        ShowNotice(tr("Door switch can not be associated with together"));
        return false;
    }
    if (link.iMainType == 2 && link.iEventSourceID > 0)
    {
        const bool guarded = (link.iSubType >= 18 && link.iSubType <= 28) || link.iSubType == 54;
        const bool clash = guarded ? Lists(link.strDoorsOpen, link.iEventSourceID) ||
                                         Lists(link.strDoorsRemainOpen, link.iEventSourceID)
                                   : Lists(link.strDoorsOpen, link.iEventSourceID) ||
                                         Lists(link.strDoorsClose, link.iEventSourceID) ||
                                         Lists(link.strDoorsRemainOpen, link.iEventSourceID) ||
                                         Lists(link.strDoorsRemainClosed, link.iEventSourceID);
        if (clash)
        {
            ShowNotice(guarded ? tr("For security reasons, the event does not allow the open or normal operation of "
                                    "the linkage gate.")
                               : tr("Event Door Source And Link Target cann't not be same"),
                       this);
            return false;
        }
    }

    QStandardItem* item = m_pTreeModel->itemFromIndex(m_currentIndex);
    const int kind = m_currentIndex.data(kKindRole).toInt();
    auto saved = [&](QStandardItem* ruleItem)
    {
        ruleItem->setText(MakeLinkName(link));
        ShowNotice(tr("Event /card linkage configuration saved.") + QStringLiteral("\n"));
        m_loadedLink = link;
        m_bSwitchAllowed = true;
        m_bNotAdding = true;
    };
    if (kind == 1)
    {
        link.strHostGuid = m_currentIndex.parent().data(kGuidRole).value<std::string>();
        link.iLinkNo = m_currentIndex.data(kLinkNoRole).toInt();
        if (link.strHostGuid.empty())
        {
            return false;
        }
        if (LinksNothing(link))
        {
            ShowNotice(tr("Linkage cannot be empty."));
            return false;
        }
        if (!Links()->ModifyLink(link))
        {
            ShowNotice(tr("Saving configuration failed.") + LastErrorText());
            return false;
        }
        saved(item);
        return true;
    }
    if (kind != 0 || item == nullptr)
    {
        return true;
    }
    link.strHostGuid = m_currentIndex.data(kGuidRole).value<std::string>();
    if (link.strHostGuid.empty())
    {
        return false;
    }
    if (!m_bNotAdding && LinksNothing(link))
    {
        ShowNotice(tr("Linkage cannot be empty."));
        return false;
    }
    int clashing = 0;
    if (!Links()->CheckUnique(clashing, link))
    {
        if (!Confirmed(tr("Information"), tr("Overwrite the current configuration?"), m_pParent))
        {
            return false;
        }
        for (int child = 0; child < item->rowCount(); ++child)
        {
            QStandardItem* rule = item->child(child, 0);
            if (rule->data(kLinkNoRole).toInt() != clashing)
            {
                continue;
            }
            if (!Links()->ModifyLink(link))
            {
                ShowNotice(tr("Saving configuration failed.") + LastErrorText());
                return false;
            }
            saved(rule);
            m_ui.m_pEventSourceCardLink->SetEventRadioEnabled(false);
            ShowItem(rule->index());
            return true;
        }
    }
    CPublicClientController* controller = Controller();
    tessel::IAbstractDevice* device = controller != nullptr ? controller->GetIDeviceByGUID(link.strHostGuid) : nullptr;
    if (device == nullptr)
    {
        return false;
    }
    tessel::AbstractNorvDeviceStruct record;
    device->ToStruct(record);
    link.iLinkNo = Links()->GetMinUsableNo(record.stACSLink.iMaxLinkCount);
    if (link.iLinkNo == 0)
    {
        ShowNotice(tr("Up to %1 linkages can be added.").arg(record.stACSLink.iMaxLinkCount));
        return false;
    }
    if (LinksNothing(link))
    {
        ShowNotice(tr("Linkage cannot be empty."));
        return false;
    }
    if (!Links()->AddLink(link))
    {
        ShowNotice(tr("Saving configuration failed.") + LastErrorText());
        return false;
    }
    m_ui.m_pEventSourceCardLink->SetEventRadioEnabled(false);
    auto* rule = new QStandardItem(QIcon(QString::fromLatin1(kRuleIcon)), MakeLinkName(link));
    rule->setData(QVariant::fromValue(link.strHostGuid), kGuidRole);
    rule->setData(link.iLinkNo, kLinkNoRole);
    rule->setData(1, kKindRole);
    item->appendRow(rule);
    saved(rule);
    ShowItem(rule->index());
    return true;
}
} // namespace ACC
