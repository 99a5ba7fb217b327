#pragma once
// The unlock window: a local user's name and password. exec() gives 1 (Accepted) after a successful
// unlock; a refusal clears the password and keeps the window open for another try.

#include "ui/UserManage/TesselUserLogin.h"

#include <OxelGUIToolkit/BaseDialog.h>

#include <memory>

namespace Ui
{
class CLockWnd;
}

namespace OxelGUIToolkit
{
class CRegExpValidator;
}

class CLockWnd : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CLockWnd(QWidget* parent = nullptr);
    ~CLockWnd() override;

    // Empties both fields and fills in the logged-in user's name.
    void ReLoad();
    // Both fields filled; a tool tip names the empty one.
    bool CheckValid();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void OnUnLock();

private:
    std::unique_ptr<Ui::CLockWnd> m_pUi;
    CTesselUserLogin m_login;
    OxelGUIToolkit::CRegExpValidator* m_pValidator = nullptr;
};
