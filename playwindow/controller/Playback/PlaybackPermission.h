#pragma once

class QWidget;

namespace tessel
{
struct CameraStruct;
class ICamera;
} // namespace tessel

namespace OxelPlayWindow
{
// The logged-in user's playback rights on a camera, as the UI data controller's facade answers them.
class CPlaybackPermission
{
public:
    CPlaybackPermission();
    ~CPlaybackPermission();

    bool CheckPlayback(const tessel::CameraStruct& camera, QWidget* parent, bool show) const;
    bool CheckDownload(const tessel::ICamera* camera, QWidget* parent, bool show) const;
    bool CheckSnapshot(const tessel::CameraStruct& camera, QWidget* parent, bool show) const;
    bool CheckRecord(const tessel::CameraStruct& camera, QWidget* parent, bool show) const;
};
} // namespace OxelPlayWindow
