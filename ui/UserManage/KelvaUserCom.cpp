#include "ui/UserManage/KelvaUserCom.h"

QString CKelvaUserCom::UserLevelToString(int level, const std::string& /*userName*/)
{
    switch (level)
    {
    case 0:
        return tr("Guest");
    case 1:
        return tr("Operator");
    case 2:
    case 255:
        return tr("Administrator");
    default:
        return QString();
    }
}

bool CKelvaUserCom::CheckIsGuest(const std::string& /*userName*/)
{
    return false;
}
