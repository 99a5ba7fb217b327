#pragma once
// "Resources Overview": per kind of managed resource, how many are in use and how many the installation allows.

#include <OxelGUIToolkit/BaseDialog.h>

namespace Ui
{
class ResourceManagementStatusDialog;
}

namespace Tessel
{
class CResourceManagementStatusModel;

class CResourceManagementStatusDialog : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CResourceManagementStatusDialog(QWidget* parent = nullptr);
    ~CResourceManagementStatusDialog() override;

    // Empties the table and fills it anew from the device managers, the groups and the capacity limits.
    void InitResourceStatusTable();

private:
    // Each name shown whole within the three columns' total width.
    void FitColumns();

    Ui::ResourceManagementStatusDialog* m_pUi;
    CResourceManagementStatusModel* m_pModel;
};
} // namespace Tessel
