/*
 * Adds a delete button to the group rows of the logic model: the first tip role answers "Delete"
 * and the first icon role the delete picture there, while other rows and roles get the base
 * class's answer.
 */
#include "ui/resources/GroupResModel.h"

#include "controller/Plugin/PluginManager.h"
#include "ui/resources/SMSManageImages.h"

#include <Tamber/Singleton.h>

namespace Tessel
{
namespace
{
constexpr int kNodeTypeRole = 657;
constexpr unsigned int kGroupNode = 1;
} // namespace

CGroupResModel::CGroupResModel(Vistrel::LogicNodeParam param, QObject* parent)
    : Vistrel::CLogicModel(std::move(param), Tamber::CSingleton<tessel::CPluginManager>::Instance()->GetIGroupManager(),
                           parent, Vistrel::StruResouceOfCameraParam())
{
    InitSMSManageImages();
}

CGroupResModel::~CGroupResModel() = default;

QVariant CGroupResModel::data(const QModelIndex& index, int role) const
{
    // The node type is read from the base class under role 657, and only for the two button roles,
    // so other roles cost no second lookup.
    if ((role == ROLE_FIRST_TIP || role == ROLE_FIRST_ICON) &&
        Vistrel::CLogicModel::data(index, kNodeTypeRole).toUInt() == kGroupNode)
    {
        if (role == ROLE_FIRST_TIP)
        {
            return tr("Delete");
        }
        return LoadIcon(QStringLiteral(":/Tessel/Icon/Images/Public/Icon/Delete.png"));
    }
    return Vistrel::CLogicModel::data(index, role);
}

Qt::DropActions CGroupResModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}
} // namespace Tessel
