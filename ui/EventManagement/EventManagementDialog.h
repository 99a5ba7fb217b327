#pragma once
// The event management frame in a stand-alone toolkit dialog. Closing it offers the current page's unsaved
// edits and stops the camera preview.

#include "ui/EventManagement/EventManagement.h"

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

namespace Tessel
{

class CEventManagementDialog : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CEventManagementDialog(QWidget* parent = nullptr);
    // With other pages behind the frame's tabs (tests).
    CEventManagementDialog(QWidget* parent, CEventManagement::PageFactory factory);
    ~CEventManagementDialog() override;

    CEventManagement* GetEventManagement() const { return m_pEventManagement; }

private slots:
    void OnClose();

private:
    CEventManagement* m_pEventManagement;
};
} // namespace Tessel
