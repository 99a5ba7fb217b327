#pragma once
// The resource import page in a modal dialog titled "Import"; the page goes with the dialog.

#include "ui/resources/ImportResource.h"

#include <OxelGUIToolkit/BaseDialog.h>

class CImportResourceDialog : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    CImportResourceDialog(QWidget* parent, CImportResource::ResourceType type);
    ~CImportResourceDialog() override;

    void SetOperateGroup(unsigned int groupId);

private:
    CImportResource* m_pImportResource;
};
