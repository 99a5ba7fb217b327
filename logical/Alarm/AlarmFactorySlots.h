#pragma once
// The alarm centre's factories: one owned slot per factory, made by InitCenter and deleted by UninitCenter.

#include <memory>

namespace tessel
{
class CACSAlarmFactory;
class CAlarmFactory;
class CAlarmV30Factory;
class CAUXAlarmResultFactory;
class CMatrixAlarmResultFactory;
class CVCAAlarmFactory;
class CFaceSnapAlarmResultFactory;
class CDefocusAlarmFactory;
class CSceneChangeAlarmFactory;
class CAudioExceptionAlarmFactory;
class CRuleAlarmFactory;
class CFaceDetectAlarmFactory;
class CAIDAlarmFactory;
class CTPSAlarmFactory;
class CSwitchAlarmFactory;
class CSensorAlarmFactory;
class CHostExceptionAlarmFactory;
class CCIDAlarmFactory;
class CExternalDeviceAlarmFactory;
class CSensorValueUploadAlarmFactory;
class CDataUploadAlarmFactory;
class CVehicleDetectionAlarmResultFactory;
class CHotSpareExceptedAlarmFactory;
class CVQDAlarmFactory;
class CVQDExAlarmFactory;
class CFaceDetectWithPicAlarmFactory;
class CAlarmV40Factory;
class CAlarmCVRFactory;
class CVideoIntercomUploadAlarmFactory;
class CVideoIntercomAlarmFactory;
class CLampAlarmFactory;
class CFireDetectWithPicAlarmFactory;
class CVanDalproofAlarmFactory;
class CAlarmCVRDeviceV40Factory;
class CAlarmStorageDetectionFactory;
class CBlackWhiteListWithPicAlarmFactory;
class CTemperatureAlarmFactory;
class CTemperatureDiffAlarmFactory;
class CShipsDetectionAlarmFactory;
class CFaceSnapMatchAlarmFactory;
class CFaceContrastAlarmFactory;
class CMimeJsonAlarmFactory;
class CFaceThermometryAlarmFactory;
class CClusterDevAlarmFactory;
class CQueltAlarmFactory;
class CCalvorAlarmFactory;
class CGPSAlarmFactory;
class CBaseAlarmFactory;

struct CAlarmFactorySlots
{
    CAlarmFactorySlots();
    ~CAlarmFactorySlots();
    CAlarmFactorySlots(const CAlarmFactorySlots&) = delete;
    CAlarmFactorySlots& operator=(const CAlarmFactorySlots&) = delete;

    // The factory that owns a device library command code; null for codes no factory owns.
    CBaseAlarmFactory* FactoryFor(int command) const;

    std::unique_ptr<CACSAlarmFactory> pACSAlarmFactory;
    std::unique_ptr<CAlarmFactory> pAlarmFactory;
    std::unique_ptr<CAlarmV30Factory> pAlarmV30Factory;
    std::unique_ptr<CAUXAlarmResultFactory> pAUXAlarmResultFactory;
    std::unique_ptr<CMatrixAlarmResultFactory> pMatrixAlarmResultFactory;
    std::unique_ptr<CVCAAlarmFactory> pVCAAlarmFactory;
    std::unique_ptr<CFaceSnapAlarmResultFactory> pFaceSnapAlarmResultFactory;
    std::unique_ptr<CDefocusAlarmFactory> pDefocusAlarmFactory;
    std::unique_ptr<CSceneChangeAlarmFactory> pSceneChangeAlarmFactory;
    std::unique_ptr<CAudioExceptionAlarmFactory> pAudioExceptionAlarmFactory;
    std::unique_ptr<CRuleAlarmFactory> pRuleAlarmFactory;
    std::unique_ptr<CFaceDetectAlarmFactory> pFaceDetectAlarmFactory;
    std::unique_ptr<CAIDAlarmFactory> pAIDAlarmFactory;
    std::unique_ptr<CTPSAlarmFactory> pTPSAlarmFactory;
    std::unique_ptr<CSwitchAlarmFactory> pSwitchAlarmFactory;
    std::unique_ptr<CSensorAlarmFactory> pSensorAlarmFactory;
    std::unique_ptr<CHostExceptionAlarmFactory> pHostExceptionAlarmFactory;
    std::unique_ptr<CCIDAlarmFactory> pCIDAlarmFactory;
    std::unique_ptr<CExternalDeviceAlarmFactory> pExternalDeviceAlarmFactory;
    std::unique_ptr<CSensorValueUploadAlarmFactory> pSensorValueUploadAlarmFactory;
    std::unique_ptr<CDataUploadAlarmFactory> pDataUploadAlarmFactory;
    std::unique_ptr<CVehicleDetectionAlarmResultFactory> pVehicleDetectionAlarmResultFactory;
    std::unique_ptr<CHotSpareExceptedAlarmFactory> pHotSpareExceptedAlarmFactory;
    std::unique_ptr<CVQDAlarmFactory> pVQDAlarmFactory;
    std::unique_ptr<CVQDExAlarmFactory> pVQDExAlarmFactory;
    std::unique_ptr<CFaceDetectWithPicAlarmFactory> pFaceDetectWithPicAlarmFactory;
    std::unique_ptr<CAlarmV40Factory> pAlarmV40Factory;
    std::unique_ptr<CAlarmCVRFactory> pAlarmCVRFactory;
    std::unique_ptr<CVideoIntercomUploadAlarmFactory> pVideoIntercomUploadAlarmFactory;
    std::unique_ptr<CVideoIntercomAlarmFactory> pVideoIntercomAlarmFactory;
    std::unique_ptr<CLampAlarmFactory> pLampAlarmFactory;
    std::unique_ptr<CFireDetectWithPicAlarmFactory> pFireDetectWithPicAlarmFactory;
    std::unique_ptr<CVanDalproofAlarmFactory> pVanDalproofAlarmFactory;
    std::unique_ptr<CAlarmCVRDeviceV40Factory> pAlarmCVRDeviceV40Factory;
    std::unique_ptr<CAlarmStorageDetectionFactory> pAlarmStorageDetectionFactory;
    std::unique_ptr<CBlackWhiteListWithPicAlarmFactory> pBlackWhiteListWithPicAlarmFactory;
    std::unique_ptr<CTemperatureAlarmFactory> pTemperatureAlarmFactory;
    std::unique_ptr<CTemperatureDiffAlarmFactory> pTemperatureDiffAlarmFactory;
    std::unique_ptr<CShipsDetectionAlarmFactory> pShipsDetectionAlarmFactory;
    std::unique_ptr<CFaceSnapMatchAlarmFactory> pFaceSnapMatchAlarmFactory;
    std::unique_ptr<CFaceContrastAlarmFactory> pFaceContrastAlarmFactory;
    std::unique_ptr<CMimeJsonAlarmFactory> pMimeJsonAlarmFactory;
    std::unique_ptr<CFaceThermometryAlarmFactory> pFaceThermometryAlarmFactory;
    std::unique_ptr<CClusterDevAlarmFactory> pClusterDevAlarmFactory;
    std::unique_ptr<CQueltAlarmFactory> pQueltAlarmFactory;
    std::unique_ptr<CCalvorAlarmFactory> pCalvorAlarmFactory;
    std::unique_ptr<CGPSAlarmFactory> pGPSAlarmFactory;
};
} // namespace tessel
