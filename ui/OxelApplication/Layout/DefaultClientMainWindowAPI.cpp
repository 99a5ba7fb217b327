#include "ui/OxelApplication/Layout/DefaultClientMainWindowAPI.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

namespace Tessel
{
namespace
{
const int kTitleHeight = 30;
}

CDefaultClientMainWindowAPI* CDefaultClientMainWindowAPI::Instance()
{
    static CDefaultClientMainWindowAPI instance;
    return &instance;
}

void CDefaultClientMainWindowAPI::LayoutMainFrame(QWidget* frame, const QMap<int, QWidget*>& parts, SystemType type)
{
    if (type == ClientSystem)
    {
        if (!m_pGridLayout.isNull())
        {
            m_pGridLayout->setEnabled(true);
            return;
        }
        m_pGridLayout = new QGridLayout(frame);
        m_pGridLayout->setSpacing(0);
        m_pGridLayout->setMargin(0);
        m_pGridLayout->setContentsMargins(1, 0, 1, 1);
        if (QWidget* part = parts.value(1))
        {
            m_pGridLayout->addWidget(part, 0, 1);
        }
        if (QWidget* part = parts.value(2))
        {
            m_pGridLayout->addWidget(part, 1, 1);
        }
        if (QWidget* part = parts.value(3))
        {
            m_pGridLayout->addWidget(part, 2, 0, 1, 2);
        }
        return;
    }
    if (!m_pGridLayout.isNull())
    {
        m_pGridLayout->setEnabled(false);
    }
    if (QWidget* part = parts.value(1))
    {
        part->setGeometry(1, 0, frame->width() - 2, kTitleHeight);
    }
    for (int key : {2, 3})
    {
        if (QWidget* part = parts.value(key))
        {
            part->hide();
        }
    }
    if (type != ACSClientSystem)
    {
        return;
    }
    // The access-control client system window fills the frame below the title.
    if (CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        facade->MoveACSClientSystemWindow(
            QRect(QPoint(1, kTitleHeight), QPoint(frame->width() - 2, frame->height() + 35)));
    }
}

void CDefaultClientMainWindowAPI::LayoutAuxiliaryFrame(QWidget* frame, const QMap<int, QWidget*>& parts)
{
    auto* layout = new QVBoxLayout(frame);
    layout->setSpacing(0);
    layout->setMargin(0);
    layout->setContentsMargins(1, 0, 1, 1);
    for (int key : {1, 2, 3})
    {
        if (QWidget* part = parts.value(key))
        {
            layout->addWidget(part);
        }
    }
}
} // namespace Tessel
