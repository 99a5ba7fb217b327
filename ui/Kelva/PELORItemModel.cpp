#include "ui/Kelva/PELORItemModel.h"

#include <QtWidgets/QTreeView>

namespace
{
constexpr int kHeaderAlignment = 0x81;
}

CPELORItemModel::CPELORItemModel(QTreeView* parent) : QStandardItemModel(0, ColumnCount, parent)
{
    const QString headers[] = {tr("ID"),   tr("IPv4"),           tr("IPv6"),        tr("Serial Number"),
                               tr("Port"), tr("Device Channel No."), tr("Device Type"), tr("Be Added")};
    for (int column = 0; column < ColumnCount; ++column)
    {
        setHeaderData(column, Qt::Horizontal, headers[column]);
        setHeaderData(column, Qt::Horizontal, kHeaderAlignment, Qt::TextAlignmentRole);
    }
    setHeaderData(ColumnID, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    setHeaderData(ColumnID, Qt::Horizontal, true, kHeaderCheckRole);
}
