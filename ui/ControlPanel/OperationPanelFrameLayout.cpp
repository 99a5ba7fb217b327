#include "ui/ControlPanel/OperationPanelFrameLayout.h"

#include "ui/ControlPanel/PageButton.h"
#include "ui/ControlPanel/PageListButton.h"
#include "ui/ControlPanel/PanelItemLabel.h"

#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>

namespace Tessel
{
namespace
{
constexpr int kPageRow = 3;

QSpacerItem* NewSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}
} // namespace

COperationPanelFrameLayout::COperationPanelFrameLayout(IControlPanelManager::ViewType type,
                                                       IControlPanelManager* manager, QWidget* frame)
    : CPanelFrameLayout(type, manager, frame), m_pLeftSpacer(NewSpacer()), m_pRightSpacer(NewSpacer())
{
    if (m_pManager != nullptr)
    {
        m_pManager->RegisterObserver(this);
        QVector<PanelElementStruct> elements;
        m_pManager->GetOperationPanelElements(elements);
        for (const PanelElementStruct& element : elements)
        {
            // A later module of the same frame ID takes the earlier one's place.
            delete m_tiles.value(element.strFrameID).data();
            m_tiles.insert(element.strFrameID, CreateTile(element));
        }
    }
    m_pPageRow = new CPageListButton(frame);
    m_pPageRow->hide();
    for (int index = 0; index < kTilesPerPage; ++index)
    {
        auto* placeholder = new QToolButton(frame);
        placeholder->setFixedSize(kTileWidth, kTileHeight);
        placeholder->setEnabled(false);
        placeholder->setCheckable(false);
        placeholder->setStyleSheet(QString());
        placeholder->hide();
        m_placeholders.append(placeholder);
    }
}

COperationPanelFrameLayout::~COperationPanelFrameLayout()
{
    if (m_pManager != nullptr)
    {
        m_pManager->UnregisterObserver(this);
    }
    TakeAllItems();
    delete m_pLeftSpacer;
    delete m_pRightSpacer;
    for (const QPointer<CPanelItemLabel>& tile : m_tiles)
    {
        delete tile.data();
    }
    for (const QPointer<CPageButton>& button : m_pageButtons)
    {
        delete button.data();
    }
    delete m_pPageRow.data();
    for (const QPointer<QToolButton>& placeholder : m_placeholders)
    {
        delete placeholder.data();
    }
}

void COperationPanelFrameLayout::InitLayout()
{
    if (m_pManager == nullptr)
    {
        return;
    }
    TakeAllItems();

    QVector<PanelElementStruct> elements;
    m_pManager->GetFilterOperatorPanelElement(elements);
    const int pages = (elements.size() + kTilesPerPage - 1) / kTilesPerPage;
    m_uiPageCount = static_cast<unsigned int>(qMax(1, pages));
    if (m_uiCurrentPage >= m_uiPageCount)
    {
        m_uiCurrentPage = 0;
    }

    int cell = 0;
    const int first = static_cast<int>(m_uiCurrentPage) * kTilesPerPage;
    for (int index = first; index < elements.size() && index < first + kTilesPerPage; ++index)
    {
        CPanelItemLabel* tile = m_tiles.value(elements.at(index).strFrameID).data();
        if (tile == nullptr)
        {
            continue;
        }
        AddCell(tile, cell++);
        tile->show();
    }
    for (int placeholder = 0; cell < kTilesPerPage; ++cell, ++placeholder)
    {
        AddCell(m_placeholders.at(placeholder), cell);
        m_placeholders.at(placeholder)->show();
    }

    if (m_uiPageCount > 1)
    {
        m_pPageRow->AddLeftQSpacerItem();
        for (unsigned int page = 0; page < m_uiPageCount; ++page)
        {
            CPageButton* button = PageButton(page);
            m_pPageRow->AddPageListButton(button);
            button->setChecked(page == m_uiCurrentPage);
        }
        m_pPageRow->AddRightQSpacerItem();
        addItem(m_pLeftSpacer, kPageRow, 0);
        addWidget(m_pPageRow, kPageRow, 1);
        m_pPageRow->show();
        addItem(m_pRightSpacer, kPageRow, 2);
    }
}

void COperationPanelFrameLayout::UpdateControlPanelManagerState(const Param& /*param*/)
{
    InitLayout();
}

void COperationPanelFrameLayout::OnPageButtonClicked(unsigned int pageIndex)
{
    m_uiCurrentPage = pageIndex;
    for (auto button = m_pageButtons.cbegin(); button != m_pageButtons.cend(); ++button)
    {
        if (!button.value().isNull())
        {
            button.value()->setChecked(button.key() == m_uiCurrentPage);
        }
    }
    InitLayout();
}

CPageButton* COperationPanelFrameLayout::PageButton(unsigned int pageIndex)
{
    QPointer<CPageButton>& button = m_pageButtons[pageIndex];
    if (button.isNull())
    {
        button = new CPageButton(pageIndex, parentWidget());
        button->hide();
        connect(button, &CPageButton::SignalPageButtonClicked, this, &COperationPanelFrameLayout::OnPageButtonClicked);
    }
    return button;
}

void COperationPanelFrameLayout::TakeAllItems()
{
    while (QLayoutItem* item = takeAt(0))
    {
        if (QWidget* widget = item->widget())
        {
            widget->hide();
            if (widget == m_pPageRow)
            {
                m_pPageRow->RemoveAllButton();
            }
            delete item;
        }
        else if (item != m_pLeftSpacer && item != m_pRightSpacer)
        {
            delete item;
        }
    }
    for (const QPointer<QToolButton>& placeholder : m_placeholders)
    {
        if (!placeholder.isNull())
        {
            placeholder->hide();
        }
    }
}
} // namespace Tessel
