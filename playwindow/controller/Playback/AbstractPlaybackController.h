#pragma once
// What a display frame needs of any controller that draws video into it.

#include <QtCore/QObject>

namespace OxelPlayWindow
{
class CAbstractPlaybackController : public QObject
{
    Q_OBJECT

public:
    explicit CAbstractPlaybackController(QObject* parent);
    ~CAbstractPlaybackController() override;

    // The playback port, -1 when none.
    virtual long GetPort() const = 0;
    // Installs (or, with a null function, removes) the function the video library calls on each rendered frame
    // with the port, the drawing context and `user`.
    virtual void RegisterDrawFun(void (*drawFun)(int, void*, void*), void* user, unsigned int flags) = 0;
    // Left, top, right, bottom as fractions of the picture; all four -1 show the whole picture again.
    virtual bool SetDisplayRegion(float left, float top, float right, float bottom) = 0;
};
} // namespace OxelPlayWindow
