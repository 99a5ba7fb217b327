#pragma once
// The toolkit's title strip: a frame at the top of a top-level window (a CWidgetSizeFactory) that can move the
// window by dragging, maximise or restore it on a double-click, and tells when the window's size state changed.

#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtWidgets/QFrame>

namespace OxelGUIToolkit
{
class CFancyTitle : public QFrame
{
    Q_OBJECT

public:
    explicit CFancyTitle(QWidget* parent = nullptr);
    ~CFancyTitle() override;

    // Whether a double-click on the strip maximises or restores the window (on by default).
    void SetOpenDoubleClickEnable(bool enable);
    bool IsOpenDoubleClickEnable() const { return m_bDoubleClickEnable; }
    // Whether dragging the strip moves the window (on by default).
    void SetOpenWidgetMoveEnable(bool enable);
    bool IsOpenWidgetMoveEnable() const { return m_bMoveEnable; }

signals:
    // The window was maximised, restored, put into or out of full screen, or resized.
    void SignalWndSizeStatusChanged();
    // A press on the strip.
    void SignalClicked();

public slots:
    // What a double-click does, whatever SetOpenDoubleClickEnable said: a maximised or full-screen window is
    // restored, any other is maximised (CWidgetSizeFactory::ShowMaximized, which follows the maximise mode).
    void OnImitateDoubleClick();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Follows the top-level window the strip is in; the strip may be moved into another one.
    void WatchWindow();

    QPointer<QWidget> m_pWatched;
    bool m_bDoubleClickEnable = true;
    bool m_bMoveEnable = true;
    bool m_bDragging = false;
    QPoint m_dragOffset;
};
} // namespace OxelGUIToolkit
