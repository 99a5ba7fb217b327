#pragma once
// Digital zoom over a display frame: while open it watches the frame's mouse, draws the rubber band of the
// rectangle being dragged and announces the chosen part of the picture as fractions of the full picture.
// The wheel zooms in and out around the pointer in steps of 1/50.

#include "playwindow/ui/AbstractDrawDelegate.h"

#include <QtCore/QMutex>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtGui/QCursor>

namespace OxelPlayWindow
{
class CDigitalZoomDelegate : public CAbstractDrawDelegate
{
    Q_OBJECT

public:
    explicit CDigitalZoomDelegate(QObject* parent);
    ~CDigitalZoomDelegate() override;

    Type GetType() const override;
    bool OpenDraw(QWidget* target) override;
    void CloseDraw() override;
    bool IsDrawing() const override;
    void DrawFullScreen() override;
    void ClearDraw() override;
    void Draw(int port, void* drawContext, int user) override;

    // Draws the band into the current OpenGL context; the argument is not used.
    void DrawDigitalZoom(void* drawContext);
    QCursor GetMouseCursor() const;
    void SetDigitalZoomCursorState();
    void RestorCursorState();
    // More than 32 pixels of the target in each direction.
    bool IsValidRegion(float left, float top, float right, float bottom) const;
    bool IsTouchEdge() const;
    // Right and bottom at most 1, and inside the saved region when there is one.
    void AdjustValue();

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void SignalDigitalZoomRegion(float left, float top, float right, float bottom);
    void SignalDigitalZoomChanged(bool on);

private:
    struct Region
    {
        double left = -1;
        double top = -1;
        double right = -1;
        double bottom = -1;
    };

    void OnMousePress(const QPointF& at);
    void OnMouseMove(const QPointF& at);
    void OnMouseRelease(const QPointF& at);
    void OnWheel(const QPointF& at, int delta);
    // The band's two corners in pixels of the recorded frame rectangle; false without a band. Under the mutex.
    bool BandCorners(QPoint& topLeft, QPoint& bottomRight) const;

    QPointer<QWidget> m_pTarget;
    Region m_current;
    Region m_saved;
    bool m_bPressed = false;
    double m_dPressX = 0;
    double m_dPressY = 0;
    // Read by the rendering thread with the band, both under m_mutex.
    QRect m_rcFrame;
    mutable QMutex m_mutex;
    double m_dBandStartX = -1;
    double m_dBandStartY = -1;
    double m_dBandEndX = -1;
    double m_dBandEndY = -1;
};
} // namespace OxelPlayWindow
