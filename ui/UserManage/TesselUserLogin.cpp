/*
 * Checks a name and password against the client's user store and, once the store accepts the
 * login, refreshes the permissions and writes a login entry to the system log. Switching to
 * another user verifies the new credentials first and then ends in Login; UnLock verifies them too
 * and goes on to Switch when the name is not the current user's. A missing store makes each of
 * these operations return false.
 */
#include "ui/UserManage/TesselUserLogin.h"

#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/UserManage/Param.h"
#include <PluginAPI/Local/SystemLogStruct.h>

#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>

CTesselUserLogin::CTesselUserLogin(QObject* parent) : CUserLogin(parent) {}

CTesselUserLogin::~CTesselUserLogin() = default;

bool CTesselUserLogin::Login(CParam& param)
{
    tessel::CUserConfig* users = UserStore();
    if (users == nullptr || !users->UserLogin(Local8Bit(param.strUserName), Local8Bit(param.strPassword)))
    {
        return false;
    }
    UpdatePermission();
    WriteSystemLog(tessel::SystemLogStruct::USER_LOGIN);
    return true;
}

bool CTesselUserLogin::Switch(CParam& param)
{
    tessel::CUserConfig* users = UserStore();
    const tessel::CUser* current = users != nullptr ? users->GetLoginUser() : nullptr;
    if (current == nullptr)
    {
        return false;
    }
    const std::string name = Local8Bit(param.strUserName);
    if (name == current->GetName())
    {
        return true;
    }
    // A switch that cannot succeed must not stop anybody's work nor log the current user out.
    unsigned int id = 0;
    if (!users->CheckUser(id, name, Local8Bit(param.strPassword)))
    {
        return false;
    }
    if (!UserAcceptSwitch())
    {
        return false;
    }
    // Written before Login, so the log holds the logout ahead of the entry that Login adds on
    // success.
    WriteSystemLog(tessel::SystemLogStruct::USER_LOGOUT);
    return Login(param);
}

bool CTesselUserLogin::AutoLogin()
{
    tessel::CUserConfig* users = UserStore();
    const tessel::CUser* last = users != nullptr ? users->FindLastLoginUser() : nullptr;
    // Name and password come from the store itself, so they need no Local8Bit conversion.
    if (last == nullptr || !users->UserLogin(last->GetName(), last->GetPassword()))
    {
        return false;
    }
    UpdatePermission();
    WriteSystemLog(tessel::SystemLogStruct::USER_LOGIN);
    return true;
}

bool CTesselUserLogin::UnLock(CParam& param)
{
    tessel::CUserConfig* users = UserStore();
    const tessel::CUser* current = users != nullptr ? users->GetLoginUser() : nullptr;
    if (current == nullptr)
    {
        return false;
    }
    const std::string name = Local8Bit(param.strUserName);
    const tessel::CUser* user = users->FindUserByName(name);
    unsigned int id = 0;
    // The null test comes first because the role is read through user. A role value greater than
    // the current user's is refused even with the right password, and with the same message as a
    // wrong one; an equal value passes.
    if (user == nullptr || !users->CheckUser(id, name, Local8Bit(param.strPassword)) ||
        static_cast<int>(user->GetRole()) > static_cast<int>(current->GetRole()))
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            tr("Incorrect username or password, please try again."), GetParentWidget(), false, false, false);
        return false;
    }
    if (name == current->GetName())
    {
        return true;
    }
    return Switch(param);
}
