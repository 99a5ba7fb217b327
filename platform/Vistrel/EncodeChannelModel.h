#pragma once
// The channel rows of one device of a CINorvDeviceManagerModel as a list of their own, following the device row's
// children: reads and writes reach the rows themselves, so the manager model and the models over it see them.

#include <QtCore/QAbstractListModel>

namespace Vistrel
{
class CINorvDeviceModel;

class CEncodeChannelModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit CEncodeChannelModel(CINorvDeviceModel& device);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    // From a channel's own thread; handled on the GUI thread.
    void SignalPictureChanged(const QString& channelGUID);

private:
    bool IsDevice(const QModelIndex& parent) const;

    CINorvDeviceModel& m_device;
};
} // namespace Vistrel
