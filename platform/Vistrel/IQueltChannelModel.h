#pragma once
// The channel rows of one cloud device of a CIQueltAccountMgrModel as a list of their own, following the device
// row's children: row r is child row r, and reads and writes reach the rows themselves. It hands out the device's
// channels (copies owned here, given back to the manager with the model). A channel handed out is watched: when it
// reports a new picture (state 4), role 720 of its row receives its capture path on the GUI thread.

#include <QtCore/QAbstractListModel>

#include <map>
#include <memory>

namespace tessel
{
class IAbstractChannel;
class IAbstractQueltManager;
} // namespace tessel

namespace Vistrel
{
class CIQueltAccountMgrModel;
template <class Model, class Key> class CChannelPictureListener;

class CIQueltChannelModel : public QAbstractListModel
{
    Q_OBJECT

public:
    CIQueltChannelModel(CIQueltAccountMgrModel& owner, tessel::IAbstractQueltManager* manager, unsigned int deviceID);
    ~CIQueltChannelModel() override;

    // A channel of this device by cloud channel ID; null when the device lists no such channel or the manager
    // has none.
    tessel::IAbstractChannel* GetChannel(unsigned int channelID);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    // From a channel's own thread; handled on the GUI thread.
    void SignalPictureChanged(unsigned int channelID);

private:
    struct Watched
    {
        tessel::IAbstractChannel* pChannel = nullptr;
        std::unique_ptr<CChannelPictureListener<CIQueltChannelModel, unsigned int>> pListener;
    };
    QModelIndex DeviceRow() const;
    bool IsDevice(const QModelIndex& parent) const;
    // The child row of a channel; -1 when none.
    int ChannelRow(unsigned int channelID) const;
    void OnPictureChanged(unsigned int channelID);

    CIQueltAccountMgrModel& m_owner;
    tessel::IAbstractQueltManager* m_pManager;
    unsigned int m_uiDeviceID;
    std::map<unsigned int, Watched> m_mapChannels;
};
} // namespace Vistrel
