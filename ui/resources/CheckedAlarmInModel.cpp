/*
 * Builds a check-box tree of groups with their alarm inputs and stores each input's type on its
 * row under role 698. The constructor first fills in the rows that already exist, then listens for
 * inserted rows, and both paths end in StoreAlarmInputType. The ticked inputs are read back as IDs
 * through the shared CheckStateRoles helpers.
 */
#include "ui/resources/CheckedAlarmInModel.h"

#include "ui/resources/CheckStateRoles.h"

#include "controller/Plugin/PluginManager.h"
#include <PluginAPI/Plugin/IAlarmInput.h>

#include <Tamber/Singleton.h>

#include <QtCore/QSignalBlocker>

namespace
{
constexpr int kAlarmInputIDRole = 696;
constexpr int kAlarmInputTypeRole = 698;
} // namespace

CCheckedAlarmInModel::CCheckedAlarmInModel(QObject* parent)
    : Vistrel::CAlarmInputLogicModel(Tamber::CSingleton<tessel::CPluginManager>::Instance()->GetIGroupManager(), parent,
                                     CheckStateRoles::GroupsWith(&Vistrel::LogicNodeParam::bAlarmInput))
{
    CheckStateRoles::SetCheckHeader(*this, tr("All"));
    InitModel();
    // Rows that exist before this connection raise no insertion here, so InitModel has to cover
    // them.
    connect(this, &QAbstractItemModel::rowsInserted, this, &CCheckedAlarmInModel::OnModelRowsInserted);
}

std::vector<unsigned int> CCheckedAlarmInModel::GetCheckedAlarmIns() const
{
    return CheckStateRoles::CheckedChildIDs(*this, kAlarmInputIDRole);
}

void CCheckedAlarmInModel::InitModel()
{
    CheckStateRoles::ForEachChild(*this,
                                  [this](const QModelIndex& child)
                                  {
                                      if (child.isValid())
                                      {
                                          StoreAlarmInputType(child);
                                      }
                                  });
}

void CCheckedAlarmInModel::OnModelRowsInserted(const QModelIndex& miParent, int iFirst, int iLast)
{
    if (!miParent.isValid())
    {
        return;
    }
    // A group may receive several alarm inputs in one insertion: each needs its type for the filters.
    const QSignalBlocker quiet(this);
    // Both ends are included: iFirst 2 and iLast 4 handle three rows. The blocker above silences
    // each of these writes until the method returns.
    for (int row = iFirst; row <= iLast; ++row)
    {
        const QModelIndex child = index(row, 0, miParent);
        if (child.isValid())
        {
            StoreAlarmInputType(child);
        }
    }
}

// Looks the input up by the ID held in the row. The write names the base class's setData, so it
// does not pass through this class's own override.
bool CCheckedAlarmInModel::StoreAlarmInputType(const QModelIndex& index)
{
    const tessel::IAlarmInput* input = FindAlarmInputByAlarmInputID(index.data(kAlarmInputIDRole).toUInt());
    if (input == nullptr)
    {
        return false;
    }
    return Vistrel::CAlarmInputLogicModel::setData(index, input->GetAlarmInputType(), kAlarmInputTypeRole);
}

CHECK_STATE_ROLES_OVERRIDES(CCheckedAlarmInModel, Vistrel::CAlarmInputLogicModel)
