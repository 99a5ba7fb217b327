#include "playwindow/controller/Playback/PlaybackString.h"

namespace OxelPlayWindow
{
CPlaybackString::CPlaybackString() = default;
CPlaybackString::~CPlaybackString() = default;

QString CPlaybackString::GetNoDownloadPermission() const
{
    return tr("No permission on remote download.");
}

QString CPlaybackString::GetDiskEnough() const
{
    return tr("Insufficient HDD space.");
}

QString CPlaybackString::GetGreaterThan() const
{
    return tr("The start time can't be later than or equal to end time.");
}
} // namespace OxelPlayWindow
