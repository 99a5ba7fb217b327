#include "ui/Public/PublicWidget/MutiPageWidget.h"

#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/PageNavigation.h"
#include "ui/Public/PublicWidget/PageWidgetResources.h"
#include "ui_SimpleMutiPageWidgetUi.h"

#include <algorithm>

namespace Tessel
{
CMutiPageWidget::CMutiPageWidget(QWidget* parent) : QWidget(parent), m_pUi(new Ui::SimpleMutiPageWidgetUi)
{
    InitPageWidgetResources();
    m_pUi->setupUi(this);
    PageNavigation::ShowPicturesOnly(Buttons());
    m_pUi->pPageCmbBox->addItem(tr("Adaptive"), 0);
    for (int items : {100, 200, 300, 500})
    {
        m_pUi->pPageCmbBox->addItem(QString::number(items), items);
    }
    m_pUi->pPageCmbBox->setCurrentIndex(0);

    connect(m_pUi->pTreeView, &CFilterTreeViewEx::SignalPageReset, this, &CMutiPageWidget::OnPageReset);
    connect(m_pUi->pPageCmbBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CMutiPageWidget::OnItemPerPageChanged);
    connect(m_pUi->pHomePageBtn, &QAbstractButton::clicked, this, &CMutiPageWidget::OnHomePageClicked);
    connect(m_pUi->pPreviousBtn, &QAbstractButton::clicked, this, &CMutiPageWidget::OnPreviousBtnClicked);
    connect(m_pUi->pNextBtn, &QAbstractButton::clicked, this, &CMutiPageWidget::OnNextBtnClicked);
    connect(m_pUi->pLastPageBtn, &QAbstractButton::clicked, this, &CMutiPageWidget::OnLastPageBtnClicked);
    connect(m_pUi->pJumpBtn, &QAbstractButton::clicked, this, &CMutiPageWidget::OnJump);
    connect(m_pUi->pPageEdit, &QLineEdit::returnPressed, this, &CMutiPageWidget::OnJump);
    connect(m_pUi->pTreeView, &CFilterTreeViewEx::SignalClicked, this, &CMutiPageWidget::SignalClicked);
    connect(this, &CMutiPageWidget::SignalPageChanged, this, &CMutiPageWidget::OnCurrentPageChanged);
}

CMutiPageWidget::~CMutiPageWidget() = default;

PageNavigation::SButtons CMutiPageWidget::Buttons() const
{
    return {m_pUi->pHomePageBtn, m_pUi->pPreviousBtn, m_pUi->pNextBtn, m_pUi->pLastPageBtn, m_pUi->pPageLabel};
}

void CMutiPageWidget::SetModel(OxelGUIToolkit::CTreeViewModel* model)
{
    if (model != nullptr)
    {
        m_pUi->pTreeView->SetModel(model);
    }
}

void CMutiPageWidget::AddTopLevelItems(QList<OxelGUIToolkit::CTreeViewItem*>& items)
{
    m_pUi->pTreeView->AddTopLevelItems(items);
}

void CMutiPageWidget::ClearAllItems()
{
    m_pUi->pTreeView->ClearAllItems();
    OnPageReset(0, 1);
}

void CMutiPageWidget::SetFilterKeyWord(const QString& keyword)
{
    m_pUi->pTreeView->SetFilterKeyWord(keyword);
}

void CMutiPageWidget::SetFilterKeyWords(std::vector<QStringList>& keywords)
{
    m_pUi->pTreeView->SetFilterKeyWords(keywords);
}

void CMutiPageWidget::SetCompareFilterCol(unsigned int column)
{
    m_pUi->pTreeView->SetCompareFilterCol(column);
}

void CMutiPageWidget::SetFilterKeysType(Tessel::FilterKeysType type)
{
    m_pUi->pTreeView->SetFilterKeysType(type);
}

OxelGUIToolkit::CComboBox* CMutiPageWidget::GetItemPerPageComboBox() const
{
    return m_pUi->pPageCmbBox;
}

CFilterTreeViewEx* CMutiPageWidget::GetTreeView() const
{
    return m_pUi->pTreeView;
}

void CMutiPageWidget::OnItemPerPageChanged(int iIndex)
{
    CFilterTreeViewEx* view = m_pUi->pTreeView;
    const int iItems = m_pUi->pPageCmbBox->itemData(iIndex, Qt::UserRole).toInt();
    if (iItems == 0)
    {
        view->SetAdaptive(true);
        view->CaculateAdaptiveHight();
    }
    else
    {
        view->SetItemsPerPage(iItems);
        view->SetAdaptive(false);
    }
    view->DoPaging();
}

void CMutiPageWidget::GoToPage(int iPage)
{
    if (!PageNavigation::IsPage(iPage, m_iPageCount))
    {
        return;
    }
    m_iCurrentPage = iPage;
    emit SignalPageChanged();
}

void CMutiPageWidget::OnHomePageClicked()
{
    GoToPage(1);
}

void CMutiPageWidget::OnPreviousBtnClicked()
{
    GoToPage(m_iCurrentPage - 1);
}

void CMutiPageWidget::OnNextBtnClicked()
{
    GoToPage(m_iCurrentPage + 1);
}

void CMutiPageWidget::OnLastPageBtnClicked()
{
    GoToPage(m_iPageCount);
}

void CMutiPageWidget::OnJump()
{
    int iTarget = 0;
    if (PageNavigation::JumpTarget(m_pUi->pPageEdit, m_iCurrentPage, iTarget))
    {
        GoToPage(iTarget);
    }
}

void CMutiPageWidget::OnCurrentPageChanged()
{
    PageNavigation::ShowPage(Buttons(), m_iCurrentPage, m_iPageCount);
    m_pUi->pTreeView->SetFilterPage(m_iCurrentPage);
}

void CMutiPageWidget::OnPageReset(int iTotalNum, int iTotalPage)
{
    m_iPageCount = iTotalPage;
    m_iTotalNum = iTotalNum;
    m_iCurrentPage = 1;
    m_pUi->pSumLabel->setText(QString::number(iTotalNum));
    m_pUi->pPageLabel->setText(QStringLiteral("1/%1").arg(iTotalPage));
    PageNavigation::ResetPageInput(m_pUi->pPageEdit, iTotalPage);
    OnCurrentPageChanged();
}

void CMutiPageWidget::OnUpdatePageInfo(int iTotalNum, int iCurrentPage)
{
    m_iTotalNum = iTotalNum;
    const int iPerPage = std::max(1, m_pUi->pTreeView->GetItemsPerPage());
    m_iPageCount = std::max(1, (iTotalNum + iPerPage - 1) / iPerPage);
    // A page beyond the count would read "5/3" and leave Next and Last enabled on no page.
    m_iCurrentPage = std::clamp(iCurrentPage, 1, m_iPageCount);
    m_pUi->pSumLabel->setText(QString::number(iTotalNum));
    m_pUi->pPageLabel->setText(QStringLiteral("%1/%2").arg(m_iCurrentPage).arg(m_iPageCount));
    PageNavigation::ResetPageInput(m_pUi->pPageEdit, m_iPageCount);
    OnCurrentPageChanged();
}
} // namespace Tessel
