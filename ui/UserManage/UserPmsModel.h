#pragma once
// The left permission tree: one row per permission type the edited user's role can hold. It keeps the edited
// user's grants (the working set) and the logged-in user's (the granting set) and answers both trees' grant tests.

#include "ui/UserManage/PermissionGrants.h"
#include <PluginAPI/System/Permission.h>
#include <PluginAPI/System/UserRole.h>

#include <OxelGUIToolkit/StandardItemModel.h>

#include <string>
#include <vector>

class QTreeView;

namespace tessel
{
class CUser;
class IAbstractDevice;
class ICamera;
} // namespace tessel

class CUserPmsModel : public OxelGUIToolkit::CStandardItemModel
{
    Q_OBJECT

public:
    CUserPmsModel(QTreeView* view, bool editable);

    void LoadConfiguration();
    void ReLoad(tessel::CUser* user);
    void ReLoad(tessel::UserRole::Type role);

    bool CurrentUserHasPerType(tessel::Permission::Type type, int iParam, int reserved, const std::string& sParam,
                               const std::string& guid) const;
    bool ModifyUserHasPerType(tessel::Permission::Type type, int iParam, int reserved, const std::string& sParam,
                              const std::string& guid) const;
    void OnAddUserPermission(tessel::Permission::Type type, int iParam, int reserved, const std::string& sParam,
                             const std::string& guid);
    void OnRemoveUserPermission(tessel::Permission::Type type, int iParam, int reserved, const std::string& sParam,
                                const std::string& guid);
    void OnAddAllUserPermission(tessel::Permission::Type type, const std::vector<tessel::Permission>& grants);
    void OnRemoveAllUserPermission(tessel::Permission::Type type, const std::vector<tessel::Permission>& grants);

    std::vector<tessel::Permission> GetPermissionByType(tessel::Permission::Type type) const;
    const std::vector<tessel::Permission>& GetWorkingPermissions() const { return m_working.Grants(); }
    void CloneUserPemissionFrom(const std::vector<tessel::Permission>& grants);
    bool OnSave(tessel::CUser* user);

    void GetAllCameras(std::vector<tessel::ICamera*>& cameras) const;
    void GetAllDevices(std::vector<tessel::IAbstractDevice*>& devices) const;
    bool CheckPermissionIsAvailable(tessel::Permission::Type type) const;
    bool GetAvailableStatus(tessel::Permission::Type type) const;

signals:
    void SignalDestSelectChanged(tessel::Permission::Type type);
    void SignalSelectChanged(const QModelIndex& index);

public slots:
    void OnDataChanged(const QModelIndex& index);

private:
    void Connect();
    void Disconnect();
    void AppendTypeRow(tessel::Permission::Type type, bool checked);
    QStandardItem* FindTypeRow(tessel::Permission::Type type) const;
    void SetRowChecked(tessel::Permission::Type type, bool checked);

    UserPms::CGrantSet m_working;
    UserPms::CGrantSet m_granting;
    tessel::CUser* m_pUser = nullptr;
    tessel::CUser* m_pLoginUser = nullptr;
    bool m_bEditable = false;
    QMetaObject::Connection m_dataChanged;
};
