#include "logical/ACCEventManage/CrossDeviceAlarmListener.h"

#include "logical/ACCEventManage/AlarmTypeEnumsStruct.h"
#include "logical/ACCEventManage/CrossDeviceAlarmTriggerTask.h"
#include "logical/ACCEventManage/CrossDeviceLinkCfgManager.h"
#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include <PluginAPI/Alarm/ACSAlarmStruct.h>

#include <Gantrel/DoorInfoParamsConfig.h>
#include <Vistrel/ClientAlarmEventPool.h>
#include <Vistrel/PersonelManager.h>
#include <Vistrel/PublicClientController.h>

namespace TESSEL
{
namespace
{
// The card numbers of two kinds of door authentication; the door's configuration names their card.
const char* const kFirstDoorCard = "18446744073709551614";
const char* const kSecondDoorCard = "18446744073709551613";

// "IO triggered" events tell input and output apart by their trigger.
int EventCode(const tessel::ACSAlarmStruct& data)
{
    if (data.iEventCode == 589825 && (data.iTrigger == 1 || data.iTrigger == 2))
    {
        return data.iTrigger == 1 ? 66349 : 66350;
    }
    if (data.iEventCode == 589826 && (data.iTrigger == 1 || data.iTrigger == 2))
    {
        return data.iTrigger == 1 ? 200451 : 200452;
    }
    return data.iEventCode;
}

void Post(const CrossDeviceLinkTargets& targets)
{
    if (!targets.empty())
    {
        Tamber::CSingleton<tessel::CMessageLoopForAlarmFactory>::Instance()->PostTask(
            new CCrossDeviceAlarmTriggerTask(targets));
    }
}
} // namespace

void AlarmPoll2Alarm(ACC::ACCAlarmInfoStruct& info, Vistrel::CClientAlarmEventPool* event)
{
    const tessel::ACSAlarmStruct data = event->GetACSAlarmData();
    info.strAlarmID = std::to_string(event->GetAlarmID());

    info.iEventCode = EventCode(data);
    ACC::AlarmTypeEnumsStruct::GetMainSubTypeByEventCode(info.iMainType, info.iSubType, info.iEventCode);

    info.llAlarmTime = static_cast<std::int64_t>(event->GetAlarmTime());
    info.strDeviceGUID = event->GetAbstractDeviceGUID();
    info.strDeviceName = event->GetDeviceName().toStdString();
    info.iSubDevID = data.iSubDevID;
    const std::string objectID = std::to_string(event->GetObjectID());
    const std::string objectName = event->GetObjectName().toStdString();
    switch (event->GetObjectType())
    {
    case tessel::IAlarm::OBJECT_ACS_DOOR:
        info.strDoorID = objectID;
        info.strDoorName = objectName;
        break;
    case tessel::IAlarm::OBJECT_ACS_CARD_READER:
        info.strCardReaderID = objectID;
        info.strCardReaderName = objectName;
        break;
    case tessel::IAlarm::OBJECT_ACS_ALARM_INPUT:
        info.strAlarmInID = objectID;
        info.strAlarmInName = objectName;
        info.iAlarmInNo = data.iAlarmInID;
        break;
    case tessel::IAlarm::OBJECT_ACS_ZONE:
        info.strAlarmInID = objectID;
        info.strAlarmInName = objectName;
        info.iAlarmInNo = data.iEventAlarmInID;
        break;
    default:
        break;
    }
    info.iDoorNo = data.iDoorID;
    info.iCardReaderKind = data.iCardReaderKind;
    info.iCardReaderNo = data.iReaderID;
    info.iAlarmOutNo = data.iAlarmOutID;
    info.strCardNo = data.strCardNo;

    if (!info.strCardNo.empty())
    {
        CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        CPersonelManager* persons = controller != nullptr ? controller->GetPersonelManager() : nullptr;
        PersonInfo person;
        if (persons != nullptr && persons->GetPersonByCardNo(info.strCardNo, person))
        {
            info.strPersonName = person.strName;
            info.strPersonKey = person.strPersonKey;
        }
    }

    if (info.strCardNo == kFirstDoorCard || info.strCardNo == kSecondDoorCard)
    {
        gnt::DoorConfigParameters door;
        door.iDoorNo = info.iDoorNo;
        Tamber::CSingleton<gnt::CDoorInfoParamsConfig>::Instance()->GetConfigParams(info.strDeviceGUID, door);
        info.strCardNo = info.strCardNo == kFirstDoorCard ? door.strCardText1 : door.strCardText2;
    }

    info.iInOut = data.iInOut;
    info.iVerifyMode = data.iVerifyID;
    info.iRoleID = data.iRoleID;
    info.iWhiteListNo = data.iWhiteListNo;
    info.iReportChannel = data.iReportChannel;
    info.iEventAlarmInID = data.iEventAlarmInID;
    info.strPictureURL = data.strPictureURL;
    info.iEventType = data.iEventType;
    info.uiSerialNo = data.uiSerialNo;

    if (info.iEventType == 1)
    {
        const tessel::ACSIdentityCardInfo& card = data.struIdentityCard;
        info.strIdentityName = card.strName;
        info.strBirth = card.strBirth;
        info.strAddress = card.strAddress;
        info.strIdNum = card.strIdNum;
        info.strIssuingAuthority = card.strIssuingAuthority;
        info.strStartDate = card.strStartDate;
        info.strEndDate = card.strEndDate;
        info.iSex = card.iSex;
        info.iNation = card.iNation;
        info.iTermOfValidity = card.iTermOfValidity;
        info.strPersonName = card.strName;
        info.strCardNo = card.strIdNum;
    }

    info.iEntryTimes = data.struCustomerNum.iEntryTimes;
    info.iExitTimes = data.struCustomerNum.iExitTimes;
}

CCrossDeviceAlarmListener::CCrossDeviceAlarmListener(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<ACC::ACCAlarmInfoStruct>("ACC::ACCAlarmInfoStruct");
    connect(this, &CCrossDeviceAlarmListener::SignalAlarmTrigger, this, &CCrossDeviceAlarmListener::OnAlarmTrigger);
    // Without the facade there is nothing to hear.
    if (CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        connect(controller, &CPublicClientController::SignalClientAlarmEvent, this,
                &CCrossDeviceAlarmListener::OnClientAlarmEvent);
    }
}

CCrossDeviceAlarmListener::~CCrossDeviceAlarmListener() = default;

void CCrossDeviceAlarmListener::OnClientAlarmEvent(QObject* pEvent)
{
    auto* event = qobject_cast<Vistrel::CClientAlarmEventPool*>(pEvent);
    if (event == nullptr || !event->IsAlarmPulse() || event->GetObjectType() < tessel::IAlarm::OBJECT_ACS_DEVICE ||
        event->GetObjectType() > tessel::IAlarm::OBJECT_ACS_ZONE)
    {
        return;
    }
    ACC::ACCAlarmInfoStruct info;
    AlarmPoll2Alarm(info, event);
    emit SignalAlarmTrigger(info);
}

void CCrossDeviceAlarmListener::OnAlarmTrigger(const ACC::ACCAlarmInfoStruct& struAlarm)
{
    if (struAlarm.iEventType == 2)
    {
        return;
    }
    const CCrossDeviceLinkCfgManager* rules = Tamber::CSingleton<CCrossDeviceLinkCfgManager>::Instance();
    if (!struAlarm.strCardNo.empty())
    {
        CrossDeviceLinkCfgQueryParam card;
        card.strHost = struAlarm.strDeviceGUID;
        card.iMode = 1;
        card.iEventCode = 0;
        card.strCardNo = struAlarm.strCardNo;
        card.iEventSourceID = struAlarm.iCardReaderNo;
        Post(rules->FindCrossDeviceLinkCfg(card));
    }
    CrossDeviceLinkCfgQueryParam event;
    event.strHost = struAlarm.strDeviceGUID;
    event.iMode = 0;
    event.iEventCode = struAlarm.iEventCode;
    switch (struAlarm.iMainType)
    {
    case 1:
        event.iEventSourceID = struAlarm.iAlarmInNo;
        break;
    case 2:
        event.iEventSourceID = struAlarm.iDoorNo;
        break;
    case 3:
        event.iEventSourceID = struAlarm.iCardReaderNo;
        break;
    default:
        event.iEventSourceID = 0;
        break;
    }
    Post(rules->FindCrossDeviceLinkCfg(event));
}
} // namespace TESSEL
