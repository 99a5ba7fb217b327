/*
 * Decides how the operator gets in at start-up and answers whether start-up may go on. StartUp
 * needs the system configuration, then asks IsFirstTimeLogin which window applies: registration
 * without local users, otherwise automatic login or the login window. The splash screen is paused
 * before a window opens and comes back only after success.
 */
#include "ui/OxelApplication/StartUpObject.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/UserConfig.h"
#include "ui/UserManage/UserLoginWnd.h"
#include "ui/UserManage/UserRegisterWnd.h"

#include <Journal/Reset.h>
#include <Tamber/Singleton.h>

#include <vector>

namespace
{
bool g_bFirstTimeLogin = false;
// Tests that run one after another in one process each start as a new process, without the latch.
const bool g_bLatchResets = (Journal::AtResetState([] { g_bFirstTimeLogin = false; }), true);

tessel::CSystemManager* SystemManager()
{
    return Tamber::CSingleton<tessel::CSystemManager>::Instance();
}
} // namespace

CStartUpObject::CStartUpObject(QObject* parent) : QObject(parent) {}

CStartUpObject::~CStartUpObject() = default;

bool CStartUpObject::StartUp(bool /*flag*/)
{
    const tessel::CSystemConfig* config = SystemManager()->GetSystemConfig();
    if (config == nullptr)
    {
        return false;
    }

    // An unavailable user configuration also leads here, because IsFirstTimeLogin answers true for
    // it.
    if (IsFirstTimeLogin())
    {
        CUserRegisterWnd registerWnd(nullptr);
        PauseSplash();
        const bool registered = registerWnd.exec() == 1;
        if (registered)
        {
            RestoreSplash();
        }
        return registered;
    }

    CUserLoginWnd loginWnd(nullptr);
    // Automatic login returns its result directly, so a failure does not fall through to the login
    // window below.
    if (config->IsEnableAutoLogin())
    {
        return loginWnd.AutoLogin();
    }
    PauseSplash();
    if (loginWnd.exec() != 1)
    {
        return false;
    }
    RestoreSplash();
    return true;
}

bool CStartUpObject::IsFirstTimeLogin()
{
    if (g_bFirstTimeLogin)
    {
        return true;
    }
    const tessel::CUserConfig* users = SystemManager()->GetUserConfig();
    if (users == nullptr)
    {
        return true;
    }
    std::vector<tessel::CUser*> all;
    users->GetAllUsers(all);
    if (all.empty())
    {
        // Latched before registration adds a user, so later callers still get true.
        g_bFirstTimeLogin = true;
        return true;
    }
    return false;
}
