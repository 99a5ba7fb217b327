#pragma once
// A menu that shows a form instead of a list of actions: the form is laid out directly on the menu. Clicks
// inside the form stay with it; a click outside closes the menu as any pop-up does.

#include <OxelGUIToolkit/Menu.h>

namespace OxelGUIToolkit
{
class CWidgetMenu : public CMenu
{
    Q_OBJECT

public:
    explicit CWidgetMenu(QWidget* parent = nullptr);

    // The form's size when the menu has a layout, and at least the menu's minimum size, so that the pop-up
    // is placed for the size it shows.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
};
} // namespace OxelGUIToolkit
