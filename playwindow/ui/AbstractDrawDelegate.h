#pragma once
// A drawing over the video of a display frame, open while its mode is: it turns the operator's gestures on the
// frame into commands and draws on the video library's rendering thread.

#include <Medrion/MedrionDefine.h>

#include <QtCore/QObject>
#include <QtCore/QVector>

class QWidget;

namespace OxelPlayWindow
{
class CAbstractDrawDelegate : public QObject
{
    Q_OBJECT

public:
    enum Type : int
    {
        DigitalZoom = 1,
    };

    explicit CAbstractDrawDelegate(QObject* parent);
    ~CAbstractDrawDelegate() override;

    virtual Type GetType() const = 0;
    virtual bool OpenDraw(QWidget* target) = 0;
    virtual void CloseDraw() = 0;
    virtual bool IsDrawing() const = 0;
    virtual void DrawFullScreen() = 0;
    virtual void ClearDraw() = 0;
    // Rendering thread.
    virtual void Draw(int port, void* drawContext, int user) = 0;

    // Registered with the display controller; `user` is the delegate.
    static void DrawCallback(int port, void* drawContext, void* user);

signals:
    void SignalDrawDigitalZoom(const QVector<Medrion::Sharp>& shapes);
};
} // namespace OxelPlayWindow
