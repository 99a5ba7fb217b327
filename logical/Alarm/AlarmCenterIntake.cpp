// The intake of the alarm centre: start and stop, the library callbacks and the routing of raw records to
// the factories.

#include "logical/Alarm/AlarmCenter.h"

#include "logical/Alarm/ACSAlarmFactory.h"
#include "logical/Alarm/AIDAlarmFactory.h"
#include "logical/Alarm/AUXAlarmResultFactory.h"
#include "logical/Alarm/AlarmCVRDeviceV40Factory.h"
#include "logical/Alarm/AlarmCVRFactory.h"
#include "logical/Alarm/AlarmFactory.h"
#include "logical/Alarm/AlarmFactorySlots.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/AlarmStorageDetectionFactory.h"
#include "logical/Alarm/AlarmUrlUploader.h"
#include "logical/Alarm/AlarmV30Factory.h"
#include "logical/Alarm/AlarmV40Factory.h"
#include "logical/Alarm/AudioExceptionAlarmFactory.h"
#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/BlackWhiteListWithPicAlarmFactory.h"
#include "logical/Alarm/CIDAlarmFactory.h"
#include "logical/Alarm/CalvorAlarmFactory.h"
#include "logical/Alarm/ClusterDeviceAlarmFactory.h"
#include "logical/Alarm/DataUploadAlarmFactory.h"
#include "logical/Alarm/DefocusAlarmFactory.h"
#include "logical/Alarm/ExternalDeviceAlarmFactory.h"
#include "logical/Alarm/FaceContrastAlarmFactory.h"
#include "logical/Alarm/FaceDetectAlarmFactory.h"
#include "logical/Alarm/FaceDetectWithPicAlarmFactory.h"
#include "logical/Alarm/FaceSnapAlarmResultFactory.h"
#include "logical/Alarm/FaceSnapMatchAlarmFactory.h"
#include "logical/Alarm/FaceThermometryAlarmFactory.h"
#include "logical/Alarm/FireDetectWithPicAlarmFactory.h"
#include "logical/Alarm/GPSAlarmFactory.h"
#include "logical/Alarm/HostExceptionAlarmFactory.h"
#include "logical/Alarm/HotSpareExceptedAlarmFactory.h"
#include "logical/Alarm/LampAlarmFactory.h"
#include "logical/Alarm/MatrixAlarmResultFactory.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "logical/Alarm/MimeJsonAlarmFactory.h"
#include "logical/Alarm/QueltAlarmFactory.h"
#include "logical/Alarm/RuleAlarmFactory.h"
#include "logical/Alarm/SceneChangeAlarmFactory.h"
#include "logical/Alarm/SensorAlarmFactory.h"
#include "logical/Alarm/SensorValueUploadAlarmFactory.h"
#include "logical/Alarm/ShipsDetectionAlarmFactory.h"
#include "logical/Alarm/SwitchAlarmFactory.h"
#include "logical/Alarm/TPSAlarmFactory.h"
#include "logical/Alarm/TemperatureAlarmFactory.h"
#include "logical/Alarm/TemperatureDiffAlarmFactory.h"
#include "logical/Alarm/VCAAlarmFactory.h"
#include "logical/Alarm/VQDAlarmFactory.h"
#include "logical/Alarm/VQDExAlarmFactory.h"
#include "logical/Alarm/VanDalproofAlarmFactory.h"
#include "logical/Alarm/VehicleDetectionAlarmResultFactory.h"
#include "logical/Alarm/VideoIntercomAlarmFactory.h"
#include "logical/Alarm/VideoIntercomUploadAlarmFactory.h"
#include "logical/Common/CallbackGuard.h"

#include <DaxoSDK/DaxoAlarm.h>
#include <DaxoSDK/DaxoDeviceAlarm.h>
#include <Gantrel/Gantrel.h>
#include <QueltOpenSDKComm/QueltOpenSDKAlarm.h>
#include <Tamber/Log.h>
#include <Zebo/ZeboEvent.h>

#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>

namespace tessel
{
namespace
{
const char* const kLogCategory = "[AlarmCenter]";

constexpr int kV30Command = 0x4000;
} // namespace

CBaseAlarmFactory* CAlarmFactorySlots::FactoryFor(int command) const
{
    switch (command)
    {
    case 0x64:
        return pCalvorAlarmFactory.get();
    case 0x1100:
        return pAlarmFactory.get();
    case 0x1102:
        return pVCAAlarmFactory.get();
    case 0x1104:
        return pMatrixAlarmResultFactory.get();
    case 0x1106:
        return pFaceDetectAlarmFactory.get();
    case 0x1107:
        return pRuleAlarmFactory.get();
    case 0x1112:
        return pFaceSnapAlarmResultFactory.get();
    case 0x1113:
        return pTPSAlarmFactory.get();
    case 0x1115:
        return pAIDAlarmFactory.get();
    case 0x1116:
        return pVQDExAlarmFactory.get();
    case 0x1120:
        return pSensorValueUploadAlarmFactory.get();
    case 0x1121:
        return pSensorAlarmFactory.get();
    case 0x1122:
        return pSwitchAlarmFactory.get();
    case 0x1123:
        return pHostExceptionAlarmFactory.get();
    case 0x1127:
        return pCIDAlarmFactory.get();
    case 0x1128:
        return pExternalDeviceAlarmFactory.get();
    case 0x1129:
        return pDataUploadAlarmFactory.get();
    case 0x1130:
        return pSceneChangeAlarmFactory.get();
    case 0x1132:
        return pVideoIntercomUploadAlarmFactory.get();
    case 0x1133:
        return pVideoIntercomAlarmFactory.get();
    case 0x1150:
        return pAudioExceptionAlarmFactory.get();
    case 0x1151:
        return pDefocusAlarmFactory.get();
    case 0x1202:
        return pGPSAlarmFactory.get();
    case 0x2820:
        return pAUXAlarmResultFactory.get();
    case 0x2902:
        return pFaceContrastAlarmFactory.get();
    case 0x3050:
        return pVehicleDetectionAlarmResultFactory.get();
    case 0x3059:
        return pBlackWhiteListWithPicAlarmFactory.get();
    case 0x4000:
        return pAlarmV30Factory.get();
    case 0x4005:
        return pAlarmCVRFactory.get();
    case 0x4006:
        return pHotSpareExceptedAlarmFactory.get();
    case 0x4007:
        return pAlarmV40Factory.get();
    case 0x4009:
        return pAlarmCVRDeviceV40Factory.get();
    case 0x4010:
        return pFaceDetectWithPicAlarmFactory.get();
    case 0x4013:
        return pVanDalproofAlarmFactory.get();
    case 0x4015:
        return pAlarmStorageDetectionFactory.get();
    case 0x4521:
        return pShipsDetectionAlarmFactory.get();
    case 0x4991:
        return pFireDetectWithPicAlarmFactory.get();
    case 0x4993:
        return pMimeJsonAlarmFactory.get();
    case 0x4994:
        return pFaceThermometryAlarmFactory.get();
    case 0x5211:
        return pTemperatureDiffAlarmFactory.get();
    case 0x5212:
        return pTemperatureAlarmFactory.get();
    case 0x6000:
        return pVQDAlarmFactory.get();
    case 0x6002:
        return pLampAlarmFactory.get();
    case 0x6020:
        return pClusterDevAlarmFactory.get();
    default:
        return nullptr;
    }
}

CAlarmFactorySlots::CAlarmFactorySlots()
    : pACSAlarmFactory(std::make_unique<CACSAlarmFactory>()), pAlarmFactory(std::make_unique<CAlarmFactory>()),
      pAlarmV30Factory(std::make_unique<CAlarmV30Factory>()),
      pAUXAlarmResultFactory(std::make_unique<CAUXAlarmResultFactory>()),
      pMatrixAlarmResultFactory(std::make_unique<CMatrixAlarmResultFactory>()),
      pVCAAlarmFactory(std::make_unique<CVCAAlarmFactory>()),
      pFaceSnapAlarmResultFactory(std::make_unique<CFaceSnapAlarmResultFactory>()),
      pDefocusAlarmFactory(std::make_unique<CDefocusAlarmFactory>()),
      pSceneChangeAlarmFactory(std::make_unique<CSceneChangeAlarmFactory>()),
      pAudioExceptionAlarmFactory(std::make_unique<CAudioExceptionAlarmFactory>()),
      pRuleAlarmFactory(std::make_unique<CRuleAlarmFactory>()),
      pFaceDetectAlarmFactory(std::make_unique<CFaceDetectAlarmFactory>()),
      pAIDAlarmFactory(std::make_unique<CAIDAlarmFactory>()), pTPSAlarmFactory(std::make_unique<CTPSAlarmFactory>()),
      pSwitchAlarmFactory(std::make_unique<CSwitchAlarmFactory>()),
      pSensorAlarmFactory(std::make_unique<CSensorAlarmFactory>()),
      pHostExceptionAlarmFactory(std::make_unique<CHostExceptionAlarmFactory>()),
      pCIDAlarmFactory(std::make_unique<CCIDAlarmFactory>()),
      pExternalDeviceAlarmFactory(std::make_unique<CExternalDeviceAlarmFactory>()),
      pSensorValueUploadAlarmFactory(std::make_unique<CSensorValueUploadAlarmFactory>()),
      pDataUploadAlarmFactory(std::make_unique<CDataUploadAlarmFactory>()),
      pVehicleDetectionAlarmResultFactory(std::make_unique<CVehicleDetectionAlarmResultFactory>()),
      pHotSpareExceptedAlarmFactory(std::make_unique<CHotSpareExceptedAlarmFactory>()),
      pVQDAlarmFactory(std::make_unique<CVQDAlarmFactory>()),
      pVQDExAlarmFactory(std::make_unique<CVQDExAlarmFactory>()),
      pFaceDetectWithPicAlarmFactory(std::make_unique<CFaceDetectWithPicAlarmFactory>()),
      pAlarmV40Factory(std::make_unique<CAlarmV40Factory>()), pAlarmCVRFactory(std::make_unique<CAlarmCVRFactory>()),
      pVideoIntercomUploadAlarmFactory(std::make_unique<CVideoIntercomUploadAlarmFactory>()),
      pVideoIntercomAlarmFactory(std::make_unique<CVideoIntercomAlarmFactory>()),
      pLampAlarmFactory(std::make_unique<CLampAlarmFactory>()),
      pFireDetectWithPicAlarmFactory(std::make_unique<CFireDetectWithPicAlarmFactory>()),
      pVanDalproofAlarmFactory(std::make_unique<CVanDalproofAlarmFactory>()),
      pAlarmCVRDeviceV40Factory(std::make_unique<CAlarmCVRDeviceV40Factory>()),
      pAlarmStorageDetectionFactory(std::make_unique<CAlarmStorageDetectionFactory>()),
      pBlackWhiteListWithPicAlarmFactory(std::make_unique<CBlackWhiteListWithPicAlarmFactory>()),
      pTemperatureAlarmFactory(std::make_unique<CTemperatureAlarmFactory>()),
      pTemperatureDiffAlarmFactory(std::make_unique<CTemperatureDiffAlarmFactory>()),
      pShipsDetectionAlarmFactory(std::make_unique<CShipsDetectionAlarmFactory>()),
      pFaceSnapMatchAlarmFactory(std::make_unique<CFaceSnapMatchAlarmFactory>()),
      pFaceContrastAlarmFactory(std::make_unique<CFaceContrastAlarmFactory>()),
      pMimeJsonAlarmFactory(std::make_unique<CMimeJsonAlarmFactory>()),
      pFaceThermometryAlarmFactory(std::make_unique<CFaceThermometryAlarmFactory>()),
      pClusterDevAlarmFactory(std::make_unique<CClusterDevAlarmFactory>()),
      pQueltAlarmFactory(std::make_unique<CQueltAlarmFactory>()),
      pCalvorAlarmFactory(std::make_unique<CCalvorAlarmFactory>()),
      pGPSAlarmFactory(std::make_unique<CGPSAlarmFactory>())
{
}

CAlarmFactorySlots::~CAlarmFactorySlots() = default;

void SDKAlarmCallback(int command, void* alarmer, char* buffer, unsigned int length, void* user)
{
    if (user != nullptr)
    {
        GuardCallback(kLogCategory, "SDKAlarmCallback",
                      [&] {
                          static_cast<CAlarmCenter*>(user)->ReceiveAlarmData(
                              command, static_cast<DAXO_ALARMER*>(alarmer), buffer, length);
                      });
    }
}

void SDKAlarmCallbackACS(Zebo::struZeboEventInfo* event, const char* text, void* user)
{
    if (user == nullptr || event == nullptr)
    {
        return;
    }
    GuardCallback(kLogCategory, "SDKAlarmCallbackACS",
                  [&]
                  {
                      const Zebo::struZeboEventInfo copy = *event;
                      CAlarmCenter* center = static_cast<CAlarmCenter*>(user);
                      std::shared_lock<std::shared_mutex> lock(center->m_factoryMutex);
                      if (center->m_pFactories != nullptr)
                      {
                          center->m_pFactories->pACSAlarmFactory->ReceiveRawData(copy, text);
                      }
                  });
}

void OpenSDKAlarmMessageCallBack(const char* first, const char* second, const char* third, void* user)
{
    if (user != nullptr)
    {
        GuardCallback(kLogCategory, "OpenSDKAlarmMessageCallBack",
                      [&] { static_cast<CAlarmCenter*>(user)->ReceiveOpenSDKAlarmData(first, second, third); });
    }
}

void CAlarmCenter::InitCenter()
{
    if (m_bInitialized)
    {
        return;
    }
    {
        std::unique_lock<std::shared_mutex> lock(m_factoryMutex);
        m_pFactories = std::make_unique<CAlarmFactorySlots>();
    }
    Tamber::CSingleton<CMessageLoopForAlarmFactory>::Instance()->Start();
    Tamber::CSingleton<CAlarmImageUploader>::Instance()->InitAlarmImageUploader();
    Tamber::CSingleton<CAlarmUrlUploader>::Instance()->InitAlarmUrlUploader();
    BeginThread(kCycleMs);
    gnt::RegisterAlarmCallBack(&SDKAlarmCallback, this);
    gnt::RegisterACSEventCallBack(&SDKAlarmCallbackACS, this);
    gnt::SetCalvorAlarmCallBack(&SDKAlarmCallback, this);
    QueltOpenSDKComm::CQueltOpenSDKAlarm().SetAlarmMsgCallBack(&OpenSDKAlarmMessageCallBack, this);
    m_bInitialized = true;
}

void CAlarmCenter::UninitCenter()
{
    if (!m_bInitialized)
    {
        return;
    }
    gnt::UnRegisterAlarmCallBack(&SDKAlarmCallback);
    gnt::UnRegisterACSEventCallBack(&SDKAlarmCallbackACS);
    // The layer has no withdrawal for panel alarms; an empty callback ends them all the same.
    gnt::SetCalvorAlarmCallBack(nullptr, nullptr);
    QueltOpenSDKComm::CQueltOpenSDKAlarm().SetAlarmMsgCallBack(nullptr, nullptr);
    EndThread();
    Tamber::CSingleton<CAlarmImageUploader>::Instance()->UninitAlarmImageUploader();
    Tamber::CSingleton<CAlarmUrlUploader>::Instance()->UninitAlarmUrlUploader();
    Tamber::CSingleton<CMessageLoopForAlarmFactory>::Instance()->Stop();
    DeleteFactories();
    m_bInitialized = false;
}

void CAlarmCenter::DeleteFactories()
{
    // Exclusive: a reception still running on a library thread finishes before its factory goes.
    std::unique_lock<std::shared_mutex> lock(m_factoryMutex);
    m_pFactories.reset();
}

void CAlarmCenter::ReceiveAlarmData(int command, DAXO_ALARMER* alarmer, char* buffer, unsigned int length)
{
    std::shared_lock<std::shared_mutex> lock(m_factoryMutex);
    if (m_pFactories == nullptr)
    {
        return;
    }
    if (CBaseAlarmFactory* factory = m_pFactories->FactoryFor(command))
    {
        factory->ReceiveRawData(command, alarmer, buffer, length);
    }
}

void CAlarmCenter::ReceiveAlarmDataACS(Zebo::struZeboEventInfo* event, const char* text)
{
    SDKAlarmCallbackACS(event, text, this);
}

void CAlarmCenter::ReceiveOpenSDKAlarmData(const char* first, const char* second, const char* third)
{
    TLOG_ERROR(kLogCategory, "ReceiveOpenSDKAlarmData.");
    if (first == nullptr || second == nullptr || third == nullptr)
    {
        TLOG_ERROR(kLogCategory, "Invalid alarm parameter.");
        return;
    }
    std::shared_lock<std::shared_mutex> lock(m_factoryMutex);
    if (m_pFactories != nullptr)
    {
        m_pFactories->pQueltAlarmFactory->ReceiveRawData(std::string(first), std::string(second), std::string(third));
    }
}

void CAlarmCenter::ReceiveAlarm(int loginID, Alarm::AlarmType type)
{
    DAXO_ALARMER alarmer;
    std::memset(&alarmer, 0, sizeof(alarmer));
    alarmer.lUserID = loginID;
    DAXO_ALARMINFO_V30 record;
    std::memset(&record, 0, sizeof(record));
    record.dwAlarmType = static_cast<std::uint32_t>(type);
    std::shared_lock<std::shared_mutex> lock(m_factoryMutex);
    if (m_pFactories != nullptr)
    {
        m_pFactories->pAlarmV30Factory->ReceiveRawData(kV30Command, &alarmer, reinterpret_cast<char*>(&record),
                                                       sizeof(record));
    }
}
} // namespace tessel
