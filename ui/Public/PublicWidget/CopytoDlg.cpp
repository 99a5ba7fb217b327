#include "ui/Public/PublicWidget/CopytoDlg.h"

#include "ui_CopytoDlg.h"

#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>

#include <QtWidgets/QPushButton>

CCopytoDlg::CCopytoDlg(const QString& name, QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui::CopytoDlg)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Copy Settings to"));
    SetCloseBtnVisible(true);
    m_pUi->m_pLabelTitle->setText(tr("This operation will copy settings of %1 to others.").arg(name));
    m_pUi->m_pLocationViewWidget->SetView(m_pUi->m_pCopyTree);
    setFixedSize(650, 500);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnClickedConfirmBtn()));
}

CCopytoDlg::~CCopytoDlg()
{
    delete m_pUi;
}

void CCopytoDlg::SetCopyTreeModel(QAbstractItemModel* model)
{
    if (model != nullptr)
    {
        m_pUi->m_pCopyTree->setModel(model);
    }
}

void CCopytoDlg::SetCopyItemTexts(const QStringList& texts)
{
    OxelGUIToolkit::CCheckBox* const boxes[] = {m_pUi->m_pCheckBoxItem1, m_pUi->m_pCheckBoxItem2,
                                                m_pUi->m_pCheckBoxItem3};
    m_pUi->m_pLabelCopyItemTitle->setVisible(!texts.isEmpty());
    for (int i = 0; i < 3; ++i)
    {
        if (i < texts.size())
        {
            boxes[i]->setText(texts.at(i));
            boxes[i]->setVisible(true);
        }
        else
        {
            boxes[i]->setVisible(false);
        }
    }
}

void CCopytoDlg::HideCopyItems()
{
    SetCopyItemTexts(QStringList());
}

QVector<bool> CCopytoDlg::GetCopyItems() const
{
    return {m_pUi->m_pCheckBoxItem1->isChecked(), m_pUi->m_pCheckBoxItem2->isChecked(),
            m_pUi->m_pCheckBoxItem3->isChecked()};
}

void CCopytoDlg::OnClickedConfirmBtn()
{
    bool offered = false;
    bool ticked = false;
    for (const OxelGUIToolkit::CCheckBox* box :
         {m_pUi->m_pCheckBoxItem1, m_pUi->m_pCheckBoxItem2, m_pUi->m_pCheckBoxItem3})
    {
        // isVisible would be false for every box while the dialog itself is hidden.
        if (!box->isHidden())
        {
            offered = true;
            ticked = ticked || box->isChecked();
        }
    }
    if (!offered || ticked)
    {
        accept();
        return;
    }
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        tr("Please slect an item to be copyed."), this, false, false, false);
}
