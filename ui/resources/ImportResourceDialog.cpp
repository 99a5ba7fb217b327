#include "ui/resources/ImportResourceDialog.h"

#include "ui_ImportResourceDialog.h"

#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Singleton.h>

#include <QtWidgets/QPushButton>

namespace
{
const char* KindName(CImportResource::ResourceType type)
{
    switch (type)
    {
    case CImportResource::ENCODE_CHANNEL:
        return QT_TRANSLATE_NOOP("CImportResourceDialog", "Encode Channel");
    case CImportResource::ALARM_INPUT:
        return QT_TRANSLATE_NOOP("CImportResourceDialog", "Alarm Input");
    case CImportResource::ALARM_OUTPUT:
        return QT_TRANSLATE_NOOP("CImportResourceDialog", "Alarm Output");
    case CImportResource::TRANSPORT_CHANNEL:
        return QT_TRANSLATE_NOOP("CImportResourceDialog", "ThirdParty Channel");
    case CImportResource::ARMING_REGION:
        return QT_TRANSLATE_NOOP("CImportResourceDialog", "Arming Region");
    case CImportResource::DOOR:
        return QT_TRANSLATE_NOOP("CImportResourceDialog", "Door");
    case CImportResource::CHANNEL_CONTROLLER:
        return QT_TRANSLATE_NOOP("CImportResourceDialog", "Channel Controller");
    }
    return "";
}
} // namespace

CImportResourceDialog::CImportResourceDialog(QWidget* parent, CImportResource::ResourceType type)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui::CImportResourceDialog>()), m_eType(type)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Import"));
    SetCloseBtnVisible(true);
    // Nothing to confirm: the dialog imports nothing.
    SetConfirmBtnVisible(false);
    SetCancelBtnText(tr("Close"));
    setFixedSize(440, 220);
    UpdateText();
}

CImportResourceDialog::~CImportResourceDialog() = default;

void CImportResourceDialog::SetOperateGroup(unsigned int groupId)
{
    const tessel::CGroupManager::GroupRef group =
        Tamber::CSingleton<tessel::CGroupManager>::Instance()->FindGroupByID(groupId);
    m_strGroupName = group ? OxelGUIToolkit::ConvertToUnicode(group->GetName().c_str()) : QString();
    UpdateText();
}

void CImportResourceDialog::UpdateText()
{
    m_pUi->m_pLabelKind->setText(tr("Resource type: %1").arg(tr(KindName(m_eType))));
    m_pUi->m_pLabelGroup->setText(tr("Group: %1").arg(m_strGroupName));
}
