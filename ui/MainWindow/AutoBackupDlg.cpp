#include "ui/MainWindow/AutoBackupDlg.h"

#include "ui/MainWindow/AutoBackupWidget.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace Tessel
{
CAutoBackupDlg::CAutoBackupDlg(QWidget* parent) : OxelGUIToolkit::CBaseDialogWithBottom(parent)
{
    auto* pLayout = new QVBoxLayout(GetSetUpUiWidget());
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pWidget = new CAutoBackupWidget(GetSetUpUiWidget());
    pLayout->addWidget(m_pWidget);
    SetTitle(tr("Auto Backup"));
    SetCloseBtnVisible(true);
    resize(450, 300);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), m_pWidget, SLOT(OnApply()));
    connect(m_pWidget, &CAutoBackupWidget::SignalAccept, this, &QDialog::accept);
}

CAutoBackupDlg::~CAutoBackupDlg() = default;

void CAutoBackupDlg::InitData()
{
    m_pWidget->InitData();
}
} // namespace Tessel
