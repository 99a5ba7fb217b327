/*
 * Fills the linkage editors' tree model with name rows and column headers, and writes number lists
 * as text.
 */
#include "ui/EventManagement/LinkCfgRows.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/TreeViewItem.h>
#include <OxelGUIToolkit/TreeViewModel.h>

namespace ACC
{
int AppendLinkNameRow(OxelGUIToolkit::CTreeViewModel* model, const std::string& name, int number, int numberRole)
{
    auto* item = new OxelGUIToolkit::CTreeViewItem();
    item->SetData(0, OxelGUIToolkit::ConvertToUnicode(name.c_str()), Qt::DisplayRole);
    item->SetData(0, number, numberRole);
    // The count before the insertion is the new row's index: a model of 3 rows gets row 3. The
    // item made with new is handed to the model and not deleted here.
    const int row = model->rowCount();
    model->InsertTopLevelItems(row, {item});
    return row;
}

void SetLinkHeaders(OxelGUIToolkit::CTreeViewModel* model, const QStringList& texts, const QList<int>& widths)
{
    // Columns are only added, so a wider model keeps its extra ones.
    if (model->columnCount() < texts.size())
    {
        model->setColumnCount(texts.size());
    }
    for (int column = 0; column < texts.size(); ++column)
    {
        model->setHeaderData(column, Qt::Horizontal, texts.at(column), Qt::DisplayRole);
        if (column < widths.size() && widths.at(column) > 0)
        {
            model->setHeaderData(column, Qt::Horizontal, widths.at(column), kLinkHeaderWidthRole);
        }
    }
}

std::string JoinLinkNumbers(const QList<int>& numbers, bool trailingSeparator)
{
    QString text;
    for (const int number : numbers)
    {
        // 1, 2, 3 gives "1,2,3", or "1,2,3," with the trailing separator; an empty list gives
        // empty text either way.
        if (!trailingSeparator && !text.isEmpty())
        {
            text += QLatin1Char(',');
        }
        text += QString::number(number);
        if (trailingSeparator)
        {
            text += QLatin1Char(',');
        }
    }
    return text.toUtf8().toStdString();
}
} // namespace ACC
