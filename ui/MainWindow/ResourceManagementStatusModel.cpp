#include "ui/MainWindow/ResourceManagementStatusModel.h"

#include <OxelGUIToolkit/TreeViewItem.h>

namespace Tessel
{
CResourceManagementStatusModel::CResourceManagementStatusModel(QObject* parent) : OxelGUIToolkit::CTreeViewModel(parent)
{
    setHorizontalHeaderLabels({tr("Resource"), tr("Used"), tr("Total")});
    for (int column = 0; column < columnCount(); ++column)
    {
        setHeaderData(column, Qt::Horizontal, QVariant::fromValue<int>(Qt::AlignLeft | Qt::AlignVCenter),
                      Qt::TextAlignmentRole);
    }
}

CResourceManagementStatusModel::~CResourceManagementStatusModel() = default;

void CResourceManagementStatusModel::AddResourceModel(const ResourceStatus& status)
{
    auto* item = new OxelGUIToolkit::CTreeViewItem({status.strResourceName, status.strUsed, status.strTotal});
    InsertTopLevelItems(rowCount(), {item});
}
} // namespace Tessel
