#pragma once
// The tile grid of one panel of the control panel; as it is, the maintenance panel: up to six tiles in rows of
// three, made anew at each lay-out.

#include "ui/ControlPanel/IControlPanelManager.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QGridLayout>

namespace Tessel
{
class CPanelItemLabel;

class CPanelFrameLayout : public QGridLayout
{
    Q_OBJECT
public:
    static constexpr int kColumns = 3;
    static constexpr int kTilesPerPage = 6;
    static constexpr int kTileWidth = 288;
    static constexpr int kTileHeight = 92;

    // The grid goes onto the frame; the manager is not owned.
    CPanelFrameLayout(IControlPanelManager::ViewType type, IControlPanelManager* manager, QWidget* frame);
    // Deletes the tiles it made.
    ~CPanelFrameLayout() override;

    virtual void InitLayout();

    // Takes the tile of the module out of the grid; null when there is none.
    QLayoutItem* TakeItem(QString frameID, QString pluginID);

    // The width of every cell (tiles and placeholders), never below the tiles' own 288; the height stays.
    void SetTileWidth(int width);
    int GetTileWidth() const;

signals:
    void SignalItemClicked(CPanelItemLabel* item);
    void SignalItemEnter(CPanelItemLabel* item);

protected:
    // A hidden tile of the element on the frame, relayed through this layout's signals.
    CPanelItemLabel* CreateTile(const PanelElementStruct& element);
    // The cell of the index-th tile, at the cells' width.
    void AddCell(QWidget* widget, int index);

    IControlPanelManager::ViewType m_eViewType;
    IControlPanelManager* m_pManager;

private:
    QList<QPointer<CPanelItemLabel>> m_tiles;
    int m_iTileWidth = kTileWidth;
};
} // namespace Tessel
