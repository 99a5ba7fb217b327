#include "ui/resources/DeviceRowButtons.h"

#include "ui/resources/ResourceImages.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QCoreApplication>
#include <QtCore/QSignalBlocker>
#include <QtGui/QPixmap>

namespace DeviceRowButtons
{
namespace
{
constexpr int kFirstButtonIconRole = 436;
constexpr int kSecondButtonIconRole = 437;
constexpr int kFirstButtonTipRole = 466;
constexpr int kSecondButtonTipRole = 467;

// The tool tips belong to the device lists, whatever model shows them.
QString Text(const char* text)
{
    return QCoreApplication::translate("CDeviceCombinationModel", text);
}
} // namespace

void SetRefreshButton(QAbstractItemModel& model, const QModelIndex& index)
{
    Tessel::InitResourceImages();
    model.setData(index, QPixmap(QStringLiteral(":/Tessel/Icon/Images/Public/Icon/Fresh.png")), kFirstButtonIconRole);
    model.setData(index, Text(QT_TRANSLATE_NOOP("CDeviceCombinationModel", "Refresh")), kFirstButtonTipRole);
}

void SetImportButton(QAbstractItemModel& model, const QModelIndex& index)
{
    Tessel::InitResourceImages();
    model.setData(index, QPixmap(QStringLiteral(":/Tessel/Icon/Images/Public/Icon/AddGroup.png")),
                  kSecondButtonIconRole);
    model.setData(index, Text(QT_TRANSLATE_NOOP("CDeviceCombinationModel", "Import to Group")), kSecondButtonTipRole);
}

void DressInsertedRows(QAbstractItemModel& model, const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
    {
        return;
    }
    const QSignalBlocker quiet(&model);
    // Every row of one insertion: a manager may report several devices at once.
    for (int row = first; row <= last; ++row)
    {
        const QModelIndex index = model.index(row, 0);
        if (!index.isValid())
        {
            continue;
        }
        if (index.data(kDeviceCategoryRole).toInt() != kTransportDeviceCategory)
        {
            SetRefreshButton(model, index);
        }
        SetImportButton(model, index);
    }
}
} // namespace DeviceRowButtons
