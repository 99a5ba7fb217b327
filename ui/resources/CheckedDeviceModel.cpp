/*
 * Puts check boxes on the combined device list and sorts the ticked top rows into families by node
 * type. The family getters share CheckedRows, and the ID and GUID getters convert the rows those
 * return. The check state lives in the model's rows, so each call reads it afresh and nothing is
 * cached here.
 */
#include "ui/resources/CheckedDeviceModel.h"

#include "ui/resources/CheckStateRoles.h"
#include "ui/resources/DeviceRowButtons.h"

namespace
{
constexpr int kDeviceIDRole = 706;
constexpr int kDeviceGUIDRole = 715;
// A row kind that the maker-device GUIDs leave out, like the cloud devices.
constexpr unsigned int kSkippedNode = 57;

// Asks for device rows and passes an empty category list.
Vistrel::NorvDeviceNodeParam NorvDevices()
{
    Vistrel::NorvDeviceNodeParam param;
    param.bDevice = true;
    param.vecDeviceCategory.clear();
    param.bReserved32 = true;
    return param;
}

unsigned int NodeOf(const QModelIndex& index)
{
    return index.data(DeviceRowButtons::kNodeTypeRole).toUInt();
}

bool IsNode(const QModelIndex& index, unsigned int node)
{
    return NodeOf(index) == node;
}

// Decides by exclusion: a row is a maker row unless its type is one of the three other families. A
// row without a node type reads as 0 and so counts as a maker row too.
bool IsNorvRow(const QModelIndex& index)
{
    const unsigned int node = NodeOf(index);
    return node != DeviceRowButtons::kTransportDeviceNode && node != DeviceRowButtons::kCloudDeviceNode &&
           node != DeviceRowButtons::kCalvorDeviceNode;
}

// Keeps the order of the rows and adds one ID for each; a row without the role gives 0.
std::vector<unsigned int> IDsOf(const QModelIndexList& rows)
{
    std::vector<unsigned int> ids;
    for (const QModelIndex& row : rows)
    {
        ids.push_back(row.data(kDeviceIDRole).toUInt());
    }
    return ids;
}
} // namespace

// Asks the base for all four families; the single false turns the row buttons off.
CCheckedDeviceModel::CCheckedDeviceModel(QObject* parent)
    : CDeviceCombinationModel(parent, true, true, true, false, true, NorvDevices(), true, Vistrel::CalvorDeviceParam())
{
}

// The family test runs before the check state is read. The returned indexes are plain QModelIndex
// values, so use them before the model changes and do not store them.
template <class Take> QModelIndexList CCheckedDeviceModel::CheckedRows(Take&& take) const
{
    QModelIndexList rows;
    CheckStateRoles::ForEachTopRow(*this,
                                   [&rows, &take](const QModelIndex& row)
                                   {
                                       if (take(row) && CheckStateRoles::IsChecked(row))
                                       {
                                           rows << row;
                                       }
                                   });
    return rows;
}

std::vector<unsigned int> CCheckedDeviceModel::GetCheckedTransportThirdPartyDeviceIDs() const
{
    return IDsOf(GetCheckedTransportThirdPartyDevices());
}

std::vector<unsigned int> CCheckedDeviceModel::GetCheckedQueltDeviceIDs() const
{
    return IDsOf(GetCheckedQueltDevices());
}

std::vector<unsigned int> CCheckedDeviceModel::GetCheckedCalvorDeviceIDs() const
{
    return IDsOf(GetCheckedCalvorDevices());
}

std::vector<std::string> CCheckedDeviceModel::GetCheckedNorvDeviceGUIDs() const
{
    // Transport and alarm-panel rows hold no maker GUID: taking them would hand callers empty or foreign GUIDs.
    std::vector<std::string> guids;
    for (const QModelIndex& row : GetCheckedNorvDevices())
    {
        // With ticked rows of types 55, 57 and 12, GetCheckedNorvDevices returns the last two, and
        // this test leaves just the GUID of type 12.
        if (!IsNode(row, kSkippedNode))
        {
            guids.push_back(CheckStateRoles::Utf8(row, kDeviceGUIDRole));
        }
    }
    return guids;
}

QModelIndexList CCheckedDeviceModel::GetCheckedTransportThirdPartyDevices() const
{
    return CheckedRows([](const QModelIndex& row) { return IsNode(row, DeviceRowButtons::kTransportDeviceNode); });
}

QModelIndexList CCheckedDeviceModel::GetCheckedQueltDevices() const
{
    return CheckedRows([](const QModelIndex& row) { return IsNode(row, DeviceRowButtons::kCloudDeviceNode); });
}

QModelIndexList CCheckedDeviceModel::GetCheckedCalvorDevices() const
{
    return CheckedRows([](const QModelIndex& row) { return IsNode(row, DeviceRowButtons::kCalvorDeviceNode); });
}

QModelIndexList CCheckedDeviceModel::GetCheckedNorvDevices() const
{
    return CheckedRows(IsNorvRow);
}

void CCheckedDeviceModel::SetAllCheckState(Qt::CheckState state)
{
    CheckStateRoles::SetTopRowsState(*this, state);
}

// Supplies the data, setData and flags overrides. The base named here is two levels up;
// CDeviceCombinationModel declares none of the three, so no behaviour of its own is bypassed.
CHECK_STATE_ROLES_OVERRIDES(CCheckedDeviceModel, OxelGUIToolkit::CCombination_Model)
