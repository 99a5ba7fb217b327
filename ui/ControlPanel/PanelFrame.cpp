#include "ui/ControlPanel/PanelFrame.h"

namespace Tessel
{
CPanelFrame::CPanelFrame(QWidget* parent) : QFrame(parent) {}
CPanelFrame::~CPanelFrame() = default;

void CPanelFrame::SetControlPanelManager(IControlPanelManager* manager)
{
    m_pManager = manager;
    setWindowTitle(tr("Control Panel"));
}

IControlPanelManager* CPanelFrame::GetControlPanelManager() const
{
    return m_pManager;
}
} // namespace Tessel
