#pragma once
// The base of the play-window context menus.

#include <OxelGUIToolkit/Menu.h>

class QPoint;

namespace OxelPlayWindow
{
class CBasePlayWndMenu : public OxelGUIToolkit::CMenu
{
    Q_OBJECT

public:
    explicit CBasePlayWndMenu(QWidget* parent);
    ~CBasePlayWndMenu() override;

    virtual void SetDigitalZoomState(bool bOn) = 0;

    void AddMenuSeparator();
    // Adds a separator only after an action that is not one, so that missing groups leave no double lines.
    static void AddMenuSeparator(QMenu* menu);
    // Modal; returns when the menu closes.
    void ShowPopupMenu(const QPoint& globalPos);
};
} // namespace OxelPlayWindow
