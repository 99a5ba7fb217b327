#include <Vistrel/LogicModel.h>

#include <Vistrel/AbstractAreaModel.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ItemDataRole.h>

namespace Vistrel
{
namespace
{
constexpr int kGroupNode = 1;

bool AreaOfRow(const QStandardItem* item, CAbstractAreaModel& area)
{
    if (item == nullptr || item->data(OxelGUIToolkit::NodeTypeRole).toInt() != kGroupNode)
    {
        return false;
    }
    bool ok = false;
    const unsigned int id = item->data(OxelGUIToolkit::GroupIDRole).toUInt(&ok);
    area = CAbstractAreaModel(ok ? static_cast<int>(id) : CAbstractAreaModel::kNoArea,
                              OxelGUIToolkit::ConvertFromUnicode(item->data(OxelGUIToolkit::GroupNameRole).toString()));
    return true;
}
} // namespace

void CLogicModel::GetAllAreaModels(std::vector<CAbstractAreaModel>& areas) const
{
    areas.clear();
    for (int row = 0; row < rowCount(); ++row)
    {
        CAbstractAreaModel area;
        if (AreaOfRow(item(row), area))
        {
            areas.push_back(area);
        }
    }
}

bool CLogicModel::FindAreaByAreaID(unsigned int areaID, CAbstractAreaModel* found) const
{
    for (int row = 0; row < rowCount(); ++row)
    {
        CAbstractAreaModel area;
        if (AreaOfRow(item(row), area) && area.GetAreaID() == static_cast<int>(areaID))
        {
            if (found != nullptr)
            {
                *found = area;
            }
            return true;
        }
    }
    return false;
}
} // namespace Vistrel
