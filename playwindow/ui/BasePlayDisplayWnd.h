#pragma once
// The frame a play window shows video in. It holds (never owns) the display controller, the context menu, the
// tool bar and the time slider, and the draw delegates: it routes the controller's per-frame draw callback to
// the open delegate, closes every drawing when asked, and forwards the zoom region to the controller.

#include "playwindow/ui/AbstractDrawDelegate.h"

#include <QtCore/QPointer>
#include <QtCore/QVector>
#include <QtWidgets/QFrame>

namespace OxelGUIToolkit
{
class CPlayWndToolBar;
class CTimeSlider;
} // namespace OxelGUIToolkit

namespace OxelPlayWindow
{
class CAbstractPlaybackController;
class CBasePlayWndMenu;

class CBasePlayDisplayWnd : public QFrame
{
    Q_OBJECT

public:
    explicit CBasePlayDisplayWnd(QWidget* parent);
    // Unregisters a draw function still registered, so the library never calls into a delegate that is gone.
    ~CBasePlayDisplayWnd() override;

    virtual void SetPlayMenu(CBasePlayWndMenu* menu);
    virtual void SetDisplayController(CAbstractPlaybackController* controller);

    CBasePlayWndMenu* GetPlayMenu() const;
    void SetPlayWndToolBar(OxelGUIToolkit::CPlayWndToolBar* toolBar);
    OxelGUIToolkit::CPlayWndToolBar* GetPlayWndToolBar() const;
    void SetPlayWndTimeSilder(OxelGUIToolkit::CTimeSlider* timeSlider);
    OxelGUIToolkit::CTimeSlider* GetPlayWndTimeSilder() const;
    CAbstractPlaybackController* GetDisplayController() const;

    // False for a null delegate; true, changing nothing, for one already added.
    bool AddDelegate(CAbstractDrawDelegate* drawDelegate);
    CAbstractDrawDelegate* GetDelegate(CAbstractDrawDelegate::Type type) const;

    // Drawing modes exclude each other: opening one closes every other first.
    bool OpenDraw(CAbstractDrawDelegate::Type type);
    void CloseDraw(CAbstractDrawDelegate::Type type);
    bool IsDrawing(CAbstractDrawDelegate::Type type) const;
    void ClearDraw(CAbstractDrawDelegate::Type type);
    void DrawFullScreen(CAbstractDrawDelegate::Type type);

    // The size of the displayed picture; the frame itself does not interpret it.
    void SetPlaybackDisplayWndSize(int width, int height);
    void GetPlaybackDisplayWndSize(int& width, int& height) const;

signals:
    void SignalPlaybackDisplayWndSizeChanged();
    void SignalPlaybackKestrovaStateChanged(bool state);

public slots:
    void OnCloseAllDraw();
    void OnResetKestrovaState(bool state);
    void OnPopupMenu();
    void OnSetDisplayRegion(float left, float top, float right, float bottom);
    void OnDigitalZoomChanged(bool on);
    void OnResetDigitalZoomState();

private:
    void RegisterDrawFun(CAbstractDrawDelegate* drawDelegate);
    void UnregisterDrawFun();
    void OnDelegateDestroyed(QObject* drawDelegate);

    QPointer<OxelGUIToolkit::CPlayWndToolBar> m_pPlayWndToolBar;
    QPointer<OxelGUIToolkit::CTimeSlider> m_pTimeSlider;
    QPointer<CBasePlayWndMenu> m_pPlayMenu;
    QPointer<CAbstractPlaybackController> m_pDisplayController;
    QVector<QPointer<CAbstractDrawDelegate>> m_vecDelegates;
    int m_iPlaybackDisplayWidth = 0;
    int m_iPlaybackDisplayHeight = 0;

    // Where the draw function is registered and for whom, kept apart from the current controller, which may be
    // replaced while a drawing is open.
    QPointer<CAbstractPlaybackController> m_pDrawFunController;
    const QObject* m_pDrawFunDelegate = nullptr;
};
} // namespace OxelPlayWindow
