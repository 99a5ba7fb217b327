#pragma once
// The title of the main window.

#include "ui/MainWindow/Title/WindowTitle.h"
#include "ui/OxelApplication/Layout/IClientMainWindowAPI.h"

namespace Tessel
{
class CMainWindowTitle : public CWindowTitle
{
    Q_OBJECT

public:
    explicit CMainWindowTitle(QWidget* parent = nullptr);
    ~CMainWindowTitle() override;

    // Moves the bar between the video system (0) and the access-control system (1).
    void ChangeToSystem(IClientMainWindowAPI::SystemType systemType);
};
} // namespace Tessel
