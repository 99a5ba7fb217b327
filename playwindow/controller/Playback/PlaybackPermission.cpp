#include "playwindow/controller/Playback/PlaybackPermission.h"

#include <PluginAPI/Entity/CameraStruct.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/UserPermissionType.h>

namespace OxelPlayWindow
{
namespace
{
constexpr unsigned int kNoCamera = 0xFFFFFFFF;

// Without the facade nobody can grant the right.
bool Ask(UserPermission::Type right, unsigned int cameraID, const std::string& cameraName, QWidget* parent, bool show)
{
    auto* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    return facade != nullptr &&
           facade->CheckCameraOperRight(right, cameraID, cameraName, parent,
                                        show ? Vistrel::NO_PRIVILEGE_TELL : Vistrel::NO_PRIVILEGE_SILENT);
}

bool AskForCamera(UserPermission::Type right, const tessel::CameraStruct& camera, QWidget* parent, bool show)
{
    return camera.uiCameraID != kNoCamera && Ask(right, camera.uiCameraID, camera.strCameraName, parent, show);
}
} // namespace

CPlaybackPermission::CPlaybackPermission() = default;
CPlaybackPermission::~CPlaybackPermission() = default;

bool CPlaybackPermission::CheckPlayback(const tessel::CameraStruct& camera, QWidget* parent, bool show) const
{
    return AskForCamera(UserPermission::PLAYBACK_REMOTE_FILE, camera, parent, show);
}

bool CPlaybackPermission::CheckDownload(const tessel::ICamera* camera, QWidget* parent, bool show) const
{
    if (camera == nullptr)
    {
        return false;
    }
    const tessel::CameraStruct record = camera->ToStruct();
    return Ask(UserPermission::DOWNLOAD_REMOTE_FILE, record.uiCameraID, record.strCameraName, parent, show);
}

bool CPlaybackPermission::CheckSnapshot(const tessel::CameraStruct& camera, QWidget* parent, bool show) const
{
    return AskForCamera(UserPermission::SNAPSHOT, camera, parent, show);
}

bool CPlaybackPermission::CheckRecord(const tessel::CameraStruct& camera, QWidget* parent, bool show) const
{
    return AskForCamera(UserPermission::REMOTE_RECORD, camera, parent, show);
}
} // namespace OxelPlayWindow
