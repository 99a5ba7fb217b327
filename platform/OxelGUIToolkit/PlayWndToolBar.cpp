#include <OxelGUIToolkit/PlayWndToolBar.h>

namespace OxelGUIToolkit
{
CPlayWndToolBar::CPlayWndToolBar(QWidget* parent) : QWidget(parent) {}

CPlayWndToolBar::~CPlayWndToolBar() = default;
} // namespace OxelGUIToolkit
