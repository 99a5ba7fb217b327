#pragma once
// The account list: which users the logged-in user sees, in four columns (number, name with the user ID in
// role 257, role text, password strength).

#include <QtGui/QStandardItemModel>

#include <string>

namespace tessel
{
class CUser;
}

class CUserMgrModel : public QStandardItemModel
{
    Q_OBJECT

public:
    static constexpr int kUserIDRole = Qt::UserRole + 1;

    explicit CUserMgrModel(QObject* parent = nullptr);

    void ReLoad();
    QString GetSafeString(const std::string& name, const std::string& password) const;
    void AddUser(tessel::CUser* user);
    bool CanCopyPermissionToOther(const QString& name) const;

private:
    void AppendUserRow(int serial, tessel::CUser* user);
};
