#include "playwindow/ui/PTZ/InputPresetInfoDlg.h"

#include "ui_InputPresetInfoDlg.h"

#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/ToolTip.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QPushButton>

namespace
{
constexpr int kNameKind = 64;
constexpr int kPresetItems = 256;
constexpr int kDialogWidth = 324;
constexpr int kDialogHeight = 160;
} // namespace

CInputPresetInfoDlg::CInputPresetInfoDlg(QWidget* parent, bool presetMode)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui_CInputPresetInfoClass)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    SetNameValidator(kNameKind);
    setFixedSize(kDialogWidth, kDialogHeight);
    m_pUi->m_pEditName->setFocus(Qt::OtherFocusReason);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(ClickedOKBtn()));

    m_pUi->labelName->setVisible(!presetMode);
    m_pUi->m_pEditName->setVisible(!presetMode);
    m_pUi->m_pPresetlabel->setVisible(presetMode);
    m_pUi->m_pPresetComboBox->setVisible(presetMode);
    for (int iNumber = 0; iNumber < kPresetItems; ++iNumber)
    {
        m_pUi->m_pPresetComboBox->addItem(tr("Preset ") + QString::asprintf("%02d", iNumber + 1), iNumber);
    }
}

CInputPresetInfoDlg::~CInputPresetInfoDlg()
{
    delete m_pUi;
}

void CInputPresetInfoDlg::SetName(QString strName)
{
    m_pUi->m_pEditName->setText(strName);
}

QString CInputPresetInfoDlg::GetName() const
{
    return m_pUi->m_pEditName->text().trimmed();
}

void CInputPresetInfoDlg::SetNameValidator(unsigned int uiKind)
{
    QValidator* pOld = m_pValidator;
    m_pValidator = new OxelGUIToolkit::CRegExpValidator(static_cast<int>(uiKind), m_pUi->m_pEditName);
    m_pUi->m_pEditName->SetValidator(m_pValidator);
    delete pOld;
}

void CInputPresetInfoDlg::ClickedOKBtn()
{
    const QString strName = m_pUi->m_pEditName->text().trimmed();
    const QPoint editPoint = m_pUi->m_pEditName->mapToGlobal(QPoint(0, 0));
    if (!m_pUi->m_pEditName->isHidden() && strName.isEmpty())
    {
        OxelGUIToolkit::CToolTip::ShowText(editPoint, tr("Name cannot be empty."), m_pUi->m_pEditName);
        return;
    }
    Q_EMIT ClickedOKSig(strName, m_pUi->m_pPresetComboBox->currentData().toInt(), editPoint);
}

void CInputPresetInfoDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        ClickedOKBtn();
        return;
    default:
        OxelGUIToolkit::CBaseDialogWithBottom::keyPressEvent(event);
        return;
    }
}
