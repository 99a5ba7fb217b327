#include "plugins/SimDevicePlugin/SimQueltAddDialog.h"

#include "ui_SimQueltAddDialog.h"

#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>

#include <QtWidgets/QPushButton>

namespace SimDevice
{
CSimQueltAddDialog::CSimQueltAddDialog(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui::CSimQueltAddDialog)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Add Device"));
    SetConfirmBtnText(tr("Add"));
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnConfirm()));
    m_pUi->m_pSerialEdit->setPlaceholderText(tr("Serial number on the device's label"));
    m_pUi->m_pSerialEdit->setFocus();
}

CSimQueltAddDialog::~CSimQueltAddDialog()
{
    delete m_pUi;
}

QString CSimQueltAddDialog::GetSerial() const
{
    return m_pUi->m_pSerialEdit->text().trimmed();
}

void CSimQueltAddDialog::OnConfirm()
{
    if (GetSerial().isEmpty())
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            tr("Enter the serial number."), this);
        return;
    }
    accept();
}
} // namespace SimDevice
