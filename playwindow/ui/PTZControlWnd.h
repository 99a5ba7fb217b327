#pragma once
// The PTZ panel of a play window's camera, as far as the play window and its on-screen PTZ drive it: the
// direction, zoom and auto-pan commands, keyboard 3D control, 3D positioning, manual tracking and ball-camera
// linkage. The panel's own buttons, presets, patrols and patterns are still to be built.

#include <QtCore/QMetaType>
#include <QtWidgets/QFrame>

#include <memory>
#include <string>

struct tagKB3DPTZCONTROL;

namespace Pendra
{
class CPTZCtrlStream;
}
namespace tessel
{
class ICamera;
}

class CPTZControlWnd : public QFrame
{
    Q_OBJECT

public:
    enum PtzControlType
    {
        PtzNone = 0,
        PtzFocusAdd = 1,
        PtzFocusSub = 2,
        PtzZoomIn = 3,
        PtzZoomOut = 4,
        PtzIrisAdd = 5,
        PtzIrisSub = 6,
        PtzLight = 7,
        PtzWiper = 8,
        PtzAutoPan = 9,
        PtzUp = 10,
        PtzUpRight = 11,
        PtzRight = 12,
        PtzDownRight = 13,
        PtzDown = 14,
        PtzDownLeft = 15,
        PtzLeft = 16,
        PtzUpLeft = 17,
    };
    Q_ENUM(PtzControlType)

    // The speed of the panel's slider, which a command with a speed below 1 runs at.
    static constexpr int kDefaultSpeed = 4;

    // The flags choose panel features that are still to be built; they have no effect yet.
    explicit CPTZControlWnd(QWidget* parent = nullptr, bool bFeature1 = false, bool bFeature2 = false,
                            bool bFeature3 = false);
    ~CPTZControlWnd() override;

    // Null unbinds; commands need a bound camera.
    void SetCamera(tessel::ICamera* camera);
    tessel::ICamera* GetCamera() const;
    bool IsAutoPan() const;
    int GetSpeed() const;

    void Set3DPosition(bool bOpen);
    bool Is3DPosition() const;
    void SetManualTrack(bool bOpen);
    bool IsManualTrack() const;
    void SetBallLinkage(bool bOn);
    bool IsBallLinkage() const;
    void SetLinkageStatus(bool bOn);
    // 1 on, 0 off, -1 unknown (no camera, or the device did not answer).
    int GetLinkageStatus();

    bool PtzControl(PtzControlType command, bool bStop, int speed, int patternID, bool bNeedJudge3DPTZAbility,
                    const std::string& strCloudSession);
    // The keyboard's 3D control record; false without a camera.
    bool PtzControl(tagKB3DPTZCONTROL* pControl, bool bStop);
    // The frame on the device's 0..255 picture scale.
    bool PTZ3DPositionControl(int x1, int y1, int x2, int y2);
    // Fractions of the picture; mode 0 manual tracking, 1 ball-camera linkage.
    bool ManualTrackControl(int mode, float x0, float y0, float x1, float y1);
    // The same with the mode last: 0 manual tracking, 1 ball-camera linkage.
    bool ManualTrackControl(float x0, float y0, float x1, float y1, int type);

Q_SIGNALS:
    void SignalPTZWndClosed();
    void SignalOpen3DPos(bool bOpen);
    void SignalOpenManualTrack(bool bOpen);
    // The Kestrova panoramic view's controls, for the play window that shows it.
    void SignalKestrovaControl(int iType, int iValue);
    void SignalKestrovaControlStop();
    void SignalKestrovaAutoScanClicked(int iValue);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Pendra::CPTZCtrlStream> m_pStream;
    tessel::ICamera* m_pCamera = nullptr;
    bool m_bAutoPan = false;
    bool m_b3DPosition = false;
    bool m_bManualTrack = false;
    bool m_bBallLinkage = false;
    int m_iSpeed = kDefaultSpeed;
};
