/*
 * Takes the path of a backup file from the user and emits it on confirmation, keeping the dialog
 * open while the path is empty.
 */
#include "ui/LocalLog/LogBackup.h"

#include "ui_UiLogBackup.h"

#include <OxelGUIToolkit/ToolTip.h>

#include <QtWidgets/QPushButton>

CLogBackup::CLogBackup(QWidget* parent) : CBaseDialogWithBottom(parent), m_pUi(new Ui_UiLogBackup)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Backup Log"));
    SetConfirmBtnText(tr("Backup"));
    setFixedSize(300, 180);
    SetCloseBtnVisible(true);
    m_pUi->pBackcBox->SetTitle(tr("Select Log Backup File"));
    // AnyFile lets the user name a file that does not exist yet.
    m_pUi->pBackcBox->SetFileMode(QFileDialog::AnyFile);
    m_pUi->pBackcBox->SetFilter(QStringLiteral("XML(*.xml);;CSV(*.csv)"));
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnAccepted()));
}

CLogBackup::~CLogBackup()
{
    delete m_pUi;
}

void CLogBackup::OnAccepted()
{
    if (m_pUi->pBackcBox->currentText().isEmpty())
    {
        OxelGUIToolkit::CToolTip::ShowText(mapToGlobal(m_pUi->pBackcBox->mapTo(this, QPoint(0, 0))),
                                           tr("File path cannot be empty."));
        return;
    }
    // accept() only asks the loop of exec() to end, so directly connected slots run with the
    // dialog already hidden.
    accept();
    emit SignalAccepted(m_pUi->pBackcBox->currentText());
}
