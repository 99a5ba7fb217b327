#pragma once

#include "playwindow/controller/Playback/PlaybackAbilityParam.h"

#include <Cravel/SmartSearchFeature.h>
#include <Cravel/VideoResolutionEntryOfPlayConvert.h>

#include <QVector>

class QWidget;

namespace tessel
{
struct CameraStruct;
}

namespace OxelPlayWindow
{
// One camera's playback abilities, read once from its capabilities and answered from memory afterwards.
class CPlaybackAbility
{
public:
    CPlaybackAbility();
    ~CPlaybackAbility();

    void InitCameraAbility(const tessel::CameraStruct& camera, QWidget* parent);
    void InitRecordAbility(const tessel::CameraStruct& camera, QWidget* parent);
    void ClearCameraAbility();

    bool IsSupportReversePlayback() const;
    bool IsSupportLabel() const;
    bool IsSupportDynamic() const;
    bool IsSupportPlayConvert() const;
    QVector<Cravel::VideoResolutionEntryOfPlayConvert> GetConvertAbility() const;
    bool IsSupportTraversePlane() const;
    bool IsSupportIntrusion() const;
    bool IsSupportVCAPlayback() const;
    bool GetFishEyeAbility() const;
    int GetPlaceType() const;
    void SetPlaceType(int placeType);
    PlaybackAbilityParam GetRecordAbility() const;
    void SetRecordAbility(const PlaybackAbilityParam& ability);
    bool IsSupportATMCard() const;
    bool IsSupportATMCond() const;
    bool IsSupportATMplayback() const;
    bool IsSupportPosPlayback() const;
    bool IsQuelt() const;
    void SetIsQuelt(bool quelt);
    bool IsATMDevice(int deviceType);

private:
    void ReadFishEye(const tessel::CameraStruct& camera);
    void ReadStorageServerSearches(const tessel::CameraStruct& camera);

protected:
    // Offered by the camera's device or by its storage server.
    bool m_bTraversePlaneSearch = false;
    bool m_bIntrusionSearch = false;
    PlaybackAbilityParam m_stRecordAbility;
    Cravel::HumanFeature m_traversePlaneHuman;
    Cravel::ObjectFeature m_traversePlaneObject;
    Cravel::HumanFeature m_intrusionHuman;
    Cravel::ObjectFeature m_intrusionObject;
    bool m_bCloudDevice = false;
};
} // namespace OxelPlayWindow
