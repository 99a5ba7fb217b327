/*
 * Sets the columns of the editable tag list and passes deletions and renames on to the tag
 * controller, whose result is returned.
 */
#include "playwindow/ui/EditTagFileModel.h"

#include "playwindow/controller/Playback/SearchLabelFileController.h"

namespace OxelPlayWindow
{
// The name and time columns must stay second and third here, matching kNameColumn and kTimeColumn.
CEditTagFileModel::CEditTagFileModel(CSearchLabelFileController* tags, QObject* parent)
    : CBaseTagFileModel({INDEX_COLUMN, TAG_NAME_COLUMN, TIME_COLUMN, EDIT_COLUMN, DELETE_COLUMN, LOCATING_COLUMN}, tags,
                        nullptr, parent)
{
}

bool CEditTagFileModel::DeleteLabel(unsigned int index)
{
    return !m_pTagController.isNull() && m_pTagController->DeleteLabelFiles(index);
}

bool CEditTagFileModel::ModifyLabelName(unsigned int index, const std::string& name)
{
    return !m_pTagController.isNull() && m_pTagController->ModifyLabelFile(index, name);
}
} // namespace OxelPlayWindow
