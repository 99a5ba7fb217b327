#include "ui/UserManage/UserListModel.h"

#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "logical/System/UserStruct.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/StandardItem.h>
#include <Tamber/Singleton.h>

namespace
{
QStandardItem* NameRow(const std::string& name)
{
    auto* item = new OxelGUIToolkit::CStandardItem(OxelGUIToolkit::ConvertToUnicode(name.c_str()));
    item->setEditable(false);
    return item;
}
} // namespace

CUserListModel::CUserListModel(QObject* parent) : CStandardItemModel(parent)
{
    setColumnCount(1);
}

void CUserListModel::LoadCopyToUsers(tessel::CUser* source)
{
    tessel::CUserConfig* users = Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetUserConfig();
    tessel::CUser* login = users == nullptr ? nullptr : users->GetLoginUser();
    if (source == nullptr || login == nullptr)
    {
        return;
    }
    removeRows(0, rowCount());
    std::vector<tessel::UserStruct> all;
    users->GetAllUserStructs(all);
    QList<QStandardItem*> rows;
    for (const tessel::UserStruct& user : all)
    {
        const bool mayChange =
            login->GetRole() == tessel::UserRole::SUPER_USER ||
            (login->GetRole() == tessel::UserRole::ADMINISTRATOR && user.eRole == tessel::UserRole::OPERATOR);
        // A nameless user is the placeholder of an add in progress, or of one a crash left behind.
        if (user.strName.empty() || user.strName == source->GetName() || user.eRole < source->GetRole() ||
            user.eRole == tessel::UserRole::SUPER_USER || !mayChange)
        {
            continue;
        }
        QStandardItem* row = NameRow(user.strName);
        row->setCheckable(true);
        row->setCheckState(Qt::Unchecked);
        rows.append(row);
    }
    AppendRows(rows);
}

void CUserListModel::LoadCopyFromUsers()
{
    removeRows(0, rowCount());
    QList<QStandardItem*> rows{NameRow(std::string())};
    tessel::CUserConfig* users = Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetUserConfig();
    tessel::CUser* login = users == nullptr ? nullptr : users->GetLoginUser();
    if (login != nullptr)
    {
        std::vector<tessel::UserStruct> all;
        users->GetAllUserStructs(all);
        for (const tessel::UserStruct& user : all)
        {
            if (!user.strName.empty() &&
                (user.eRole > login->GetRole() || (user.eRole == login->GetRole() && user.uiID == login->GetID())))
            {
                rows.append(NameRow(user.strName));
            }
        }
    }
    AppendRows(rows);
}
