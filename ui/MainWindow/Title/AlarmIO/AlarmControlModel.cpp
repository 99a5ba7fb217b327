#include "ui/MainWindow/Title/AlarmIO/AlarmControlModel.h"

#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QCursor>
#include <QtWidgets/QTreeView>

namespace
{
constexpr int kAlignLeftCentred = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kCentred = Qt::AlignCenter;

QStandardItem* Cell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}
} // namespace

CAlarmControlModel::CAlarmControlModel(QTreeView* parent) : QStandardItemModel(parent)
{
    InitModel();
}

CAlarmControlModel::~CAlarmControlModel() = default;

void CAlarmControlModel::InitModel()
{
    insertColumns(0, 4);
    const QString headers[] = {tr("Index"), tr("Device I/O"), tr("IP Address"), tr("Operation")};
    for (int column = 0; column < 4; ++column)
    {
        setHeaderData(column, Qt::Horizontal, headers[column]);
        setHeaderData(column, Qt::Horizontal, kAlignLeftCentred, Qt::TextAlignmentRole);
    }
}

void CAlarmControlModel::AddItem(const DeviceInfo& info)
{
    const int row = rowCount();
    QList<QStandardItem*> items;
    items << Cell(QString::number(row + 1)) << Cell(info.strName);
    QStandardItem* address = Cell(info.strAddress);
    address->setData("All|" + info.strAddress + "|" + QString::fromStdString(info.strDeviceGUID), kFilterRole);
    items << address;
    QStandardItem* operation = Cell(QString());
    const bool off = info.iOff != 0;
    operation->setData(off ? 1 : 0, kActionRole);
    operation->setData(info.iAlarmOutNo, kOutputNoRole);
    operation->setData(QString::fromStdString(info.strDeviceGUID), kDeviceGUIDRole);
    operation->setData(QString(off ? kOffPicture : kOnPicture), kPictureRole);
    operation->setData(off ? tr("Off") : tr("On"), Qt::ToolTipRole);
    operation->setData(off ? QBrush(QColor(255, 0, 0)) : QBrush(QColor(0, 255, 0), Qt::SolidPattern),
                       Qt::BackgroundRole);
    operation->setData(kCentred, Qt::TextAlignmentRole);
    operation->setData(true, kClickableRole);
    items << operation;
    insertRow(row, items);
}

void CAlarmControlModel::Clear()
{
    removeRows(0, rowCount());
}

void CAlarmControlModel::ShowSwitched(QStandardItem& cell, int output, bool on)
{
    cell.setData(on ? 0 : 1, kActionRole);
    cell.setData(output, kOutputNoRole);
    cell.setData(QString(on ? kOnPicture : kOffPicture), kPictureRole);
    cell.setData(on ? tr("On") : tr("Off"), Qt::ToolTipRole);
    cell.setData(QCursor(Qt::PointingHandCursor), kClickableRole);
    cell.setData(kCentred, Qt::TextAlignmentRole);
    cell.setEditable(false);
}
