#pragma once
// The event management frame in a stand-alone toolkit dialog. Closing it offers the current page's unsaved
// edits and stops the camera preview.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

namespace Tessel
{
class CEventManagement;

class CEventManagementDialog : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CEventManagementDialog(QWidget* parent = nullptr);
    ~CEventManagementDialog() override;

    CEventManagement* GetEventManagement() const { return m_pEventManagement; }

private slots:
    void OnClose();

private:
    CEventManagement* m_pEventManagement;
};
} // namespace Tessel
