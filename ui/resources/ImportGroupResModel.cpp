/*
 * Adds a delete and an edit icon, with their tips, to the rows of the logic model that are groups
 * or resources of the listed kinds. The icon and tip roles are answered here after the base model
 * has given the row's node type; every other role, and every other row, is left to the base model.
 */
#include "ui/resources/ImportGroupResModel.h"

#include "controller/Plugin/PluginManager.h"
#include "ui/resources/SMSManageImages.h"

#include <Tamber/Singleton.h>

namespace Tessel
{
namespace
{
constexpr int kNodeTypeRole = 657;

// A group, or one of the six resource kinds as the logic model numbers them.
bool HasIcons(unsigned int nodeType)
{
    switch (nodeType)
    {
    case 1:
    case 6:
    case 8:
    case 9:
    case 14:
    case 15:
    case 17:
        return true;
    default:
        return false;
    }
}
} // namespace

CImportGroupResModel::CImportGroupResModel(Vistrel::LogicNodeParam param, QObject* parent)
    : Vistrel::CLogicModel(std::move(param), Tamber::CSingleton<tessel::CPluginManager>::Instance()->GetIGroupManager(),
                           parent, Vistrel::StruResouceOfCameraParam())
{
    InitSMSManageImages();
}

CImportGroupResModel::~CImportGroupResModel() = default;

QVariant CImportGroupResModel::data(const QModelIndex& index, int role) const
{
    const bool iconRole =
        role == ROLE_FIRST_ICON || role == ROLE_SECOND_ICON || role == ROLE_FIRST_TIP || role == ROLE_SECOND_TIP;
    if (iconRole && HasIcons(Vistrel::CLogicModel::data(index, kNodeTypeRole).toUInt()))
    {
        switch (role)
        {
        case ROLE_FIRST_ICON:
            return LoadIcon(QStringLiteral(":/Tessel/Icon/Images/Public/Icon/Delete.png"));
        case ROLE_SECOND_ICON:
            return LoadIcon(QStringLiteral(":/Tessel/Icon/Images/Public/Icon/Edit.png"));
        case ROLE_FIRST_TIP:
            return tr("Delete");
        // Stands for the second tip alone, since iconRole lets just the four roles in.
        default:
            return tr("Modify");
        }
    }
    return Vistrel::CLogicModel::data(index, role);
}

Qt::DropActions CImportGroupResModel::supportedDropActions() const
{
    // Must contain MoveAction, with which CGroupTreeView starts its drags: Qt's views check a
    // hovering drag against this set.
    return Qt::CopyAction | Qt::MoveAction;
}
} // namespace Tessel
