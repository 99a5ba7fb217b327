#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"

#include "ui/Public/PublicWidget/FilterWidgetEx.h"
#include "ui/Public/PublicWidget/MutiPageWidget.h"
#include "ui/Public/PublicWidget/PageWidgetResources.h"
#include "ui_MutiPageWidgetUi.h"

#include <OxelGUIToolkit/TreeViewModel.h>

namespace Tessel
{
namespace
{
const QString kShowStyle = QStringLiteral(
    "QPushButton#pShowHideBtn{border-image: url(:/Tessel/Icon/Images/Public/Icon/SepShow.png);border: none;}");
const QString kHideStyle = QStringLiteral(
    "QPushButton#pShowHideBtn{border-image: url(:/Tessel/Icon/Images/Public/Icon/SepHide.png);border: none;}");
} // namespace

CMutiPageWidgetEx::CMutiPageWidgetEx(QWidget* parent) : QWidget(parent), m_pUi(new Ui::CMutiPageWidget)
{
    InitPageWidgetResources();
    m_pUi->setupUi(this);
    m_pUi->pFilterWidget->hide();
    m_pUi->pShowHideBtn->setStyleSheet(kShowStyle);
    connect(m_pUi->pShowHideBtn, &QAbstractButton::clicked, this, &CMutiPageWidgetEx::OnShowHideBtnClicked);
    connect(m_pUi->pFilterWidget, &CFilterWidgetEx::SignalFilterWithKeyWord, this,
            &CMutiPageWidgetEx::OnFilterWithKeyWord);
    connect(m_pUi->pFilterWidget, &CFilterWidgetEx::SignalFilterWithKeyWords, this,
            &CMutiPageWidgetEx::SignalFilterWithKeyWords);
    connect(m_pUi->pFilterWidget, &CFilterWidgetEx::SignalMoreBtnClicked, this,
            &CMutiPageWidgetEx::SignalMoreBtnClicked);
    connect(m_pUi->pFilterWidget, &CFilterWidgetEx::SignalClearFilter, this, &CMutiPageWidgetEx::SignalClearFilter);
    connect(m_pUi->pLogWidget, &CMutiPageWidget::SignalClicked, this, &CMutiPageWidgetEx::SignalClicked);
}

CMutiPageWidgetEx::~CMutiPageWidgetEx() = default;

CFilterWidgetEx* CMutiPageWidgetEx::GetFilterWidget() const
{
    return m_pUi->pFilterWidget;
}

CMutiPageWidget* CMutiPageWidgetEx::GetPageWidget() const
{
    return m_pUi->pLogWidget;
}

void CMutiPageWidgetEx::SetBaseInformation(OxelGUIToolkit::CTreeViewModel* model, int iMainTypeColumn,
                                           int iSubTypeColumn)
{
    if (model == nullptr)
    {
        return;
    }
    const int iColumns = model->columnCount();
    if (iMainTypeColumn < 0 || iMainTypeColumn >= iColumns || iSubTypeColumn < 0 || iSubTypeColumn >= iColumns)
    {
        return;
    }
    m_pUi->pFilterWidget->SetMainTypeColumn(iMainTypeColumn);
    m_pUi->pFilterWidget->SetSubTypeColumn(iSubTypeColumn);
    m_pUi->pLogWidget->SetModel(model);
    m_pUi->pFilterWidget->SetModel(model);
}

void CMutiPageWidgetEx::SetModel(OxelGUIToolkit::CTreeViewModel* model)
{
    if (model == nullptr)
    {
        return;
    }
    m_pUi->pLogWidget->SetModel(model);
    m_pUi->pFilterWidget->SetModel(model);
}

void CMutiPageWidgetEx::AddTopLevelItems(QList<OxelGUIToolkit::CTreeViewItem*>& items)
{
    m_pUi->pLogWidget->AddTopLevelItems(items);
    m_pUi->pFilterWidget->AddTopLevelItems();
}

void CMutiPageWidgetEx::ClearAllItems()
{
    m_pUi->pLogWidget->ClearAllItems();
    m_pUi->pFilterWidget->ClearAllItems();
}

void CMutiPageWidgetEx::FilterWithKeyWords(std::vector<QStringList>& keywords)
{
    m_pUi->pLogWidget->SetFilterKeyWords(keywords);
}

void CMutiPageWidgetEx::SetCompareFilterCol(unsigned int column)
{
    m_pUi->pLogWidget->SetCompareFilterCol(column);
}

void CMutiPageWidgetEx::SetFilterKeysType(Tessel::FilterKeysType type)
{
    m_pUi->pLogWidget->SetFilterKeysType(type);
}

void CMutiPageWidgetEx::SetFilterWidgetShow(bool bShow)
{
    m_pUi->pFilterWidget->setVisible(bShow);
    m_pUi->pCtrlWidget->setVisible(bShow);
    // The bar's button shows what a click does next, as after its own click.
    m_pUi->pShowHideBtn->setStyleSheet(bShow ? kHideStyle : kShowStyle);
}

void CMutiPageWidgetEx::SetShowHideBtnVisible(bool bVisible)
{
    m_pUi->pShowHideBtn->setVisible(bVisible);
}

CFilterTreeViewEx* CMutiPageWidgetEx::GetTreeView() const
{
    return m_pUi->pLogWidget->GetTreeView();
}

void CMutiPageWidgetEx::RestoreData() {}

void CMutiPageWidgetEx::OnShowHideBtnClicked()
{
    // isHidden, not isVisible: the panel toggles also while the window itself is not shown.
    const bool bShow = m_pUi->pFilterWidget->isHidden();
    m_pUi->pFilterWidget->setVisible(bShow);
    m_pUi->pShowHideBtn->setStyleSheet(bShow ? kHideStyle : kShowStyle);
}

void CMutiPageWidgetEx::OnFilterWithKeyWord(const QString& strKeyword)
{
    m_pUi->pLogWidget->SetFilterKeyWord(strKeyword);
}
} // namespace Tessel
