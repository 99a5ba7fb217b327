#include "ui/ControlPanel/PanelFrameLayout.h"

#include "ui/ControlPanel/PanelItemLabel.h"

namespace Tessel
{
CPanelFrameLayout::CPanelFrameLayout(IControlPanelManager::ViewType type, IControlPanelManager* manager, QWidget* frame)
    : QGridLayout(frame), m_eViewType(type), m_pManager(manager)
{
    setContentsMargins(12, 30, 0, 30);
    setHorizontalSpacing(40);
    setVerticalSpacing(0);
}

CPanelFrameLayout::~CPanelFrameLayout()
{
    for (const QPointer<CPanelItemLabel>& tile : m_tiles)
    {
        delete tile.data();
    }
}

void CPanelFrameLayout::InitLayout()
{
    while (QLayoutItem* item = takeAt(0))
    {
        if (QWidget* widget = item->widget())
        {
            widget->hide();
        }
        delete item;
    }
    // The tiles of the last lay-out go: a frame that still remembers one holds it through a guarded pointer.
    for (const QPointer<CPanelItemLabel>& tile : m_tiles)
    {
        if (!tile.isNull())
        {
            tile->deleteLater();
        }
    }
    m_tiles.clear();

    QVector<PanelElementStruct> elements;
    if (m_pManager == nullptr || !m_pManager->GetPanelElements(m_eViewType, elements))
    {
        return;
    }
    for (int index = 0; index < elements.size() && index < kTilesPerPage; ++index)
    {
        CPanelItemLabel* tile = CreateTile(elements.at(index));
        m_tiles.append(tile);
        AddCell(tile, index);
        tile->show();
    }
}

QLayoutItem* CPanelFrameLayout::TakeItem(QString frameID, QString pluginID)
{
    for (int index = 0; index < count(); ++index)
    {
        const auto* tile = qobject_cast<CPanelItemLabel*>(itemAt(index)->widget());
        if (tile != nullptr && tile->GetPairData(CPanelItemLabel::kFrameIDKey).toString() == frameID &&
            tile->GetPairData(CPanelItemLabel::kPluginIDKey).toString() == pluginID)
        {
            return takeAt(index);
        }
    }
    return nullptr;
}

CPanelItemLabel* CPanelFrameLayout::CreateTile(const PanelElementStruct& element)
{
    auto* tile = new CPanelItemLabel(parentWidget());
    tile->hide();
    tile->setFixedSize(kTileWidth, kTileHeight);
    tile->SetItemPixmap(element.pixPanelIcon);
    tile->SetItemText(element.strPanelName);
    tile->SetItemDescription(element.strPanelDescription);
    tile->InsertPairData(CPanelItemLabel::kFrameIDKey, element.strFrameID);
    tile->InsertPairData(CPanelItemLabel::kPluginIDKey, element.strPluginID);
    connect(tile, &CPanelItemLabel::SignalItemClicked, this, &CPanelFrameLayout::SignalItemClicked);
    connect(tile, &CPanelItemLabel::SignalItemEnter, this, &CPanelFrameLayout::SignalItemEnter);
    return tile;
}

void CPanelFrameLayout::SetTileWidth(int width)
{
    m_iTileWidth = qMax(kTileWidth, width);
    for (int index = 0; index < count(); ++index)
    {
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        getItemPosition(index, &row, &column, &rows, &columns);
        QWidget* widget = itemAt(index)->widget();
        if (widget != nullptr && row < kTilesPerPage / kColumns)
        {
            widget->setFixedSize(m_iTileWidth, kTileHeight);
        }
    }
}

int CPanelFrameLayout::GetTileWidth() const
{
    return m_iTileWidth;
}

void CPanelFrameLayout::AddCell(QWidget* widget, int index)
{
    widget->setFixedSize(m_iTileWidth, kTileHeight);
    addWidget(widget, index / kColumns, index % kColumns);
}
} // namespace Tessel
