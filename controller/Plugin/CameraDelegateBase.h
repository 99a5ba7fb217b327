#pragma once
// What a copy of a camera and a copy of a cloud camera share beyond their group and device: every call passed on
// to the node it holds one reference on. Each copy's source instantiates it for its own interface and node;
// everyone else only calls it.

#include "controller/Plugin/DeviceElementDelegate.h"

#include <PluginAPI/Plugin/ICamera.h>

namespace tessel
{
template <typename Interface, typename Node> class CCameraDelegateBase : public CDeviceElementDelegate<Interface, Node>
{
public:
    ~CCameraDelegateBase() override;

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
    virtual bool SetPlaybackStreamType(Stream::StreamType type);

protected:
    explicit CCameraDelegateBase(const Tamber::CScopedRefptr<Node>& node)
        : CDeviceElementDelegate<Interface, Node>(node)
    {
    }
};

template <typename Interface, typename Node> CCameraDelegateBase<Interface, Node>::~CCameraDelegateBase() = default;

template <typename Interface, typename Node> unsigned int CCameraDelegateBase<Interface, Node>::GetCameraID() const
{
    return this->m_pNode->GetID();
}

template <typename Interface, typename Node> std::string CCameraDelegateBase<Interface, Node>::GetCameraName() const
{
    return this->m_pNode->GetCameraName();
}

template <typename Interface, typename Node> unsigned int CCameraDelegateBase<Interface, Node>::GetChannelID() const
{
    return static_cast<unsigned int>(this->m_pNode->GetChannelID());
}

template <typename Interface, typename Node> std::string CCameraDelegateBase<Interface, Node>::GetChannelGUID() const
{
    return this->m_pNode->GetChannelGUID();
}

template <typename Interface, typename Node> int CCameraDelegateBase<Interface, Node>::GetChannelType() const
{
    return this->m_pNode->GetChannelType();
}

template <typename Interface, typename Node> int CCameraDelegateBase<Interface, Node>::GetChannelNo() const
{
    return this->m_pNode->GetChannelNo();
}

template <typename Interface, typename Node>
std::string CCameraDelegateBase<Interface, Node>::GetStorageServerGUID() const
{
    return this->m_pNode->GetStorageServerGUID();
}

template <typename Interface, typename Node>
Stream::StreamType CCameraDelegateBase<Interface, Node>::GetStreamType() const
{
    return this->m_pNode->GetStreamType();
}

template <typename Interface, typename Node>
Stream::StreamType CCameraDelegateBase<Interface, Node>::GetPlaybackStreamType() const
{
    return this->m_pNode->GetPlaybackStreamType();
}

template <typename Interface, typename Node>
Stream::ProtocolType CCameraDelegateBase<Interface, Node>::GetProtocolType() const
{
    return this->m_pNode->GetProtocolType();
}

template <typename Interface, typename Node>
Stream::PreviewMode CCameraDelegateBase<Interface, Node>::GetPreviewMode() const
{
    return this->m_pNode->GetPreviewMode();
}

template <typename Interface, typename Node>
Stream::RotateType CCameraDelegateBase<Interface, Node>::GetRotateType() const
{
    return this->m_pNode->GetRotateType();
}

template <typename Interface, typename Node>
Stream::StreamProtocolType CCameraDelegateBase<Interface, Node>::GetStreamProtocolType() const
{
    return this->m_pNode->GetStreamProtocolType();
}

template <typename Interface, typename Node> unsigned int CCameraDelegateBase<Interface, Node>::GetSMSID() const
{
    return this->m_pNode->GetSMSID();
}

template <typename Interface, typename Node> bool CCameraDelegateBase<Interface, Node>::IsEnable() const
{
    return this->m_pNode->IsEnable();
}

template <typename Interface, typename Node> bool CCameraDelegateBase<Interface, Node>::IsOnline() const
{
    return this->m_pNode->IsOnline();
}

template <typename Interface, typename Node> CameraStruct CCameraDelegateBase<Interface, Node>::ToStruct() const
{
    return this->m_pNode->ToStruct();
}

template <typename Interface, typename Node>
bool CCameraDelegateBase<Interface, Node>::SetStreamType(Stream::StreamType type)
{
    return this->m_pNode->SetStreamType(type);
}

template <typename Interface, typename Node>
bool CCameraDelegateBase<Interface, Node>::SetPreviewMode(Stream::PreviewMode mode)
{
    return this->m_pNode->SetPreviewMode(mode);
}

template <typename Interface, typename Node> unsigned int CCameraDelegateBase<Interface, Node>::GetStreamTypeDisplay()
{
    return this->m_pNode->GetStreamTypeDisplay();
}

template <typename Interface, typename Node>
bool CCameraDelegateBase<Interface, Node>::SetStreamTypeDisplay(unsigned int type)
{
    return this->m_pNode->SetStreamTypeDisplay(type);
}

template <typename Interface, typename Node> bool CCameraDelegateBase<Interface, Node>::RefreshName()
{
    return this->m_pNode->RefreshName();
}

template <typename Interface, typename Node> int CCameraDelegateBase<Interface, Node>::GetStartDChanNo() const
{
    return this->m_pNode->GetStartDChanNo();
}

template <typename Interface, typename Node> int CCameraDelegateBase<Interface, Node>::GetTalkStartDChanNo() const
{
    return this->m_pNode->GetTalkStartDChanNo();
}

template <typename Interface, typename Node>
unsigned int CCameraDelegateBase<Interface, Node>::GetTranscoderStreamIDInfoID() const
{
    return this->m_pNode->GetTranscoderStreamIDInfoID();
}

template <typename Interface, typename Node>
bool CCameraDelegateBase<Interface, Node>::SetTranscoderStreamIDInfoID(unsigned int id)
{
    return this->m_pNode->SetTranscoderStreamIDInfoID(id);
}

template <typename Interface, typename Node> std::string CCameraDelegateBase<Interface, Node>::GetStreamKey() const
{
    return this->m_pNode->GetStreamKey();
}

template <typename Interface, typename Node>
IAbstractChannel::QueltChannelCapability CCameraDelegateBase<Interface, Node>::GetQueltChannelCapability() const
{
    return this->m_pNode->GetQueltChannelCapability();
}

template <typename Interface, typename Node>
bool CCameraDelegateBase<Interface, Node>::SetVideoLevel(Stream::QueltVideoClarity level) const
{
    return this->m_pNode->SetVideoLevel(level);
}

template <typename Interface, typename Node>
Stream::QueltVideoClarity CCameraDelegateBase<Interface, Node>::GetVideoLevel() const
{
    return this->m_pNode->GetVideoLevel();
}

template <typename Interface, typename Node>
IAbstractChannel::FECPlaceType CCameraDelegateBase<Interface, Node>::GetFECPlaceType() const
{
    return this->m_pNode->GetFECPlaceType();
}

template <typename Interface, typename Node>
bool CCameraDelegateBase<Interface, Node>::SetFECPlaceType(IAbstractChannel::FECPlaceType type)
{
    return this->m_pNode->SetFECPlaceType(type);
}

template <typename Interface, typename Node> unsigned int CCameraDelegateBase<Interface, Node>::GetDoorID() const
{
    return this->m_pNode->GetDoorID();
}

template <typename Interface, typename Node> bool CCameraDelegateBase<Interface, Node>::SetDoorID(unsigned int doorID)
{
    return this->m_pNode->SetDoorID(doorID);
}

template <typename Interface, typename Node>
IAbstractChannel::KestrovaPlayBackStruct CCameraDelegateBase<Interface, Node>::GetKestrovaPlayBackParam() const
{
    return this->m_pNode->GetKestrovaPlayBackParam();
}

template <typename Interface, typename Node>
bool CCameraDelegateBase<Interface, Node>::SetKestrovaPlayBackParam(IAbstractChannel::KestrovaPlayBackStruct param)
{
    return this->m_pNode->SetKestrovaPlayBackParam(param);
}

template <typename Interface, typename Node>
bool CCameraDelegateBase<Interface, Node>::GetEvent(TriggerActionStruct& action, Event::EventType type) const
{
    return this->m_pNode->GetEvent(action, type);
}

template <typename Interface, typename Node>
bool CCameraDelegateBase<Interface, Node>::SetEvent(Event::EventType type, const TriggerActionStruct& action)
{
    return this->m_pNode->SetEvent(type, action);
}

template <typename Interface, typename Node> IAbstractPTZ* CCameraDelegateBase<Interface, Node>::GetAbstractPTZ()
{
    return this->m_pNode->GetAbstractPTZ();
}

template <typename Interface, typename Node>
bool CCameraDelegateBase<Interface, Node>::RegisterObserver(ICameraObserver* observer)
{
    return this->m_pNode->RegisterObserver(observer);
}

template <typename Interface, typename Node>
bool CCameraDelegateBase<Interface, Node>::AsyncUnregisterObserver(ICameraObserver* observer)
{
    return this->m_pNode->AsyncUnregisterObserver(observer);
}

template <typename Interface, typename Node>
bool CCameraDelegateBase<Interface, Node>::SyncUnregisterObserver(ICameraObserver* observer)
{
    return this->m_pNode->SyncUnregisterObserver(observer);
}

template <typename Interface, typename Node>
bool CCameraDelegateBase<Interface, Node>::SetPlaybackStreamType(Stream::StreamType type)
{
    return this->m_pNode->SetPlaybackStreamType(type);
}
} // namespace tessel
