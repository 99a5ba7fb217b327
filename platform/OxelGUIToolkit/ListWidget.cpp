/*
 * Sets up Qt's list widget to be drawn without a frame.
 */
#include <OxelGUIToolkit/ListWidget.h>

namespace OxelGUIToolkit
{
CListWidget::CListWidget(QWidget* parent) : QListWidget(parent)
{
    setFrameShape(QFrame::NoFrame);
}
} // namespace OxelGUIToolkit
