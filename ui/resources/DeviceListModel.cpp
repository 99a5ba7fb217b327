/*
 * Adds a second column with a readable device type to the checkable device list. The type is not
 * stored: data works it out at each read from the node type in column 0. Everything else, check
 * boxes included, is left to the parent class.
 */
#include "ui/resources/DeviceListModel.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>

namespace Tessel
{
namespace
{
constexpr int kHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kRowValueRole = 361;
constexpr int kHeaderCheckableRole = 386;
constexpr int kNodeTypeRole = 657;
constexpr int kDeviceTypeNameRole = 1156;
constexpr int kTransportDevice = 55;
constexpr int kQueltDevice = 59;
constexpr int kCalvorDevice = 91;
} // namespace

CDeviceListModel::CDeviceListModel(QObject* parent) : CCheckedDeviceModel(parent)
{
    SetColumnCount(2);
    setHeaderData(0, Qt::Horizontal, tr("Nick Name"), Qt::DisplayRole);
    setHeaderData(0, Qt::Horizontal, kHeaderAlignment, Qt::TextAlignmentRole);
    // The header check box of column 0 starts unticked.
    setHeaderData(0, Qt::Horizontal, static_cast<int>(Qt::Unchecked), Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, true, kHeaderCheckableRole);
    setHeaderData(1, Qt::Horizontal, tr("Device Type"), Qt::DisplayRole);
    setHeaderData(1, Qt::Horizontal, kHeaderAlignment, Qt::TextAlignmentRole);
    AddMapping(1, kRowValueRole, 0, kRowValueRole);
}

QVariant CDeviceListModel::data(const QModelIndex& index, int role) const
{
    // Only the display text of column 1 is made here; other roles, columns and invalid indexes go
    // to the parent class.
    if (role != Qt::DisplayRole || !index.isValid() || index.column() != 1)
    {
        return CCheckedDeviceModel::data(index, role);
    }
    const QModelIndex first = index.sibling(index.row(), 0);
    // The node type is read from column 0 of the same row. Type 91, for instance, gives the
    // control panel text, while an unlisted type falls through to the name under role 1156.
    switch (first.data(kNodeTypeRole).toInt())
    {
    case kTransportDevice:
        return tr("Third Party Device");
    case kQueltDevice:
    {
        // The controller may be absent; the text is then built with nothing in place of %1.
        auto* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        return tr("Device on %1").arg(facade != nullptr ? facade->GetQueltTrans() : QString());
    }
    case kCalvorDevice:
        return tr("Calvor Control Panel");
    default:
        return first.data(kDeviceTypeNameRole);
    }
}

void CDeviceListModel::Clear()
{
    RemoveAllModels();
}
} // namespace Tessel
