#pragma once
// The UI data controller's numbering of rights, taken by its rights checks. It equals the client's own
// permission numbers apart from the device rights (100 -> 101, 101 -> 102).

namespace UserPermission
{
enum Type : int
{
    NONE = 0,
    // Camera rights of playback.
    SNAPSHOT = 3,
    PLAYBACK_REMOTE_FILE = 7,
    DOWNLOAD_REMOTE_FILE = 8,
    REMOTE_RECORD = 9,
};
} // namespace UserPermission
