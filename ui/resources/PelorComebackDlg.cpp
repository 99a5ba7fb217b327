#include "ui/resources/PelorComebackDlg.h"

#include "ui/resources/PelorDeviceInfoV20.h"

#include "ui_PelorComebackDlg.h"

#include <OxelGUIToolkit/ToolTip.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Pelor/Pelor.h>
#include <Vistrel/InformationMgr.h>

#include <QtWidgets/QPushButton>

CPelorComebackDlg::CPelorComebackDlg(QWidget* parent, Tessel::tagPelorDeviceInfoV20* record)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui::CPelorComebackDlg>()), m_pRecord(record)
{
    qRegisterMetaType<Tessel::tagPelorDeviceInfoV20>("Tessel::tagPelorDeviceInfoV20");
    SetCloseBtnVisible(true);
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(413, 175);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnComebackinfo()));
    SetTitle(tr("Restore Default Password"));
    m_pUi->m_pLineEditPasswordComeback->setMaxLength(32);
}

CPelorComebackDlg::~CPelorComebackDlg() = default;

void CPelorComebackDlg::OnComebackinfo()
{
    m_pUi->m_labelComebackTip->clear();
    QLineEdit* field = m_pUi->m_pLineEditPasswordComeback;
    const QString code = field->text();
    if (code.isEmpty())
    {
        field->setFocus();
        OxelGUIToolkit::CToolTip::ShowText(field->mapToGlobal(QPoint(0, 0)),
                                           tr("The verification code cannot be empty."), nullptr);
        return;
    }
    const QByteArray bytes = code.toUtf8();
    const int result = PELOR_ResetDefaultPasswd(m_pRecord, bytes.constData());
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        result == 1 ? tr("Restore default password succeed.") : tr("Restore default password failed!"), parentWidget(),
        false, false, false);
    accept();
}
