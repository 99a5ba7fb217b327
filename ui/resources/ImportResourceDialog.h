#pragma once
// The resource import dialog, opened on one kind of resources and a target group. Importing comes with the
// group import pages; until then the dialog names the kind and the group and imports nothing.

#include "ui/resources/ImportResource.h"

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <memory>

namespace Ui
{
class CImportResourceDialog;
}

class CImportResourceDialog : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    CImportResourceDialog(QWidget* parent, CImportResource::ResourceType type);
    ~CImportResourceDialog() override;

    // The group the resources would go to; a group the group manager does not know is named by nothing.
    void SetOperateGroup(unsigned int groupId);

private:
    void UpdateText();

    std::unique_ptr<Ui::CImportResourceDialog> m_pUi;
    CImportResource::ResourceType m_eType;
    QString m_strGroupName;
};
