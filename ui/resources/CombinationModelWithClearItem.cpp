#include "ui/resources/CombinationModelWithClearItem.h"

#include <OxelGUIToolkit/StandardItem.h>
#include <OxelGUIToolkit/StandardItemModel.h>

CCombinationModelWithClearItem::CCombinationModelWithClearItem(QObject* parent)
    : OxelGUIToolkit::CCombination_Model(parent)
{
    SetColumnCount(1);
    // Owned by this model for its whole life; the page adds its own models after it.
    auto* clearModel = new OxelGUIToolkit::CStandardItemModel(this);
    auto* item = new OxelGUIToolkit::CStandardItem(tr("Clear"));
    item->setEditable(false);
    // Pages tell the row by this text, whatever the language.
    item->setData(QStringLiteral("Clear"), Qt::UserRole + 1);
    clearModel->appendRow(item);
    AddModel(clearModel);
}
