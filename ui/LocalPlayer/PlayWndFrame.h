#pragma once
// The frame a local player draws its video into. Left-button drags over it select a part of the part of the
// picture shown (nested digital zoom), reported as fractions of the whole picture; a click or a drag to the
// left or upwards asks for the whole picture again.

#include <QtCore/QRect>
#include <QtWidgets/QFrame>

class QAction;

class CPlayWndFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CPlayWndFrame(QWidget* parent);

    // The whole picture has this size; the current region becomes all of it.
    void SetFrameRectSize(QSize size);
    void SetZoomCursor(bool on);
    void RestoreDigitalZoom();
    QRect GetRealCtrlRect(int x, int y, int width, int height) const;
    // The player's drawing hook while zoom is on; nothing is drawn over the picture.
    void DrawRect(void* context);
    QRect GetCurrentRegion() const { return m_rectCurrent; }
    QAction* GetZoomAction() const { return m_pZoomAction; }

signals:
    void SignalEZoomCtrl(float left, float top, float right, float bottom);
    void SignalDoubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double m_dStartX = -1;
    double m_dStartY = -1;
    double m_dEndX = -1;
    double m_dEndY = -1;
    double m_dPressX = 0;
    double m_dPressY = 0;
    bool m_bPressing = false;
    QAction* m_pZoomAction;
    QRect m_rectCurrent;
    QRect m_rectFrame;
    QPoint m_ptPress;
    QPoint m_ptDrag;
};
