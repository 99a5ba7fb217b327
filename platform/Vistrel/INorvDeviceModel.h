#pragma once
// One device of a CINorvDeviceManagerModel: the device's row itself, so it lives exactly as long as the row. It
// hands out the device, its channels (owned here, given back to the manager when the row goes) and the channel
// model, whose row r is child row r of the device row. A channel handed out here is watched: when it reports a
// new picture (state 4), role 720 of its row receives its capture path on the GUI thread. The device's own reports
// (arming) come out of SignalDeviceEvent on the GUI thread.

#include <Vistrel/NorvDeviceEvent.h>

#include <QtCore/QObject>
#include <QtGui/QStandardItem>

#include <map>
#include <memory>
#include <string>

class QAbstractItemModel;

namespace tessel
{
class IAbstractACSDoor;
class IAbstractAlarmInput;
class IAbstractAlarmOutput;
class IAbstractChannel;
class IAbstractController;
class IAbstractDevice;
class IAbstractNorvDeviceManager;
class IAbstractRegion;
} // namespace tessel

namespace Vistrel
{
class CEncodeChannelModel;
template <class Model, class Key> class CChannelPictureListener;

class CINorvDeviceModel : public QObject, public QStandardItem
{
    Q_OBJECT

public:
    CINorvDeviceModel(tessel::IAbstractNorvDeviceManager* manager, std::string deviceGUID);
    ~CINorvDeviceModel() override;

    const std::string& GetDeviceGUID() const { return m_strDeviceGUID; }
    // Role 356 is the device's icon.
    QVariant data(int role) const override;
    // The device, owned by the manager model; null when the manager has none.
    tessel::IAbstractDevice* GetDevice() const;
    // The channels of this device as rows; made on first use, owned by the device model.
    QAbstractItemModel* GetEncodeChannelModel();
    // A channel of this device by GUID; null when the device lists no such channel or the manager has none.
    tessel::IAbstractChannel* GetChannel(const std::string& channelGUID);

    // Editing copies of this device's elements by GUID, for the caller: each goes back with its Destroy call
    // unless a resource node takes it. Null when the manager has no such element.
    tessel::IAbstractChannel* CreateChannelCopy(const std::string& channelGUID) const;
    bool DestroyChannelCopy(const tessel::IAbstractChannel* channel) const;
    tessel::IAbstractAlarmInput* CreateAlarmInputCopy(const std::string& alarmInputGUID) const;
    bool DestroyAlarmInputCopy(const tessel::IAbstractAlarmInput* alarmInput) const;
    tessel::IAbstractAlarmOutput* CreateAlarmOutputCopy(const std::string& alarmOutputGUID) const;
    bool DestroyAlarmOutputCopy(tessel::IAbstractAlarmOutput* alarmOutput) const;
    tessel::IAbstractACSDoor* CreateDoorCopy(const std::string& doorGUID) const;
    bool DestroyDoorCopy(tessel::IAbstractACSDoor* door) const;
    tessel::IAbstractController* CreateControllerCopy(const std::string& controllerGUID) const;
    bool DestroyControllerCopy(tessel::IAbstractController* controller) const;
    tessel::IAbstractRegion* CreateZoneCopy(const std::string& zoneGUID) const;
    bool DestroyZoneCopy(tessel::IAbstractRegion* zone) const;

signals:
    void SignalDeviceEvent(const Vistrel::CNorvDeviceEvent& event);

private:
    friend class CEncodeChannelModel;
    struct Watched
    {
        tessel::IAbstractChannel* pChannel = nullptr;
        std::unique_ptr<CChannelPictureListener<CEncodeChannelModel, QString>> pListener;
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
