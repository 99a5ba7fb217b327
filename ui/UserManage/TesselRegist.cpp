#include "ui/UserManage/TesselRegist.h"

#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/UserManage/Param.h"
#include <PluginAPI/Local/SystemLogStruct.h>

#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>

CTesselRegist::CTesselRegist(QObject* parent) : CTesselUserLogin(parent) {}

CTesselRegist::~CTesselRegist() = default;

bool CTesselRegist::Regist(CParam& param)
{
    tessel::CUserConfig* users = UserStore();
    if (users == nullptr)
    {
        return false;
    }
    const tessel::CUser* user =
        users->CreateUser(Local8Bit(param.strUserName), Local8Bit(param.strPassword), tessel::UserRole::SUPER_USER);
    if (user == nullptr)
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            tr("Create Super Admin Failed."), GetParentWidget(), false, false, false);
        return false;
    }
    if (!users->UserLogin(user->GetName(), user->GetPassword()))
    {
        return false;
    }
    UpdatePermission();
    WriteSystemLog(tessel::SystemLogStruct::USER_LOGIN);
    return true;
}
