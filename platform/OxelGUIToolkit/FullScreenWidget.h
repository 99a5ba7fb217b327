#pragma once
// A part of a window that can fill the screen on its own and go back to its place in the window's layout.

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtWidgets/QWidget>

namespace OxelGUIToolkit
{
class CFullScreenWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CFullScreenWidget(QWidget* parent = nullptr);

    void EnterFullScreen();
    void ExitFullScreen();
    bool IsFullScreen() const;

private:
    // Where the widget sat in its parent's layout before it went full screen.
    struct Place
    {
        int iIndex = -1;
        int iRow = 0;
        int iColumn = 0;
        int iRowSpan = 1;
        int iColumnSpan = 1;
        int iStretch = 0;
    };

    bool m_bFullScreen = false;
    QPointer<QWidget> m_pOldParent;
    QRect m_oldGeometry;
    Place m_place;
};
} // namespace OxelGUIToolkit
