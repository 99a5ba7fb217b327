#pragma once
// Synchronous playback of several windows, as a host's playback page runs it. The host implements it; a playback
// display window only asks it. Plug-ins built against this class call its operations by their place in the
// table of virtual functions, so the order below is fixed, unused places included.

#include <QtCore/QObject>

#include <ctime>

namespace OxelPlayWindow
{
class CAbstractSyncPlaybackController : public QObject
{
    Q_OBJECT

public:
    explicit CAbstractSyncPlaybackController(QObject* parent = nullptr) : QObject(parent) {}
    ~CAbstractSyncPlaybackController() override = default;

    // Whether the host plays several windows in step now.
    virtual bool IsSyncPlayback() = 0;
    virtual void ReservedSyncOperation2() {}
    virtual void StopSyncPlayback() = 0;
    virtual void ReservedSyncOperation4() {}
    virtual void ReservedSyncOperation5() {}
    virtual void ReservedSyncOperation6() {}
    // Moves every window played in step to `time` (seconds since 1970).
    virtual void SetSyncPlaybackTime(time_t time) = 0;
};
} // namespace OxelPlayWindow
