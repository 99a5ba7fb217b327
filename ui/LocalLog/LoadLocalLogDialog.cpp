/*
 * Lets the user name one log file and hands its path back through GetFilePath. Picking an entry
 * stores its text at once; confirming stores the typed text too, and the dialog is accepted only
 * when some path is held.
 */
#include "ui/LocalLog/LoadLocalLogDialog.h"

#include "ui_CLoadLocalLogDialogUi.h"

#include <OxelGUIToolkit/ToolTip.h>

#include <QtWidgets/QPushButton>

namespace Tessel
{
CLoadLocalLogDialog::CLoadLocalLogDialog(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(new Ui_CLoadLocalLogDialogUi)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Log File"));
    setFixedSize(300, 180);
    SetCloseBtnVisible(true);
    m_pUi->pCBox->SetFileMode(QFileDialog::ExistingFile);
    m_pUi->pCBox->SetFilter(QStringLiteral("XML(*.xml);;CSV(*.csv)"));
    connect(m_pUi->pCBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { OnComboBoxChanged(m_pUi->pCBox->itemText(index)); });
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(ClickedOKBtn()));
}

CLoadLocalLogDialog::~CLoadLocalLogDialog()
{
    delete m_pUi;
}

void CLoadLocalLogDialog::OnComboBoxChanged(const QString& text)
{
    if (!text.isEmpty())
    {
        m_strFilePath = text;
    }
}

// An emptied field does not discard an earlier choice: with "a.xml" picked and the field then
// cleared, "a.xml" is still accepted. The tip appears only when no path was ever stored.
void CLoadLocalLogDialog::ClickedOKBtn()
{
    // A path typed into the field is the one shown, even when no entry of the list was chosen.
    OnComboBoxChanged(m_pUi->pCBox->currentText().trimmed());
    if (m_strFilePath.isEmpty())
    {
        OxelGUIToolkit::CToolTip::ShowText(mapToGlobal(m_pUi->pCBox->mapTo(this, QPoint(0, 0))),
                                           tr("File path cannot be empty."));
        return;
    }
    accept();
}
} // namespace Tessel
