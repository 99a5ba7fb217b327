#include "ui/resources/GroupListModel.h"

namespace Tessel
{
namespace
{
constexpr int kHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kRowValueRole = 361;
constexpr int kSortRole = 396;
constexpr int kIPAddressRole = 710;
constexpr int kSortIPAddressRole = 711;
constexpr int kSerialNoRole = 713;
} // namespace

CGroupListModel::CGroupListModel(QObject* parent) : OxelGUIToolkit::CCombination_Model(parent)
{
    SetColumnCount(3);
    const QString headers[] = {tr("Nick Name"), tr("IP"), tr("Serial No.")};
    for (int column = 0; column < 3; ++column)
    {
        setHeaderData(column, Qt::Horizontal, headers[column], Qt::DisplayRole);
        setHeaderData(column, Qt::Horizontal, kHeaderAlignment, Qt::TextAlignmentRole);
    }
    AddMapping(1, Qt::DisplayRole, 0, kIPAddressRole);
    AddMapping(1, kSortRole, 0, kSortIPAddressRole);
    AddMapping(2, Qt::DisplayRole, 0, kSerialNoRole);
    AddMapping(1, kRowValueRole, 0, kRowValueRole);
    AddMapping(2, kRowValueRole, 0, kRowValueRole);
}

QVariant CGroupListModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DecorationRole)
    {
        return QVariant();
    }
    return OxelGUIToolkit::CCombination_Model::data(index, role);
}

void CGroupListModel::Clear()
{
    RemoveAllModels();
}
} // namespace Tessel
