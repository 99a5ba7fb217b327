#pragma once
// The client's main window. It holds no module tabs yet; closing it ends the client.

#include <QtWidgets/QWidget>

namespace Tessel
{
class CMainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CMainWindow(QWidget* parent = nullptr);
    ~CMainWindow() override;

    // Builds the module tabs once the window was first shown.
    void InitTabOnceAfterShow();

protected:
    void closeEvent(QCloseEvent* event) override;
};
} // namespace Tessel
