#include "ui/LocalLog/LogFileFormat.h"

#include <OxelGUIToolkit/TreeViewItem.h>
#include <OxelGUIToolkit/TreeViewModel.h>

#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QXmlStreamWriter>

namespace Tessel
{
namespace LogFileNames
{
QStringList ClientKinds()
{
    return {QStringLiteral("AlarmLog"), QStringLiteral("OperationLog"), QStringLiteral("SystemLog")};
}

QStringList ClientElements()
{
    return {QStringLiteral("OperationTime"),  QStringLiteral("UserName"),   QStringLiteral("LogType"),
            QStringLiteral("LogDescription"), QStringLiteral("ServerName"), QStringLiteral("ServerType"),
            QStringLiteral("Detail"),         QStringLiteral("GroupName"),  QStringLiteral("ObjectName"),
            QStringLiteral("ObjectType"),     QStringLiteral("Operation"),  QStringLiteral("Comment")};
}

QStringList DeviceElements()
{
    return {QStringLiteral("OperationTime"),  QStringLiteral("MajorType"),     QStringLiteral("MinorType"),
            QStringLiteral("RemoteOperator"), QStringLiteral("LocalOperator"), QStringLiteral("RemoteHostAddress"),
            QStringLiteral("ChannelName"),    QStringLiteral("Description")};
}

QStringList AlarmPictureElements()
{
    return {QStringLiteral("SnapPicPath"), QStringLiteral("ContrastPicPath"), QStringLiteral("DeviceIP"),
            QStringLiteral("DeviceName"),  QStringLiteral("OperationTime"),   QStringLiteral("ObjectType"),
            QStringLiteral("Detail")};
}
} // namespace LogFileNames

namespace LogFile
{
bool OpenForWriting(QFile& file)
{
    if (file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate))
    {
        return true;
    }
    qDebug() << "Error: cannot write file";
    return false;
}

int FinishXmlFile(QXmlStreamWriter& writer, QFile& file)
{
    bool written = !writer.hasError();
    written = file.flush() && written;
    file.close();
    written = written && file.error() == QFileDevice::NoError;
    return written ? 1 : 2;
}

OxelGUIToolkit::CTreeViewModel* CopyTable(const QAbstractItemModel& source, const QVector<int>& roles)
{
    auto* copy = new OxelGUIToolkit::CTreeViewModel();
    const int columns = source.columnCount();
    QStringList headers;
    for (int column = 0; column < columns; ++column)
    {
        headers << source.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    copy->setHorizontalHeaderLabels(headers);
    QList<OxelGUIToolkit::CTreeViewItem*> rows;
    const int count = source.rowCount();
    rows.reserve(count);
    for (int row = 0; row < count; ++row)
    {
        auto* item = new OxelGUIToolkit::CTreeViewItem();
        for (int column = 0; column < columns; ++column)
        {
            const QModelIndex cell = source.index(row, column);
            item->SetData(column, cell.data(Qt::DisplayRole).toString());
            for (int role : roles)
            {
                const QVariant value = cell.data(role);
                if (value.isValid())
                {
                    item->SetData(column, value, role);
                }
            }
        }
        rows.append(item);
    }
    copy->InsertTopLevelItems(0, rows);
    return copy;
}
} // namespace LogFile
} // namespace Tessel
