#pragma once
// The bar that drops down at the top of the screen over the full-screen video view: locks the client or
// leaves full screen. A tool-tip window; the application places, shows, raises and hides it.

#include "ui/OxelApplication/OxelApplicationManager.h"

#include <QtWidgets/QWidget>

class QGridLayout;
class QTimer;

namespace OxelGUIToolkit
{
class CToolPushButton;
}

namespace Tessel
{
class CFullScreenLockWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CFullScreenLockWidget(QWidget* parent = nullptr);
    ~CFullScreenLockWidget() override;

    // Locking (0) records the screen under the cursor; any other state records screen 0.
    void SetLockState(const SoftWare::LockState& state);

    OxelGUIToolkit::CToolPushButton* GetLockButton() const { return m_pLockBtn; }
    OxelGUIToolkit::CToolPushButton* GetExitButton() const { return m_pExitBtn; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnFullScreenUnLock();
    void OnExitFullScreen();
    void OnTimeOut();

private:
    void ShowButtons(SoftWare::LockState state);

    OxelGUIToolkit::CToolPushButton* m_pLockBtn = nullptr;
    OxelGUIToolkit::CToolPushButton* m_pExitBtn = nullptr;
    QGridLayout* m_pGridLayout = nullptr;
    QTimer* m_pHideTimer = nullptr;
};
} // namespace Tessel
