/*
 * Wraps the people counting page in a dialog with a single bottom button, and routes that button
 * and the title bar's close button to one slot.
 */
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingDialog.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingDlg.h"

#include <QtWidgets/QPushButton>

namespace Tessel
{
// The page of the "PeopleCounting" module, inside the dialog's set-up widget.
CPeopleCountingDialog::CPeopleCountingDialog(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pPage(new CPeopleCountingDlg(false, GetSetUpUiWidget()))
{
    SetContentWnd(m_pPage);
    SetCloseBtnVisible(true);
    SetConfirmBtnVisible(false);
    SetTitle(tr("PeopleCounting"));
    SetCancelBtnText(tr("Close"));
    setFixedSize(1020, 750);
    // The base's own connections to this dialog go first, so a click runs OnClose once.
    // Disconnecting after the connects below would remove those as well.
    GetCloseBtn()->disconnect(SIGNAL(clicked()), this);
    GetCancelBtn()->disconnect(SIGNAL(clicked()), this);
    connect(GetCloseBtn(), &QPushButton::clicked, this, &CPeopleCountingDialog::OnClose);
    connect(GetCancelBtn(), &QPushButton::clicked, this, &CPeopleCountingDialog::OnClose);
}

void CPeopleCountingDialog::OnClose()
{
    close();
}
} // namespace Tessel
