#pragma once
// The PTZ command executor of one PTZ panel: the camera it steers, the preview library's two PTZ streams for
// it, the operation log of a successful command and the failure message with the device's last error. It also
// reads and writes the channel PTZ state flags that every panel on the same camera shares.

#include <QtCore/QString>

#include <memory>
#include <string>
#include <vector>

class QWidget;
struct DAXO_CRUISEPOINT_V50;
struct DAXO_POINT_FRAME;
struct tagDAXO_PRESET_NAME;
struct tagKB3DPTZCONTROL;

namespace Pendra
{
class CPTZCtrlStream;
class CFishEyePTZCtrlStream;
struct FishEyeCruisePathInfo;
} // namespace Pendra

namespace tessel
{
class ICamera;
}

class CPTZControl
{
public:
    CPTZControl(QWidget* pOwner, bool bFishEye);
    ~CPTZControl();
    CPTZControl(const CPTZControl&) = delete;
    CPTZControl& operator=(const CPTZControl&) = delete;

    // Null releases; a zero channel binds as null. Always true.
    bool SetControlHandle(tessel::ICamera* pCamera);
    tessel::ICamera* GetControlHandle() const { return m_pCamera; }
    bool IsCameraValid(const tessel::ICamera* pCamera) const;
    bool IsZeroChannel(const tessel::ICamera* pCamera) const;
    bool IsFishEye() const { return m_bFishEye; }

    // Channel PTZ state flags: no device traffic.
    bool IsLight() const;
    bool SetLight(bool bOn);
    bool IsWiper() const;
    bool SetWiper(bool bOn);
    bool IsAutoTurn() const;
    bool SetAutoTurn(bool bOn, int iSpeed);
    bool IsRecordPattern() const;
    bool SetRecordPattern(bool bOn);
    bool IsRunPattern() const;
    bool SetRunPattern(bool bOn);
    bool IsRunPatrol() const;
    bool SetRunPatrol(bool bOn);

    // Device states.
    bool IsDeicing();
    // 0 success, else the device's code; -1 without a camera.
    int SetDeicing(bool bOn);
    bool IsManualFaceSnap();
    // -1 without a camera.
    int GetLinkageStatus();
    bool SetLinkageStatus(bool bOn);

    // A stop value of 1 stops, anything else starts.
    bool PTZControl(unsigned int uiCommand, unsigned int uiStop, int iSpeed, const std::string& strCloudSession);
    bool PTZControl(tagKB3DPTZCONTROL* pControl, bool bStop);
    bool PTZPreset(unsigned int uiCommand, unsigned int uiPreset);
    bool PTZQueltPreset(unsigned int uiCommand, int& iPreset);
    bool PTZTrack(unsigned int uiCommand);
    bool PTZTrackEx(unsigned int uiCommand, unsigned int uiPattern);
    bool PTZPatrol(unsigned int uiCommand, unsigned char byRoute, unsigned char byPoint, unsigned short wValue);
    // The record must be zeroed by the caller.
    bool GetPTZPatrol(unsigned int uiRoute, DAXO_CRUISEPOINT_V50& cruise, int iFlag);
    bool GetFishEyePTZCruise(std::vector<Pendra::FishEyeCruisePathInfo>& vecPaths);
    bool PTZSelZoomIn(const DAXO_POINT_FRAME& frame);
    bool PTZMenu();
    bool OneTouchCurise(bool bOn);
    bool OneTouchLightHouse(bool bOn);
    bool ManualTrack(float fX, float fY, float fWidth, float fHeight, int iMode);
    bool PTZOneKeyFocus();
    bool PTZResetPosition();
    bool SetManualFaceSnap(bool bOn);
    bool GetPresetName(tagDAXO_PRESET_NAME* pNames, unsigned int uiCount);
    bool SetPresetName(const tagDAXO_PRESET_NAME* pNames, unsigned int uiCount);
    // The names the channel PTZ state keeps; the device is not asked.
    QString GetPresetName(unsigned int uiIndex) const;
    bool SetPresetName(const QString& strName, unsigned int uiIndex);

    // True exactly when the start repeats the last direction start at the same speed (nothing to send); keeps
    // the direction memory as a sent command does.
    bool IsSamePtzDirectionControl(unsigned int uiCommand, unsigned int uiStop, int iSpeed);

    Pendra::CPTZCtrlStream* GetPTZStream() const { return m_pPTZStream.get(); }
    Pendra::CFishEyePTZCtrlStream* GetFishEyePTZStream() const { return m_pFishEyeStream.get(); }

private:
    bool HasCamera() const { return IsCameraValid(m_pCamera); }
    // Logs a success when bLog, shows the failure text otherwise; the command's own result.
    bool Finish(bool bResult, bool bLog, const char* pFailure) const;
    void ResetDirection();

    tessel::ICamera* m_pCamera = nullptr;
    QWidget* m_pOwner = nullptr;
    std::unique_ptr<Pendra::CPTZCtrlStream> m_pPTZStream;
    std::unique_ptr<Pendra::CFishEyePTZCtrlStream> m_pFishEyeStream;
    bool m_bFishEye = false;
    int m_iLastDirection = 0;
    int m_iLastSpeed = -1;
};
