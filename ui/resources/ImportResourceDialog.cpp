#include "ui/resources/ImportResourceDialog.h"

CImportResourceDialog::CImportResourceDialog(QWidget* parent, CImportResource::ResourceType type)
    : OxelGUIToolkit::CBaseDialog(parent), m_pImportResource(new CImportResource(GetSetUpUiWidget(), type))
{
    SetContentWnd(m_pImportResource);
    SetTitle(tr("Import"));
    SetCloseBtnVisible(true);
    setFixedSize(1000, 720);
}

CImportResourceDialog::~CImportResourceDialog() = default;

void CImportResourceDialog::SetOperateGroup(unsigned int groupId)
{
    m_pImportResource->SetOperateGroup(groupId);
}
