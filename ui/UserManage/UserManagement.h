#pragma once
// The account management page: the users the logged-in user may see, and the buttons to add, change and
// remove users and to copy permissions. It follows the user store's notices of created and deleted users.

#include "logical/System/UserConfigObserver.h"
#include <PluginAPI/System/Permission.h>

#include <QtCore/QItemSelection>
#include <QtWidgets/QFrame>

#include <memory>
#include <vector>

class CUserMgrModel;
class Ui_pUserMgrWidget;

class CUserManagement : public QFrame, public tessel::CUserConfigObserver
{
    Q_OBJECT

public:
    explicit CUserManagement(QWidget* parent);
    ~CUserManagement() override;

    void InitFrame();
    void OnUpdate();
    static bool FindPermission(tessel::Permission::Type type, const std::vector<tessel::Permission>& permissions);
    static void DeletePermission(tessel::Permission::Type type, std::vector<tessel::Permission>& permissions);

    // Runs on the store's notification thread: only hands the notice to the GUI thread.
    void UpdateUserConfigState(const tessel::CUserConfigObserver::Param& param) override;

signals:
    void SignalUpdateUserConfigState(const tessel::CUserConfigObserver::State& state);

public slots:
    void OnUpdateUserConfigState(const tessel::CUserConfigObserver::State& state);
    void OnUpdateUserPermission();
    void OnAddUser();
    void OnRemoveUser();
    void OnModifyUser();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnDoubleClicked(const QModelIndex& index);
    void OnPermissionCopy();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString LoginName() const;
    void SetCurrentRow(int row);

    std::unique_ptr<Ui_pUserMgrWidget> m_pUi;
    CUserMgrModel* m_pModel = nullptr;
    bool m_bUserManageRight = false;
    bool m_bRegistered = false;
};

Q_DECLARE_METATYPE(tessel::CUserConfigObserver::State)
