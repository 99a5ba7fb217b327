/*
 * Holds one column of tickable rows, each with a display text and a separate key for the filter,
 * under a header that carries the "All" check box. ConstructModel replaces the rows and ticks
 * them; SetAllCheckState and MatchItem later change only the ticks.
 */
#include "ui/Public/PublicWidget/ComboBoxModel.h"

#include <OxelGUIToolkit/ItemDataRole.h>

#include <QtGui/QStandardItem>

namespace Tessel
{
namespace
{
// Must be the same text as the separator with which CComboBoxEx::UpdateData joins value and key.
const QString kSeparator = QStringLiteral("*=*");
const QString kAllKeyPrefix = QStringLiteral("All|");
constexpr int kLeftAlignedCentred = Qt::AlignLeft | Qt::AlignVCenter;

QStandardItem* NewRow(const QString& display, const QString& key)
{
    auto* item = new QStandardItem(display);
    item->setEditable(false);
    item->setCheckable(true);
    item->setCheckState(Qt::Checked);
    item->setData(key, CComboBoxModel::kFilterKeyRole);
    return item;
}
} // namespace

CComboBoxModel::CComboBoxModel(QObject* parent) : CStandardItemModel(parent)
{
    setColumnCount(1);
    setHeaderData(0, Qt::Horizontal, AllText(), Qt::DisplayRole);
    setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, true, OxelGUIToolkit::HeaderCheckableRole);
    setHeaderData(0, Qt::Horizontal, kLeftAlignedCentred, Qt::TextAlignmentRole);
    SetHeaderCheckFollowsRows(true);
}

QString CComboBoxModel::AllText()
{
    return tr("All");
}

QString CComboBoxModel::BlankText()
{
    return tr("(Blank)");
}

void CComboBoxModel::SetAllCheckState(bool bChecked)
{
    const int iRows = rowCount();
    for (int i = 0; i < iRows; ++i)
    {
        item(i, 0)->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
    }
    setHeaderData(0, Qt::Horizontal, Qt::Checked, Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, true, OxelGUIToolkit::HeaderCheckableRole);
}

void CComboBoxModel::ConstructModel(std::vector<QString>& items, bool firstAndLastOnly)
{
    // The old rows go first, so an empty list leaves an empty model.
    removeRows(0, rowCount());
    QList<QStandardItem*> rows;
    if (firstAndLastOnly)
    {
        if (!items.empty())
        {
            // The first and last entries are taken as they stand, for display and key alike; a
            // list of one gives that value twice.
            rows << NewRow(items.front(), items.front()) << NewRow(items.back(), items.back());
        }
    }
    else
    {
        for (const QString& text : items)
        {
            const QStringList pieces = text.split(kSeparator, Qt::SkipEmptyParts, Qt::CaseSensitive);
            // "Login*=*Operation" is shown as "Login" and filtered by "All|Operation".
            if (pieces.size() == 2)
            {
                rows << NewRow(pieces.at(0), kAllKeyPrefix + pieces.at(1));
            }
            else if (text.startsWith(kSeparator))
            {
                rows << NewRow(BlankText(), kAllKeyPrefix + QString(text).remove(kSeparator));
            }
            else
            {
                QString value = QString(text).remove(kSeparator);
                if (value.isEmpty())
                {
                    // A row must show something that can be ticked and named in the edit text.
                    value = BlankText();
                }
                rows << NewRow(value, value);
            }
        }
    }
    AppendRows(rows);
    // New rows start ticked, and the header has to agree: CheckOutSelectedItems reads it to decide
    // on "All".
    setHeaderData(0, Qt::Horizontal, Qt::Checked, Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, true, OxelGUIToolkit::HeaderCheckableRole);
}

void CComboBoxModel::MatchItem(const QStringList& items)
{
    const int iRows = rowCount();
    for (int i = 0; i < iRows; ++i)
    {
        QStandardItem* row = item(i, 0);
        // Compares the whole text, case included, and does not trim: " b" does not tick "b". Rows
        // sharing a text are ticked together, and rows not named lose their tick.
        row->setCheckState(items.contains(row->text(), Qt::CaseSensitive) ? Qt::Checked : Qt::Unchecked);
    }
}
} // namespace Tessel
