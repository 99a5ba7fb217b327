#pragma once
// Base of the toolkit's top-level windows (a second base beside QWidget): their normal, maximised and
// full-screen states. Maximising follows the mode of CWidgetMaximizeManager.

class QSize;
class QWidget;

namespace OxelGUIToolkit
{
class CWidgetSizeFactory
{
public:
    CWidgetSizeFactory();
    virtual ~CWidgetSizeFactory();

    // The state of the window this is a base of; false when it is no widget.
    bool IsFullScreen() const;
    bool IsMaximized() const;
    // Leaves the maximised or full-screen state and shows the window at that size, centred on its screen; a
    // hidden window is only sized, and stays where and as it is.
    void ShowNormal(QWidget* window, const QSize& size);
    // Maximises the window, or fills its screen when the maximize mode is full screen.
    void ShowMaximized(QWidget* window);

private:
    const QWidget* Window() const;
};
} // namespace OxelGUIToolkit
