#pragma once
// One device of a CINorvDeviceManagerModel: the device's row itself, so it lives exactly as long as the row. It
// hands out the device, its channels (owned here, given back to the manager when the row goes) and the channel
// model, whose row r is child row r of the device row. A channel handed out here is watched: when it reports a
// new picture (state 4), role 720 of its row receives its capture path on the GUI thread.

#include <QtGui/QStandardItem>

#include <map>
#include <memory>
#include <string>

class QAbstractItemModel;

namespace tessel
{
class IAbstractChannel;
class IAbstractDevice;
class IAbstractNorvDeviceManager;
} // namespace tessel

namespace Vistrel
{
class CEncodeChannelModel;
class CChannelPictureListener;

class CINorvDeviceModel : public QStandardItem
{
public:
    CINorvDeviceModel(tessel::IAbstractNorvDeviceManager* manager, std::string deviceGUID);
    ~CINorvDeviceModel() override;

    const std::string& GetDeviceGUID() const { return m_strDeviceGUID; }
    // The device, owned by the manager model; null when the manager has none.
    tessel::IAbstractDevice* GetDevice() const;
    // The channels of this device as rows; made on first use, owned by the device model.
    QAbstractItemModel* GetEncodeChannelModel();
    // A channel of this device by GUID; null when the device lists no such channel or the manager has none.
    tessel::IAbstractChannel* GetChannel(const std::string& channelGUID);

private:
    friend class CEncodeChannelModel;
    struct Watched
    {
        tessel::IAbstractChannel* pChannel = nullptr;
        std::unique_ptr<CChannelPictureListener> pListener;
    };
    // The child row of a channel; -1 when none.
    int ChannelRow(const std::string& channelGUID) const;
    void OnPictureChanged(const std::string& channelGUID);

    tessel::IAbstractNorvDeviceManager* m_pManager;
    std::string m_strDeviceGUID;
    std::map<std::string, Watched> m_mapChannels;
    std::unique_ptr<CEncodeChannelModel> m_pChannelModel;
};
} // namespace Vistrel
