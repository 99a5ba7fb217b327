#pragma once
// The built-in title layout: the menus in the toolkit's menu bar, the parts in a row.

#include "ui/OxelApplication/Layout/IClientTitleAPI.h"

#include <QtCore/QPointer>
#include <QtWidgets/QMenu>

namespace OxelGUIToolkit
{
class CMenuBar;
}

namespace Tessel
{
class CDefaultClientTitleAPI : public IClientTitleAPI
{
public:
    static CDefaultClientTitleAPI* Instance();
    ~CDefaultClientTitleAPI() override;

    void SetMenus(const QMap<int, QMenu*>& menus) override;
    void ShowMenus(const QList<int>& keys) override;
    void LayoutMainTitle(QWidget* title, const QMap<int, QWidget*>& parts) override;
    void LayoutAuxiliaryTitle(QWidget* title, const QMap<int, QWidget*>& parts) override;

    QWidget* GetMenuBar() const;

private:
    CDefaultClientTitleAPI();

    // Made again when the title it was placed in took it along; the menus go with their title too.
    OxelGUIToolkit::CMenuBar* MenuBar() const;

    mutable QPointer<OxelGUIToolkit::CMenuBar> m_pMenuBar;
    QMap<int, QPointer<QMenu>> m_menus;
};
} // namespace Tessel
