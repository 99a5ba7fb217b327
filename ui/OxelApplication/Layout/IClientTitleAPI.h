#pragma once
// Places the menus and parts of the window titles. Menu keys: 1 file, 2 system, 3 view, 4 tool, 5 help,
// 6 system switching.

#include <QtCore/QList>
#include <QtCore/QMap>

class QMenu;
class QWidget;

namespace Tessel
{
class IClientTitleAPI
{
public:
    virtual ~IClientTitleAPI() = default;
    virtual void SetMenus(const QMap<int, QMenu*>& menus) = 0;
    virtual void ShowMenus(const QList<int>& keys) = 0;
    virtual void LayoutMainTitle(QWidget* title, const QMap<int, QWidget*>& parts) = 0;
    virtual void LayoutAuxiliaryTitle(QWidget* title, const QMap<int, QWidget*>& parts) = 0;
};
} // namespace Tessel
