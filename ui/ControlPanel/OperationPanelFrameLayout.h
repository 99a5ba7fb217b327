#pragma once
// The operation panel's grid: the filtered operation modules in pages of six, two rows of three cells always
// filled (disabled placeholders where a page has fewer tiles), a row of page buttons under them when there is
// more than one page. Its tiles are made once, for the modules known at construction. Registered with the
// manager for its whole life.

#include "ui/ControlPanel/IControlPanelManagerObserver.h"
#include "ui/ControlPanel/PanelFrameLayout.h"

#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QVector>

class QSpacerItem;
class QToolButton;

namespace Tessel
{
class CPageButton;
class CPageListButton;

class COperationPanelFrameLayout : public CPanelFrameLayout, public IControlPanelManagerObserver
{
    Q_OBJECT
public:
    COperationPanelFrameLayout(IControlPanelManager::ViewType type, IControlPanelManager* manager, QWidget* frame);
    // Unregisters and deletes its tiles, page buttons, page row and placeholders.
    ~COperationPanelFrameLayout() override;

    void InitLayout() override;
    void UpdateControlPanelManagerState(const Param& param) override;

    unsigned int GetCurrentPage() const { return m_uiCurrentPage; }
    unsigned int GetPageCount() const { return m_uiPageCount; }

public slots:
    void OnPageButtonClicked(unsigned int pageIndex);

private:
    // Made on first need: every page has its button.
    CPageButton* PageButton(unsigned int pageIndex);
    void TakeAllItems();

    unsigned int m_uiCurrentPage = 0;
    unsigned int m_uiPageCount = 1;
    QMap<QString, QPointer<CPanelItemLabel>> m_tiles;
    QMap<unsigned int, QPointer<CPageButton>> m_pageButtons;
    // Owned here while they are out of the grid.
    QSpacerItem* m_pLeftSpacer;
    QSpacerItem* m_pRightSpacer;
    QPointer<CPageListButton> m_pPageRow;
    QVector<QPointer<QToolButton>> m_placeholders;
};
} // namespace Tessel
