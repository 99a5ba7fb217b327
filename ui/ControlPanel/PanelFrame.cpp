#include "ui/ControlPanel/PanelFrame.h"

#include "ui/ControlPanel/ControlPanelResources.h"
#include "ui/ControlPanel/IControlPanelManager.h"
#include "ui/ControlPanel/OperationPanelFrameLayout.h"
#include "ui/ControlPanel/PanelItemLabel.h"
#include "ui_PanelFrame.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QLayout>

namespace Tessel
{
namespace
{
constexpr int kOperationFrameHeight = 270;
} // namespace

CPanelFrame::CPanelFrame(QWidget* parent) : QFrame(parent), m_pUi(std::make_unique<Ui::CPanelFrameClass>())
{
    InitControlPanelResources();
    m_pUi->setupUi(this);
    QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (shown != nullptr)
    {
        m_pUi->scrollArea->resize(shown->geometry().size());
    }
    m_pUi->m_pOperationFrame->setFixedHeight(kOperationFrameHeight);
    m_pUi->scrollArea->viewport()->installEventFilter(this);
    if (CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        connect(facade, &CPublicClientController::ClearPanel, this, &CPanelFrame::OnClearPanel);
    }
}

CPanelFrame::~CPanelFrame()
{
    m_pUi->scrollArea->viewport()->removeEventFilter(this);
    // The operation layout unregisters from a manager that may still be there.
    RemoveLayouts();
}

void CPanelFrame::SetControlPanelManager(IControlPanelManager* manager)
{
    if (manager == m_pManager)
    {
        return;
    }
    RemoveLayouts();
    m_pManager = manager;
    if (manager == nullptr)
    {
        return;
    }
    m_pUi->m_pOperationLabel->setText(manager->GetOperationPanelName());
    m_pUi->m_pManagementLabel->setText(manager->GetManagermentPanelName());

    m_pOperationLayout =
        new COperationPanelFrameLayout(IControlPanelManager::OperationView, manager, m_pUi->m_pOperationFrame);
    m_pOperationLayout->InitLayout();
    connect(m_pOperationLayout, &CPanelFrameLayout::SignalItemClicked, this, &CPanelFrame::OnItemClicked);
    connect(m_pOperationLayout, &CPanelFrameLayout::SignalItemEnter, this, &CPanelFrame::OnItemEnter);

    m_pManagementLayout =
        new CPanelFrameLayout(IControlPanelManager::ManagementView, manager, m_pUi->m_pManagementFrame);
    m_pManagementLayout->InitLayout();
    connect(m_pManagementLayout, &CPanelFrameLayout::SignalItemClicked, this, &CPanelFrame::OnItemClicked);
    connect(m_pManagementLayout, &CPanelFrameLayout::SignalItemEnter, this, &CPanelFrame::OnItemEnter);
    FitTiles();
}

IControlPanelManager* CPanelFrame::GetControlPanelManager() const
{
    return m_pManager;
}

COperationPanelFrameLayout* CPanelFrame::GetOperationLayout() const
{
    return m_pOperationLayout;
}

CPanelFrameLayout* CPanelFrame::GetManagementLayout() const
{
    return m_pManagementLayout;
}

CPanelItemLabel* CPanelFrame::GetCurrentItem() const
{
    return m_pCurrentItem;
}

void CPanelFrame::OnItemClicked(CPanelItemLabel* item)
{
    if (item == nullptr)
    {
        return;
    }
    item->SetSelect(true);
    m_pCurrentItem = item;
    const QString frameID = item->GetPairData(CPanelItemLabel::kFrameIDKey).toString();
    const QString pluginID = item->GetPairData(CPanelItemLabel::kPluginIDKey).toString();
    if (m_pManager != nullptr)
    {
        m_pManager->ShowOperatorView(frameID, pluginID);
    }
}

void CPanelFrame::OnItemEnter(CPanelItemLabel* item)
{
    if (!m_pCurrentItem.isNull())
    {
        m_pCurrentItem->SetSelect(false);
    }
    m_pCurrentItem = item;
}

void CPanelFrame::OnClearPanel()
{
    m_pCurrentItem = nullptr;
}

void CPanelFrame::showEvent(QShowEvent* event)
{
    // Visibility changes made while the tab was hidden take effect now.
    if (!m_pOperationLayout.isNull())
    {
        m_pOperationLayout->InitLayout();
    }
    if (!m_pManagementLayout.isNull())
    {
        m_pManagementLayout->InitLayout();
    }
    if (!m_pCurrentItem.isNull())
    {
        m_pCurrentItem->SetSelect(false);
    }
    QFrame::showEvent(event);
}

bool CPanelFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pUi->scrollArea->viewport() && event->type() == QEvent::Resize)
    {
        FitTiles();
    }
    return QFrame::eventFilter(watched, event);
}

void CPanelFrame::FitTiles()
{
    // The contents may be wider than what shows (the titles' minimum widths): the tiles share the shown width, the
    // panels keeping the contents' left margin on the right too.
    const int shown = m_pUi->scrollArea->viewport()->width();
    const int margin = m_pUi->scrollAreaWidgetContents->layout()->contentsMargins().left();
    for (CPanelFrameLayout* layout :
         {static_cast<CPanelFrameLayout*>(m_pOperationLayout.data()), m_pManagementLayout.data()})
    {
        if (layout == nullptr)
        {
            continue;
        }
        const QMargins grid = layout->contentsMargins();
        const int frame = 2 * static_cast<QFrame*>(layout->parentWidget())->frameWidth();
        const int room = shown - 2 * margin - frame - grid.left() - grid.right() -
                         (CPanelFrameLayout::kColumns - 1) * layout->horizontalSpacing();
        layout->SetTileWidth(room / CPanelFrameLayout::kColumns);
    }
}

void CPanelFrame::RemoveLayouts()
{
    delete m_pOperationLayout.data();
    delete m_pManagementLayout.data();
    m_pCurrentItem = nullptr;
}
} // namespace Tessel
