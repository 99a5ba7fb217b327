#include "ui/OxelApplication/Layout/DefaultClientTitleAPI.h"

#include <OxelGUIToolkit/HBoxLayout.h>
#include <OxelGUIToolkit/MenuBar.h>
#include <OxelGUIToolkit/WidgetItem.h>

#include <QtWidgets/QMenu>
#include <QtWidgets/QSpacerItem>

namespace Tessel
{
namespace
{
const int kMenuBarMinimumWidth = 250;
const int kMenuOrder[] = {6, 1, 2, 3, 4, 5};

OxelGUIToolkit::CHBoxLayout* TitleLayout(QWidget* title)
{
    auto* layout = new OxelGUIToolkit::CHBoxLayout(title);
    layout->setContentsMargins(1, 0, 4, 0);
    layout->setSpacing(0);
    return layout;
}
} // namespace

CDefaultClientTitleAPI* CDefaultClientTitleAPI::Instance()
{
    static CDefaultClientTitleAPI instance;
    return &instance;
}

CDefaultClientTitleAPI::CDefaultClientTitleAPI() = default;

OxelGUIToolkit::CMenuBar* CDefaultClientTitleAPI::MenuBar() const
{
    if (m_pMenuBar.isNull())
    {
        m_pMenuBar = new OxelGUIToolkit::CMenuBar();
        m_pMenuBar->setMinimumWidth(kMenuBarMinimumWidth);
    }
    return m_pMenuBar.data();
}

// The menu bar belongs to the title it is placed in by then, so only the map is freed.
CDefaultClientTitleAPI::~CDefaultClientTitleAPI() = default;

void CDefaultClientTitleAPI::SetMenus(const QMap<int, QMenu*>& menus)
{
    m_menus.clear();
    for (int key : kMenuOrder)
    {
        // A key given without a menu would take the menu bar down with it.
        if (QMenu* menu = menus.value(key))
        {
            MenuBar()->addMenu(menu);
            m_menus.insert(key, menu);
        }
    }
}

void CDefaultClientTitleAPI::ShowMenus(const QList<int>& keys)
{
    MenuBar()->clear();
    for (int key : keys)
    {
        if (QMenu* menu = m_menus.value(key).data())
        {
            MenuBar()->addMenu(menu);
        }
    }
}

void CDefaultClientTitleAPI::LayoutMainTitle(QWidget* title, const QMap<int, QWidget*>& parts)
{
    if (title == nullptr)
    {
        return;
    }
    OxelGUIToolkit::CHBoxLayout* layout = TitleLayout(title);
    // The menus stand at the left of the main title; nothing else would show them.
    layout->addWidget(MenuBar());
    if (QWidget* part = parts.value(2))
    {
        layout->AddItem(new OxelGUIToolkit::CWidgetItem(part, Qt::AlignHCenter | Qt::AlignVCenter), 1);
    }
    for (int key : {3, 4})
    {
        if (QWidget* part = parts.value(key))
        {
            layout->addWidget(part);
            layout->addSpacerItem(new QSpacerItem(5, 1, QSizePolicy::Fixed, QSizePolicy::Minimum));
        }
    }
    for (int key : {5, 6})
    {
        if (QWidget* part = parts.value(key))
        {
            layout->addWidget(part);
        }
    }
}

void CDefaultClientTitleAPI::LayoutAuxiliaryTitle(QWidget* title, const QMap<int, QWidget*>& parts)
{
    if (title == nullptr)
    {
        return;
    }
    OxelGUIToolkit::CHBoxLayout* layout = TitleLayout(title);
    if (QWidget* part = parts.value(2))
    {
        layout->AddItem(new OxelGUIToolkit::CWidgetItem(part, Qt::AlignHCenter | Qt::AlignVCenter), 1);
    }
    if (QWidget* part = parts.value(6))
    {
        layout->addSpacerItem(new QSpacerItem(5, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
        layout->addWidget(part);
    }
}

QWidget* CDefaultClientTitleAPI::GetMenuBar() const
{
    return MenuBar();
}
} // namespace Tessel
