#pragma once
// The control panel: the operation panel over the maintenance panel, each titled, filled from the control panel
// manager. A click on a tile opens its module through the manager and marks the tile until the pointer moves onto
// another tile or the panel is shown again.

#include <QtCore/QPointer>
#include <QtWidgets/QFrame>

#include <memory>

class QLabel;

namespace Ui
{
class CPanelFrameClass;
}

namespace Tessel
{
class CPanelFrameLayout;
class CPanelItemLabel;
class COperationPanelFrameLayout;
class IControlPanelManager;

class CPanelFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CPanelFrame(QWidget* parent = nullptr);
    ~CPanelFrame() override;

    // Sets the panel titles and builds both panels; null takes them down (before the manager goes).
    void SetControlPanelManager(IControlPanelManager* manager);
    IControlPanelManager* GetControlPanelManager() const;

    // For the tests: the two panels' layouts (null without a manager) and the tile last clicked or entered.
    COperationPanelFrameLayout* GetOperationLayout() const;
    CPanelFrameLayout* GetManagementLayout() const;
    CPanelItemLabel* GetCurrentItem() const;

public slots:
    void OnItemClicked(CPanelItemLabel* item);
    void OnItemEnter(CPanelItemLabel* item);
    void OnClearPanel();

protected:
    void showEvent(QShowEvent* event) override;
    // Follows the width the panel shows, for the tiles.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RemoveLayouts();
    // Shares the shown width among the three columns, so that the tiles' names read whole where there is room.
    void FitTiles();

    std::unique_ptr<Ui::CPanelFrameClass> m_pUi;
    // The maintenance tiles are made anew at each lay-out: the pointer follows a tile that goes.
    QPointer<CPanelItemLabel> m_pCurrentItem;
    IControlPanelManager* m_pManager = nullptr;
    // Owned by the frames they are set on.
    QPointer<COperationPanelFrameLayout> m_pOperationLayout;
    QPointer<CPanelFrameLayout> m_pManagementLayout;
};
} // namespace Tessel
