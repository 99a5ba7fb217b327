#pragma once
// The bar that drops down at the top of the screen over the full-screen video view: locks the client, leaves
// full screen and, while a page cycle runs, steps its pages. A tool-tip window; the application places, shows,
// raises and hides it, and it hides itself at the first 3-second tick with the pointer outside it.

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

    // Locking (0) records the screen under the cursor and leaves only "UnLock"; any other state records screen 0.
    void SetLockState(const SoftWare::LockState& state);
    // Leaves full screen through the facade; the bar's own buttons do not use it.
    void ExitFullScreen();

    OxelGUIToolkit::CToolPushButton* GetLockButton() const { return m_pLockBtn; }
    OxelGUIToolkit::CToolPushButton* GetExitButton() const { return m_pExitBtn; }
    OxelGUIToolkit::CToolPushButton* GetPrevButton() const { return m_pPrevBtn; }
    OxelGUIToolkit::CToolPushButton* GetNextButton() const { return m_pNextBtn; }

public slots:
    void OnChangeCycleState(bool bCycleState);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnFullScreenUnLock();
    void OnExitFullScreen();
    void OnTimeOut();

private:
    void UnlockThroughWindow();

    OxelGUIToolkit::CToolPushButton* m_pLockBtn = nullptr;
    OxelGUIToolkit::CToolPushButton* m_pExitBtn = nullptr;
    QGridLayout* m_pGridLayout = nullptr;
    OxelGUIToolkit::CToolPushButton* m_pNextBtn = nullptr;
    OxelGUIToolkit::CToolPushButton* m_pPrevBtn = nullptr;
    QTimer* m_pHideTimer = nullptr;
    bool m_bCycleState = false;
};
} // namespace Tessel
