#include "ui/MainWindow/Title/Guide/GuideDialog.h"

#include "ui/MainWindow/Title/AlarmGuide/AlarmGuideDelegate.h"
#include "ui/MainWindow/Title/Guide/GuideDelegate.h"
#include "ui/MainWindow/Title/Guide/GuideResources.h"
#include "ui_GuideDialog.h"

namespace Tessel
{
CGuideDialog::CGuideDialog(QWidget* parent, int kind)
    : OxelGUIToolkit::CBaseDialog(parent), m_pUi(std::make_unique<Ui::CGuideDialogClass>()), m_iKind(kind)
{
    InitGuideResources();
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Guide"));
    SetCloseBtnVisible(true);
    if (kind == kAlarmHostGuide)
    {
        m_pDelegate = new CAlarmGuideDelegate(m_pUi.get());
    }
    else
    {
        m_pDelegate = new CGuideDelegate(m_pUi.get());
    }
    m_pDelegate->Home();
    connect(m_pUi->pHomeBtn, SIGNAL(clicked()), this, SLOT(OnHome()));
    connect(m_pUi->pPreviousBtn, SIGNAL(clicked()), this, SLOT(OnPrevious()));
    connect(m_pUi->pNextBtn, SIGNAL(clicked()), this, SLOT(OnNext()));
    connect(m_pUi->pLinkBtn, SIGNAL(clicked()), this, SLOT(OnNext()));
    connect(m_pUi->pCloseBtn, SIGNAL(clicked()), this, SLOT(OnFinished()));
    setFixedSize(1000, 732);
}

CGuideDialog::~CGuideDialog()
{
    delete m_pDelegate;
    m_pDelegate = nullptr;
}

void CGuideDialog::OnHome()
{
    if (m_pDelegate != nullptr)
    {
        m_pDelegate->Home();
    }
}

void CGuideDialog::OnPrevious()
{
    if (m_pDelegate != nullptr)
    {
        m_pDelegate->Previous();
    }
}

void CGuideDialog::OnNext()
{
    if (m_pDelegate != nullptr)
    {
        m_pDelegate->Next();
    }
}

void CGuideDialog::OnFinished()
{
    if (m_pDelegate == nullptr)
    {
        return;
    }
    if (m_pDelegate->Finished())
    {
        accept();
    }
    else
    {
        reject();
    }
}
} // namespace Tessel
