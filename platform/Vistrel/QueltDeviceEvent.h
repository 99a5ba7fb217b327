#pragma once
// A report about one cloud device: arming (4 armed, 5 arming failed with the error, 1 off guard).

#include <QtCore/QMetaType>
#include <QtCore/QObject>

#include <memory>

namespace tessel
{
class IAbstractChannel;
class IAbstractQueltManager;
} // namespace tessel

namespace Vistrel
{
class CIQueltAccountMgrModel;
class CIQueltChannelModel;

class CQueltDeviceEvent
{
public:
    CQueltDeviceEvent() = default;
    CQueltDeviceEvent(int type, unsigned int deviceID, int errorModule = 0, int errorCode = 0)
        : m_iType(type), m_uiDeviceID(deviceID), m_iErrorModule(errorModule), m_iErrorCode(errorCode)
    {
    }

    int GetType() const { return m_iType; }
    unsigned int GetDeviceID() const { return m_uiDeviceID; }
    int GetErrorModule() const { return m_iErrorModule; }
    int GetErrorCode() const { return m_iErrorCode; }

private:
    int m_iType = -1;
    unsigned int m_uiDeviceID = 0;
    int m_iErrorModule = 0;
    int m_iErrorCode = 0;
};

// The reports and the channels of one cloud device, handed out by the cloud account model.
class CIQueltDeviceModel : public QObject
{
    Q_OBJECT

public:
    // Without an owner the device has no channel model.
    explicit CIQueltDeviceModel(unsigned int deviceID, QObject* parent = nullptr);
    CIQueltDeviceModel(CIQueltAccountMgrModel& owner, tessel::IAbstractQueltManager* manager, unsigned int deviceID);
    ~CIQueltDeviceModel() override;
    unsigned int GetDeviceID() const { return m_uiDeviceID; }
    // The channels of this device as rows; made on first use, owned by the device model.
    CIQueltChannelModel* GetQueltChannelModel();
    // A channel of this device by cloud channel ID, through the channel model.
    tessel::IAbstractChannel* GetQueltChannel(unsigned int channelID);

signals:
    void SignalQueltDeviceEvent(const Vistrel::CQueltDeviceEvent& event);

private:
    unsigned int m_uiDeviceID;
    CIQueltAccountMgrModel* m_pOwner = nullptr;
    tessel::IAbstractQueltManager* m_pManager = nullptr;
    std::unique_ptr<CIQueltChannelModel> m_pChannelModel;
};
} // namespace Vistrel

Q_DECLARE_METATYPE(Vistrel::CQueltDeviceEvent)
