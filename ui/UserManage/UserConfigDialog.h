#pragma once
// The user dialog: role, name and password above, the permission trees below (types on the left, the
// resources of the chosen type on the right). Adding keeps a placeholder user in the store that carries the
// permissions being edited until the real user is saved.

#include <PluginAPI/System/Permission.h>

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <memory>
#include <string>

class CBaseAddUserDlg;
class CUserPmsDestModel;
class CUserPmsModel;

namespace Ui
{
class CUserConfigWidget;
}

namespace tessel
{
class CUser;
}

class CUserConfigDlg : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    enum OptType
    {
        AddUser = 0,
        ModifyUser = 1,
    };

    CUserConfigDlg(CUserConfigDlg::OptType type, tessel::CUser* user, QWidget* parent);
    ~CUserConfigDlg() override;

    void keyPressEvent(QKeyEvent* event) override;

    void CloneUserPemissionFrom(const QString& name);
    void InitGUiPermission();

    // For tests and the opener: the form and the trees' models.
    Ui::CUserConfigWidget& GetForm() const { return *m_pUi; }
    CUserPmsModel* GetLeftModel() const { return m_pLeftModel; }
    CUserPmsDestModel* GetRightModel() const { return m_pRightModel; }

public slots:
    void OnDefaultBtnClicked();
    void OnSaveBtnClicked();
    std::string GetAddUserName();
    tessel::CUser* GetAddedUser();
    void OnPerItemChanged(const QModelIndex& miIndex);
    void OnLeftTreeHeaderChecked(Qt::CheckState enumCheckState);
    void OnGroupDataChanged(const QModelIndex& index);
    void OnPermissionChanged(const QString& strstrPerName);
    void OnRightTreeExpand(const QModelIndex& index);
    void OnDefaultPmsChanged(int iIndex);
    void OnCloneUserChanged(int iIndex);

private:
    void ConnectRightModel();
    void DisconnectRightModel();
    void ApplyGrant(int state, tessel::Permission::Type type, int iParam, const std::string& sParam,
                    const std::string& guid);

    std::unique_ptr<Ui::CUserConfigWidget> m_pUi;
    CBaseAddUserDlg* m_pLogic = nullptr;
    CUserPmsModel* m_pLeftModel = nullptr;
    CUserPmsDestModel* m_pRightModel = nullptr;
    OptType m_eType;
    tessel::CUser* m_pUser = nullptr;
    std::string m_strAddedName;
    bool m_bRight = false;
    QMetaObject::Connection m_rightChanged;
};
