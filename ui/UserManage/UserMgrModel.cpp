#include "ui/UserManage/UserMgrModel.h"

#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/UserManage/TesselUserCom.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/EncryptLevel.h>
#include <Tamber/Singleton.h>

#include <vector>

namespace
{
constexpr int kLeftAlignedCentred = 129;

tessel::CUserConfig* UserStore()
{
    return Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetUserConfig();
}

QStandardItem* Cell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}
} // namespace

CUserMgrModel::CUserMgrModel(QObject* parent) : QStandardItemModel(0, 4, parent)
{
    const QString headers[] = {tr("No."), tr("User Name"), tr("Type"), tr("Safe Status")};
    for (int column = 0; column < 4; ++column)
    {
        setHeaderData(column, Qt::Horizontal, headers[column], Qt::DisplayRole);
        setHeaderData(column, Qt::Horizontal, kLeftAlignedCentred, Qt::TextAlignmentRole);
    }
}

QString CUserMgrModel::GetSafeString(const std::string& name, const std::string& password) const
{
    switch (Tamber::EncryptLevel::GetEnCryptLevel(name, password))
    {
    case 0:
        return tr("Risk");
    case 1:
        return tr("Weak");
    case 2:
        return tr("Medium");
    case 3:
        return tr("Strong");
    default:
        return QString();
    }
}

void CUserMgrModel::AppendUserRow(int serial, tessel::CUser* user)
{
    QStandardItem* name = Cell(OxelGUIToolkit::ConvertToUnicode(user->GetName().c_str()));
    name->setData(user->GetID(), kUserIDRole);
    appendRow({Cell(QString::number(serial)), name, Cell(CTesselUserCom::UserLevelToString(user->GetRole())),
               Cell(GetSafeString(user->GetName(), user->GetPassword()))});
}

void CUserMgrModel::ReLoad()
{
    removeRows(0, rowCount());
    tessel::CUserConfig* users = UserStore();
    tessel::CUser* login = users == nullptr ? nullptr : users->GetLoginUser();
    if (login == nullptr)
    {
        return;
    }
    const tessel::UserRole::Type role = login->GetRole();
    if (role != tessel::UserRole::SUPER_USER && role != tessel::UserRole::ADMINISTRATOR)
    {
        AppendUserRow(1, login);
        return;
    }
    QStandardItem* all = Cell(tr("All User"));
    all->setData(-1, kUserIDRole);
    appendRow({Cell(QStringLiteral("0")), all, Cell(QString()), Cell(QString())});
    std::vector<tessel::CUser*> listed;
    users->GetAllUsers(listed);
    int serial = 1;
    for (tessel::CUser* user : listed)
    {
        if (user == nullptr || user->GetName().empty() ||
            (user->GetRole() == tessel::UserRole::SUPER_USER && role != tessel::UserRole::SUPER_USER) ||
            (role == tessel::UserRole::ADMINISTRATOR && user->GetRole() == tessel::UserRole::ADMINISTRATOR &&
             user->GetID() != login->GetID()))
        {
            continue;
        }
        AppendUserRow(serial++, user);
    }
}

void CUserMgrModel::AddUser(tessel::CUser* user)
{
    if (user != nullptr)
    {
        // One more than the last row's number: the all-users row is "0", a single own row "1".
        AppendUserRow(rowCount() == 0 ? 1 : item(rowCount() - 1, 0)->text().toInt() + 1, user);
    }
}

bool CUserMgrModel::CanCopyPermissionToOther(const QString& name) const
{
    tessel::CUserConfig* users = UserStore();
    if (users == nullptr)
    {
        return false;
    }
    tessel::CUser* source = users->FindUserByName(OxelGUIToolkit::ConvertFromUnicode(name));
    if (source == nullptr)
    {
        return false;
    }
    for (int row = 0; row < rowCount(); ++row)
    {
        tessel::CUser* other = users->FindUserByName(OxelGUIToolkit::ConvertFromUnicode(item(row, 1)->text()));
        if (other == nullptr || other == source)
        {
            continue;
        }
        if (other->GetRole() >= source->GetRole())
        {
            return true;
        }
    }
    return false;
}
