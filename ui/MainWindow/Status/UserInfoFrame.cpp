#include "ui/MainWindow/Status/UserInfoFrame.h"

#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/UserManage/KelvaUserCom.h"
#include "ui/UserManage/TesselUserCom.h"

#include "ui_UserInfoFrame.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Singleton.h>

#include <ctime>

namespace
{
tessel::CUser* LoginUser()
{
    tessel::CUserConfig* users = Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetUserConfig();
    return users == nullptr ? nullptr : users->GetLoginUser();
}

QString LoginTimeText(long loginTime)
{
    const std::time_t seconds = static_cast<std::time_t>(loginTime);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr)
    {
        return QString();
    }
    return QString::asprintf("%d:%02d %04d-%02d-%02d", local.tm_hour, local.tm_min, local.tm_year + 1900,
                             local.tm_mon + 1, local.tm_mday);
}
} // namespace

CUserInfoFrame::CUserInfoFrame(QWidget* parent) : QFrame(parent, Qt::ToolTip), m_pUi(new Ui::CUserInfoFrame)
{
    m_pUi->setupUi(this);
    setObjectName(QStringLiteral("UserInfoFrame"));
}

CUserInfoFrame::~CUserInfoFrame() = default;

void CUserInfoFrame::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    if (tessel::CUser* user = LoginUser())
    {
        ShowUserInfo(user);
    }
}

void CUserInfoFrame::ShowUserInfo(tessel::CUser* user)
{
    if (user == nullptr)
    {
        return;
    }
    ShowRow(OxelGUIToolkit::ConvertToUnicode(user->GetName().c_str(), nullptr),
            CTesselUserCom::UserLevelToString(user->GetRole()), static_cast<long>(user->GetLastLoginTime()));
}

void CUserInfoFrame::ShowUserInfo(const std::string& name, int level, const long& loginTime)
{
    ShowRow(OxelGUIToolkit::ConvertToUnicode(name.c_str(), nullptr), CKelvaUserCom::UserLevelToString(level, name),
            loginTime);
}

void CUserInfoFrame::ShowRow(const QString& name, const QString& type, long loginTime)
{
    m_pUi->m_pLblName->setText(name);
    m_pUi->m_pLblType->setText(type);
    m_pUi->m_pLblLoginTime->setText(LoginTimeText(loginTime));
}
