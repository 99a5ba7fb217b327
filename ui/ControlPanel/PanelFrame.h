#pragma once
// The control panel frame. So far an empty frame that keeps its manager; the panels come with the
// control panel.

#include <QtWidgets/QFrame>

namespace Tessel
{
class IControlPanelManager;

class CPanelFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CPanelFrame(QWidget* parent = nullptr);
    ~CPanelFrame() override;

    void SetControlPanelManager(IControlPanelManager* manager);
    IControlPanelManager* GetControlPanelManager() const;

private:
    IControlPanelManager* m_pManager = nullptr;
};
} // namespace Tessel
