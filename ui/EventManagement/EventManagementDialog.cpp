/*
 * Hosts the event management frame as the content of a fixed-size dialog that can only be closed,
 * not confirmed. The short constructor hands the default page factory to the full one. The title
 * bar button and the bottom button both lead to OnClose, which deals with the frame before the
 * window goes away.
 */
#include "ui/EventManagement/EventManagementDialog.h"

#include "ui/EventManagement/EventManagement.h"

#include <QtWidgets/QPushButton>

namespace Tessel
{
CEventManagementDialog::CEventManagementDialog(QWidget* parent)
    : CEventManagementDialog(parent, &CEventManagement::CreateDefaultPage)
{
}

CEventManagementDialog::CEventManagementDialog(QWidget* parent, CEventManagement::PageFactory factory)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent),
      m_pEventManagement(new CEventManagement(GetSetUpUiWidget(), std::move(factory)))
{
    SetContentWnd(m_pEventManagement);
    SetCloseBtnVisible(true);
    SetConfirmBtnVisible(false);
    SetTitle(tr("Event Management"));
    SetCancelBtnText(tr("Close"));
    setFixedSize(1020, 750);
    ReConnect(GetCloseBtn(), SIGNAL(clicked()), this, SLOT(OnClose()));
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnClose()));
}

CEventManagementDialog::~CEventManagementDialog() = default;

void CEventManagementDialog::OnClose()
{
    if (m_pEventManagement != nullptr)
    {
        // Called for the save offer it raises. The result is dropped, so closing goes on whatever
        // the operator answers.
        m_pEventManagement->IsWorking();
        m_pEventManagement->HideView();
    }
    close();
}
} // namespace Tessel
