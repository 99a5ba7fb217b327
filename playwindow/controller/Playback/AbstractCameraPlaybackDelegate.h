#pragma once
// The hook through which a playback controller's owner learns of each playback notification, after the
// controller has handled it (on the GUI thread).

#include <QtCore/QObject>

namespace OxelPlayWindow
{
class CPlaybackRemoteEvent;

class CAbstractCameraPlaybackDelegate : public QObject
{
    Q_OBJECT

public:
    explicit CAbstractCameraPlaybackDelegate(QObject* parent);
    ~CAbstractCameraPlaybackDelegate() override;

    virtual void UpdatePlaybackEvent(const CPlaybackRemoteEvent& event) = 0;
};
} // namespace OxelPlayWindow
