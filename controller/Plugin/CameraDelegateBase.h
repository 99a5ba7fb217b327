#pragma once
// What a copy of a camera and a copy of a cloud camera share: every call passed on to the node it holds one
// reference on. Each copy's source instantiates it for its own interface and node; everyone else only calls it.

#include <PluginAPI/Plugin/ICamera.h>

#include <Tamber/ScopedRefptr.h>

namespace tessel
{
template <typename Interface, typename Node> class CCameraDelegateBase : public Interface
{
public:
    ~CCameraDelegateBase() override;

    unsigned int GetGroupID() const override;
    std::string GetGroupName() const override;
    unsigned int GetCameraID() const override;
    std::string GetCameraName() const override;
    unsigned int GetChannelID() const override;
    std::string GetChannelGUID() const override;
    int GetChannelType() const override;
    int GetChannelNo() const override;
    std::string GetStorageServerGUID() const override;
    Stream::StreamType GetStreamType() const override;
    Stream::StreamType GetPlaybackStreamType() const override;
    Stream::ProtocolType GetProtocolType() const override;
    Stream::PreviewMode GetPreviewMode() const override;
    Stream::RotateType GetRotateType() const override;
    Stream::StreamProtocolType GetStreamProtocolType() const override;
    unsigned int GetSMSID() const override;
    bool IsEnable() const override;
    bool IsOnline() const override;
    CameraStruct ToStruct() const override;
    bool SetStreamType(Stream::StreamType type) override;
    bool SetPreviewMode(Stream::PreviewMode mode) override;
    unsigned int GetStreamTypeDisplay() override;
    bool SetStreamTypeDisplay(unsigned int type) override;
    bool RefreshName() override;
    int GetStartDChanNo() const override;
    int GetTalkStartDChanNo() const override;
    unsigned int GetTranscoderStreamIDInfoID() const override;
    bool SetTranscoderStreamIDInfoID(unsigned int id) override;
    std::string GetStreamKey() const override;
    IAbstractChannel::QueltChannelCapability GetQueltChannelCapability() const override;
    bool SetVideoLevel(Stream::QueltVideoClarity level) const override;
    Stream::QueltVideoClarity GetVideoLevel() const override;
    IAbstractChannel::FECPlaceType GetFECPlaceType() const override;
    bool SetFECPlaceType(IAbstractChannel::FECPlaceType type) override;
    unsigned int GetDoorID() const override;
    bool SetDoorID(unsigned int doorID) override;
    IAbstractChannel::KestrovaPlayBackStruct GetKestrovaPlayBackParam() const override;
    bool SetKestrovaPlayBackParam(IAbstractChannel::KestrovaPlayBackStruct param) override;
    bool GetEvent(TriggerActionStruct& action, Event::EventType type) const override;
    bool SetEvent(Event::EventType type, const TriggerActionStruct& action) override;
    IAbstractPTZ* GetAbstractPTZ() override;
    bool RegisterObserver(ICameraObserver* observer) override;
    bool AsyncUnregisterObserver(ICameraObserver* observer) override;
    bool SyncUnregisterObserver(ICameraObserver* observer) override;
    std::string GetPluginID() const override;
    unsigned int GetDeviceID() const override;
    std::string GetDeviceGUID() const override;
    int GetUserID() const override;
    std::string GetDeviceName() const override;
    Device::DeviceCategory GetDeviceCategoty() const override;
    int GetCompanyType() const override;
    LoginParam GetLoginParam() const override;
    int GetDeviceType() const override;
    unsigned char GetCharEncodeType() const override;
    std::string GetSN() const override;
    std::string GetIPAddress() const override;
    unsigned short GetPort() const override;
    bool GetMultiStreamProto() const override;
    unsigned char GetSupport2() const override;
    std::string GetSoftwareVersion() const override;
    int GetStartAChanNo() const override;
    virtual bool SetPlaybackStreamType(Stream::StreamType type);

protected:
    explicit CCameraDelegateBase(const Tamber::CScopedRefptr<Node>& node) : m_pNode(node) {}

    Tamber::CScopedRefptr<Node> m_pNode;
};

template <typename Interface, typename Node> CCameraDelegateBase<Interface, Node>::~CCameraDelegateBase() = default;

template <typename Interface, typename Node> unsigned int CCameraDelegateBase<Interface, Node>::GetGroupID() const
{
    return m_pNode->GetGroupID();
}

template <typename Interface, typename Node> std::string CCameraDelegateBase<Interface, Node>::GetGroupName() const
{
    return m_pNode->GetGroupName();
}

template <typename Interface, typename Node> unsigned int CCameraDelegateBase<Interface, Node>::GetCameraID() const
{
    return m_pNode->GetID();
}

template <typename Interface, typename Node> std::string CCameraDelegateBase<Interface, Node>::GetCameraName() const
{
    return m_pNode->GetCameraName();
}

template <typename Interface, typename Node> unsigned int CCameraDelegateBase<Interface, Node>::GetChannelID() const
{
    return static_cast<unsigned int>(m_pNode->GetChannelID());
}

template <typename Interface, typename Node> std::string CCameraDelegateBase<Interface, Node>::GetChannelGUID() const
{
    return m_pNode->GetChannelGUID();
}

template <typename Interface, typename Node> int CCameraDelegateBase<Interface, Node>::GetChannelType() const
{
    return m_pNode->GetChannelType();
}

template <typename Interface, typename Node> int CCameraDelegateBase<Interface, Node>::GetChannelNo() const
{
    return m_pNode->GetChannelNo();
}

template <typename Interface, typename Node>
std::string CCameraDelegateBase<Interface, Node>::GetStorageServerGUID() const
{
    return m_pNode->GetStorageServerGUID();
}

template <typename Interface, typename Node>
Stream::StreamType CCameraDelegateBase<Interface, Node>::GetStreamType() const
{
    return m_pNode->GetStreamType();
}

template <typename Interface, typename Node>
Stream::StreamType CCameraDelegateBase<Interface, Node>::GetPlaybackStreamType() const
{
    return m_pNode->GetPlaybackStreamType();
}

template <typename Interface, typename Node>
Stream::ProtocolType CCameraDelegateBase<Interface, Node>::GetProtocolType() const
{
    return m_pNode->GetProtocolType();
}

template <typename Interface, typename Node>
Stream::PreviewMode CCameraDelegateBase<Interface, Node>::GetPreviewMode() const
{
    return m_pNode->GetPreviewMode();
}

template <typename Interface, typename Node>
Stream::RotateType CCameraDelegateBase<Interface, Node>::GetRotateType() const
{
    return m_pNode->GetRotateType();
}

template <typename Interface, typename Node>
Stream::StreamProtocolType CCameraDelegateBase<Interface, Node>::GetStreamProtocolType() const
{
    return m_pNode->GetStreamProtocolType();
}

template <typename Interface, typename Node> unsigned int CCameraDelegateBase<Interface, Node>::GetSMSID() const
{
    return m_pNode->GetSMSID();
}

template <typename Interface, typename Node> bool CCameraDelegateBase<Interface, Node>::IsEnable() const
{
    return m_pNode->IsEnable();
}

template <typename Interface, typename Node> bool CCameraDelegateBase<Interface, Node>::IsOnline() const
{
    return m_pNode->IsOnline();
}

template <typename Interface, typename Node> CameraStruct CCameraDelegateBase<Interface, Node>::ToStruct() const
{
    return m_pNode->ToStruct();
}

template <typename Interface, typename Node>
bool CCameraDelegateBase<Interface, Node>::SetStreamType(Stream::StreamType type)
{
    return m_pNode->SetStreamType(type);
}

template <typename Interface, typename Node>
bool CCameraDelegateBase<Interface, Node>::SetPreviewMode(Stream::PreviewMode mode)
{
    return m_pNode->SetPreviewMode(mode);
}

template <typename Interface, typename Node> unsigned int CCameraDelegateBase<Interface, Node>::GetStreamTypeDisplay()
{
    return m_pNode->GetStreamTypeDisplay();
}

template <typename Interface, typename Node>
bool CCameraDelegateBase<Interface, Node>::SetStreamTypeDisplay(unsigned int type)
{
    return m_pNode->SetStreamTypeDisplay(type);
}

template <typename Interface, typename Node> bool CCameraDelegateBase<Interface, Node>::RefreshName()
{
    return m_pNode->RefreshName();
}

template <typename Interface, typename Node> int CCameraDelegateBase<Interface, Node>::GetStartDChanNo() const
{
    return m_pNode->GetStartDChanNo();
}

template <typename Interface, typename Node> int CCameraDelegateBase<Interface, Node>::GetTalkStartDChanNo() const
{
    return m_pNode->GetTalkStartDChanNo();
}

template <typename Interface, typename Node>
unsigned int CCameraDelegateBase<Interface, Node>::GetTranscoderStreamIDInfoID() const
{
    return m_pNode->GetTranscoderStreamIDInfoID();
}

template <typename Interface, typename Node>
bool CCameraDelegateBase<Interface, Node>::SetTranscoderStreamIDInfoID(unsigned int id)
{
    return m_pNode->SetTranscoderStreamIDInfoID(id);
}

template <typename Interface, typename Node> std::string CCameraDelegateBase<Interface, Node>::GetStreamKey() const
{
    return m_pNode->GetStreamKey();
}

template <typename Interface, typename Node>
IAbstractChannel::QueltChannelCapability CCameraDelegateBase<Interface, Node>::GetQueltChannelCapability() const
{
    return m_pNode->GetQueltChannelCapability();
}

template <typename Interface, typename Node>
bool CCameraDelegateBase<Interface, Node>::SetVideoLevel(Stream::QueltVideoClarity level) const
{
    return m_pNode->SetVideoLevel(level);
}

template <typename Interface, typename Node>
Stream::QueltVideoClarity CCameraDelegateBase<Interface, Node>::GetVideoLevel() const
{
    return m_pNode->GetVideoLevel();
}

template <typename Interface, typename Node>
IAbstractChannel::FECPlaceType CCameraDelegateBase<Interface, Node>::GetFECPlaceType() const
{
    return m_pNode->GetFECPlaceType();
}

template <typename Interface, typename Node>
bool CCameraDelegateBase<Interface, Node>::SetFECPlaceType(IAbstractChannel::FECPlaceType type)
{
    return m_pNode->SetFECPlaceType(type);
}

template <typename Interface, typename Node> unsigned int CCameraDelegateBase<Interface, Node>::GetDoorID() const
{
    return m_pNode->GetDoorID();
}

template <typename Interface, typename Node> bool CCameraDelegateBase<Interface, Node>::SetDoorID(unsigned int doorID)
{
    return m_pNode->SetDoorID(doorID);
}

template <typename Interface, typename Node>
IAbstractChannel::KestrovaPlayBackStruct CCameraDelegateBase<Interface, Node>::GetKestrovaPlayBackParam() const
{
    return m_pNode->GetKestrovaPlayBackParam();
}

template <typename Interface, typename Node>
bool CCameraDelegateBase<Interface, Node>::SetKestrovaPlayBackParam(IAbstractChannel::KestrovaPlayBackStruct param)
{
    return m_pNode->SetKestrovaPlayBackParam(param);
}

template <typename Interface, typename Node>
bool CCameraDelegateBase<Interface, Node>::GetEvent(TriggerActionStruct& action, Event::EventType type) const
{
    return m_pNode->GetEvent(action, type);
}

template <typename Interface, typename Node>
bool CCameraDelegateBase<Interface, Node>::SetEvent(Event::EventType type, const TriggerActionStruct& action)
{
    return m_pNode->SetEvent(type, action);
}

template <typename Interface, typename Node> IAbstractPTZ* CCameraDelegateBase<Interface, Node>::GetAbstractPTZ()
{
    return m_pNode->GetAbstractPTZ();
}

template <typename Interface, typename Node>
bool CCameraDelegateBase<Interface, Node>::RegisterObserver(ICameraObserver* observer)
{
    return m_pNode->RegisterObserver(observer);
}

template <typename Interface, typename Node>
bool CCameraDelegateBase<Interface, Node>::AsyncUnregisterObserver(ICameraObserver* observer)
{
    return m_pNode->AsyncUnregisterObserver(observer);
}

template <typename Interface, typename Node>
bool CCameraDelegateBase<Interface, Node>::SyncUnregisterObserver(ICameraObserver* observer)
{
    return m_pNode->SyncUnregisterObserver(observer);
}

template <typename Interface, typename Node> std::string CCameraDelegateBase<Interface, Node>::GetPluginID() const
{
    return m_pNode->GetPluginID();
}

template <typename Interface, typename Node> unsigned int CCameraDelegateBase<Interface, Node>::GetDeviceID() const
{
    return m_pNode->GetDeviceID();
}

template <typename Interface, typename Node> std::string CCameraDelegateBase<Interface, Node>::GetDeviceGUID() const
{
    return m_pNode->GetDeviceGUID();
}

template <typename Interface, typename Node> int CCameraDelegateBase<Interface, Node>::GetUserID() const
{
    return m_pNode->GetUserID();
}

template <typename Interface, typename Node> std::string CCameraDelegateBase<Interface, Node>::GetDeviceName() const
{
    return m_pNode->GetDeviceName();
}

template <typename Interface, typename Node>
Device::DeviceCategory CCameraDelegateBase<Interface, Node>::GetDeviceCategoty() const
{
    return m_pNode->GetDeviceCategoty();
}

template <typename Interface, typename Node> int CCameraDelegateBase<Interface, Node>::GetCompanyType() const
{
    return m_pNode->GetCompanyType();
}

template <typename Interface, typename Node> LoginParam CCameraDelegateBase<Interface, Node>::GetLoginParam() const
{
    return m_pNode->GetLoginParam();
}

template <typename Interface, typename Node> int CCameraDelegateBase<Interface, Node>::GetDeviceType() const
{
    return m_pNode->GetDeviceType();
}

template <typename Interface, typename Node>
unsigned char CCameraDelegateBase<Interface, Node>::GetCharEncodeType() const
{
    return m_pNode->GetCharEncodeType();
}

template <typename Interface, typename Node> std::string CCameraDelegateBase<Interface, Node>::GetSN() const
{
    return m_pNode->GetSN();
}

template <typename Interface, typename Node> std::string CCameraDelegateBase<Interface, Node>::GetIPAddress() const
{
    return m_pNode->GetIPAddress();
}

template <typename Interface, typename Node> unsigned short CCameraDelegateBase<Interface, Node>::GetPort() const
{
    return m_pNode->GetPort();
}

template <typename Interface, typename Node> bool CCameraDelegateBase<Interface, Node>::GetMultiStreamProto() const
{
    return m_pNode->GetMultiStreamProto();
}

template <typename Interface, typename Node> unsigned char CCameraDelegateBase<Interface, Node>::GetSupport2() const
{
    return m_pNode->GetSupport2();
}

template <typename Interface, typename Node>
std::string CCameraDelegateBase<Interface, Node>::GetSoftwareVersion() const
{
    return m_pNode->GetSoftwareVersion();
}

template <typename Interface, typename Node> int CCameraDelegateBase<Interface, Node>::GetStartAChanNo() const
{
    return m_pNode->GetStartAChanNo();
}

template <typename Interface, typename Node>
bool CCameraDelegateBase<Interface, Node>::SetPlaybackStreamType(Stream::StreamType type)
{
    return m_pNode->SetPlaybackStreamType(type);
}
} // namespace tessel
