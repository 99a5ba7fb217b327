#pragma once
// The window sizes of a title's window: four fixed sizes and full screen, one of them marked. The main title
// shows these actions at the top of the View menu; an auxiliary title opens the menu from its resolution button.

#include <OxelGUIToolkit/Menu.h>

class QAction;
class QActionGroup;
class QSize;

namespace Tessel
{
class CResolutionMenu : public OxelGUIToolkit::CMenu
{
    Q_OBJECT

public:
    explicit CResolutionMenu(QWidget* parent);
    ~CResolutionMenu() override;

public slots:
    // One of the four sizes runs its entry; (-1, -1) full screen; any other size sizes the window, no mark moves.
    void OnShowResolution(int iWidth, int iHeight);
    // Moves the mark to what the window now is (after every change of its size state).
    void OnUpdateResolution();

private slots:
    void OnChangSizeTo1024();
    void OnChangSizeTo1280();
    void OnChangSizeTo1440();
    void OnChangSizeTo1680();
    void OnChangSizeToFull();

private:
    QAction* AddSize(const QString& text, const QSize& size, void (CResolutionMenu::*slot)());
    void ChangeSizeTo(int iWidth, int iHeight);
    QWidget* Window();

    QActionGroup* m_pGroup;
    QAction* m_p1024Action;
    QAction* m_p1280Action;
    QAction* m_p1440Action;
    QAction* m_p1680Action;
    QAction* m_pFullAction;
};
} // namespace Tessel
