#include "ui/Public/PublicWidget/PageController.h"

#include "ui/Public/PublicWidget/PageNavigation.h"
#include "ui/Public/PublicWidget/PageWidgetResources.h"
#include "ui_PageControllerUi.h"

namespace Tessel
{
CPageController::CPageController(QWidget* parent) : QWidget(parent), m_pUi(new Ui::CPageController)
{
    InitPageWidgetResources();
    m_pUi->setupUi(this);
    PageNavigation::ShowPicturesOnly(Buttons());
    connect(m_pUi->pHomePageBtn, &QAbstractButton::clicked, this, &CPageController::OnHomePageClicked);
    connect(m_pUi->pPreviousBtn, &QAbstractButton::clicked, this, &CPageController::OnPreviousBtnClicked);
    connect(m_pUi->pNextBtn, &QAbstractButton::clicked, this, &CPageController::OnNextBtnClicked);
    connect(m_pUi->pLastPageBtn, &QAbstractButton::clicked, this, &CPageController::OnLastPageBtnClicked);
    connect(m_pUi->pJumpBtn, &QAbstractButton::clicked, this, &CPageController::OnJump);
    connect(m_pUi->pPageEdit, &QLineEdit::returnPressed, this, &CPageController::OnJump);
    connect(this, QOverload<>::of(&CPageController::SignalPageChanged), this, &CPageController::OnCurrentPageChanged);
}

CPageController::~CPageController() = default;

PageNavigation::SButtons CPageController::Buttons() const
{
    return {m_pUi->pHomePageBtn, m_pUi->pPreviousBtn, m_pUi->pNextBtn, m_pUi->pLastPageBtn, m_pUi->pPageLabel};
}

void CPageController::InitPageInfo(int iPageCount, int iTotalNum)
{
    m_iPageCount = iPageCount < 1 ? 1 : iPageCount;
    m_iCurrentPage = 1;
    m_pUi->pSumLabel->setText(QString::number(iTotalNum));
    PageNavigation::ResetPageInput(m_pUi->pPageEdit, m_iPageCount);
    OnCurrentPageChanged();
}

void CPageController::GoToPage(int iPage)
{
    if (!PageNavigation::IsPage(iPage, m_iPageCount))
    {
        return;
    }
    m_iCurrentPage = iPage;
    emit SignalPageChanged();
}

void CPageController::OnHomePageClicked()
{
    GoToPage(1);
}

void CPageController::OnPreviousBtnClicked()
{
    GoToPage(m_iCurrentPage - 1);
}

void CPageController::OnNextBtnClicked()
{
    GoToPage(m_iCurrentPage + 1);
}

void CPageController::OnLastPageBtnClicked()
{
    GoToPage(m_iPageCount);
}

void CPageController::OnJump()
{
    int iTarget = 0;
    if (PageNavigation::JumpTarget(m_pUi->pPageEdit, m_iCurrentPage, iTarget))
    {
        GoToPage(iTarget);
    }
}

void CPageController::OnCurrentPageChanged()
{
    PageNavigation::ShowPage(Buttons(), m_iCurrentPage, m_iPageCount);
    emit SignalPageChanged(static_cast<unsigned int>(m_iCurrentPage));
}
} // namespace Tessel
