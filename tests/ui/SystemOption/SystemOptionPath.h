#pragma once
// What the client-path tests of the system options look for in the running client: the shown dialog and the
// main window's entry that opens it.

#include "ui/MainWindow/MainWindow.h"
#include "ui/SystemOption/SystemOptionWidget.h"

#include <QtGui/QWindow>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>

namespace tessel::test::SystemOptionPath
{
inline CSystemOptionWidget* OpenDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        auto* dialog = qobject_cast<CSystemOptionWidget*>(widget);
        if (dialog != nullptr && dialog->isVisible() && dialog->windowHandle() != nullptr &&
            dialog->windowHandle()->isExposed())
        {
            return dialog;
        }
    }
    return nullptr;
}

inline QAction* SystemOptionEntry(Tessel::CMainWindow& window)
{
    for (QAction* action : window.findChildren<QAction*>())
    {
        if (action->property("Tessel-FrameID").toString() == "SystemOption")
        {
            return action;
        }
    }
    return nullptr;
}
} // namespace tessel::test::SystemOptionPath
