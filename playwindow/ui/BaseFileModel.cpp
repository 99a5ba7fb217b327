#include "playwindow/ui/BaseFileModel.h"

#include <QtCore/QCoreApplication>

namespace OxelPlayWindow
{
namespace
{
struct ColumnHeader
{
    const char* text;
    int width;
};

const ColumnHeader kHeaders[] = {
    {QT_TRANSLATE_NOOP("CBaseFileModel", "Index"), 70},     {QT_TRANSLATE_NOOP("CBaseFileModel", "Index"), 70},
    {QT_TRANSLATE_NOOP("CBaseFileModel", "Camera"), 160},   {QT_TRANSLATE_NOOP("CBaseFileModel", "Tag Name"), 160},
    {QT_TRANSLATE_NOOP("CBaseFileModel", "Time"), 160},     {QT_TRANSLATE_NOOP("CBaseFileModel", "Start Time"), 160},
    {QT_TRANSLATE_NOOP("CBaseFileModel", "End Time"), 160}, {QT_TRANSLATE_NOOP("CBaseFileModel", "Size"), 80},
    {QT_TRANSLATE_NOOP("CBaseFileModel", "Status"), 120},   {QT_TRANSLATE_NOOP("CBaseFileModel", "Edit"), 60},
    {QT_TRANSLATE_NOOP("CBaseFileModel", "Delete"), 60},    {QT_TRANSLATE_NOOP("CBaseFileModel", "Locating"), 60},
};
constexpr int kAlignment = Qt::AlignLeft | Qt::AlignVCenter;
} // namespace

CBaseFileModel::CBaseFileModel(QList<CBaseFileModel::ColumnType> columns, QObject* parent)
    : OxelGUIToolkit::CStandardItemModel(parent)
{
    Init(columns);
    connect(this, &QAbstractItemModel::rowsInserted, this, &CBaseFileModel::OnUpdateIndex, Qt::QueuedConnection);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &CBaseFileModel::OnUpdateIndex, Qt::QueuedConnection);
}

void CBaseFileModel::Init(QList<CBaseFileModel::ColumnType> columns)
{
    insertColumns(0, columns.size());
    for (int i = 0; i < columns.size(); ++i)
    {
        const int type = columns.at(i);
        setHeaderData(i, Qt::Horizontal, type, ColumnTypeRole);
        setHeaderData(i, Qt::Horizontal, kAlignment, Qt::TextAlignmentRole);
        if (type < INDEX_CHECK_COLUMN || type > LOCATING_COLUMN)
        {
            continue;
        }
        const ColumnHeader& header = kHeaders[type - 1];
        setHeaderData(i, Qt::Horizontal, QCoreApplication::translate("CBaseFileModel", header.text), Qt::EditRole);
        setHeaderData(i, Qt::Horizontal, header.width, ColumnWidthRole);
        if (type == INDEX_CHECK_COLUMN)
        {
            setHeaderData(i, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
            setHeaderData(i, Qt::Horizontal, true, HeaderCheckableRole);
        }
    }
}

int CBaseFileModel::GetColumnByColumnType(CBaseFileModel::ColumnType type) const
{
    for (int column = 0; column < columnCount(); ++column)
    {
        if (headerData(column, Qt::Horizontal, ColumnTypeRole).toInt() == type)
        {
            return column;
        }
    }
    return -1;
}

QModelIndex CBaseFileModel::GetFirstCheckStateIndex() const
{
    const int column = GetColumnByColumnType(INDEX_CHECK_COLUMN);
    if (column < 0)
    {
        return QModelIndex();
    }
    for (int row = 0; row < rowCount(); ++row)
    {
        const QModelIndex cell = index(row, column);
        if (cell.data(Qt::CheckStateRole).toBool())
        {
            return cell;
        }
    }
    return QModelIndex();
}

void CBaseFileModel::SetCheckBoxEnable(bool enable)
{
    const int column = GetColumnByColumnType(INDEX_CHECK_COLUMN);
    if (column < 0)
    {
        return;
    }
    setHeaderData(column, Qt::Horizontal, enable, HeaderCheckableRole);
    for (int row = 0; row < rowCount(); ++row)
    {
        if (QStandardItem* cell = item(row, column))
        {
            cell->setCheckable(enable);
        }
    }
}

void CBaseFileModel::OnUpdateIndex()
{
    for (int row = 0; row < rowCount(); ++row)
    {
        setData(index(row, 0), QString::number(row + 1), Qt::EditRole);
        setData(index(row, 0), row + 1, RowNumberRole);
    }
}
} // namespace OxelPlayWindow
