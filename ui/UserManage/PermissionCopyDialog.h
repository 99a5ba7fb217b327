#pragma once
// Copies one user's permissions to the users ticked in a list. From the super user, who has no stored grants,
// each chosen user gets his role's complete defaults over what exists now.

#include <PluginAPI/System/Permission.h>

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <memory>
#include <vector>

class CUserListModel;
class Ui_PermissionCopyUi;

namespace tessel
{
class CUser;
}

class CPermissionCopyDialog : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    CPermissionCopyDialog(tessel::CUser* source, QWidget* parent);
    ~CPermissionCopyDialog() override;

    // Both keep what the logged-in user may not give: unless he is the super user, grants he does not hold stay
    // as the target had them and none are added.
    static void ClonePermission(tessel::CUser* target, const std::vector<tessel::Permission>& source);
    static void SetDefaultPermission(tessel::CUser* target);

    CUserListModel* GetTargetModel() const { return m_pModel; }

public slots:
    void OnOkBtnClicked();

private:
    std::unique_ptr<Ui_PermissionCopyUi> m_pUi;
    CUserListModel* m_pModel = nullptr;
    tessel::CUser* m_pSource = nullptr;
};
