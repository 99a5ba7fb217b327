#pragma once

#include "logical/Entity/DeviceElement.h"
#include "logical/Entity/Entity.h"
#include "logical/Entity/GroupElement.h"
#include "logical/Entity/ObserverableWrap.h"
#include <PluginAPI/Device/AbstractChannel.h>
#include <PluginAPI/Device/AbstractChannelObserver.h>
#include <PluginAPI/Entity/CameraObserver.h>
#include <PluginAPI/Entity/CameraStruct.h>
#include <PluginAPI/Entity/StreamDefine.h>

#include <Tamber/NonThreadSafe.h>
#include <Tamber/RunnableMethod.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace tessel
{
// One channel of a device placed in a group. It keeps the client's settings of the channel in its row
// of table Camera and forwards the device's questions to the channel copy it is bound to. Changes made
// here reach the observers on the notification thread; state reports of the channel reach them at once,
// on the device layer's thread.
class CCamera : public CEntity,
                public CGroupElement,
                public CDeviceElement<IAbstractChannel, IAbstractNorvDeviceElement>,
                private IAbstractChannelObserver,
                private Tamber::CNonThreadSafe
{
public:
    // Bound to channel: ID, plug-in ID and GUID come from it.
    CCamera(unsigned int id, const std::string& name, CGroup* group, IAbstractChannel* channel, std::uint64_t sequence);
    // Rebuilt from its row, unbound.
    CCamera(unsigned int id, const std::string& name, CGroup* group, int channelId, const std::string& pluginId,
            Stream::StreamType streamType, Stream::StreamType playbackStreamType, Stream::ProtocolType protocolType,
            Stream::PreviewMode previewMode, Stream::RotateType rotateType, unsigned int smsId,
            unsigned int transcoderStreamIDInfoID, std::uint64_t sequence, const std::string& channelGuid,
            Stream::QueltVideoClarity videoLevel, unsigned int doorId, Stream::StreamProtocolType streamProtocolType,
            unsigned int streamTypeDisplay);

    std::string GetPluginID() const override;
    // -1 when no channel is bound.
    int GetStartAChanNo() const override;
    // False for a null channel, and with error 3 when a channel is bound already.
    virtual bool AttachChannel(IAbstractChannel* channel);
    // 0 to 3, and only a level that the channel's capability allows.
    virtual bool SetVideoLevel(Stream::QueltVideoClarity level);
    virtual CameraStruct ToStruct() const;
    // The channel's state reports, on the device layer's threads.
    void UpdateChannelState(const IAbstractChannelObserver::Param& param) override;
    // Leaves the host group and gives the channel copy back; the valid flag stays as it is.
    virtual void Invalid();

    std::string GetCameraName() const;
    int GetChannelID() const { return m_iChannelID; }
    std::string GetChannelGUID() const { return m_strChannelGUID; }
    Stream::StreamType GetStreamType() const { return m_eStreamType; }
    unsigned int GetStreamTypeDisplay() const { return m_uiStreamTypeDisplay; }
    Stream::StreamType GetPlaybackStreamType() const { return m_ePlaybackStreamType; }
    Stream::RotateType GetRotateType() const { return m_eRotateType; }
    Stream::ProtocolType GetProtocolType() const { return m_eProtocolType; }
    Stream::StreamProtocolType GetStreamProtocolType() const { return m_eStreamProtocolType; }
    Stream::PreviewMode GetPreviewMode() const { return m_ePreviewMode; }
    Stream::QueltVideoClarity GetVideoLevel() const { return m_eVideoLevel; }
    unsigned int GetDoorID() const { return m_uiDoorID; }
    bool IsEnable() const { return m_bEnable.load(std::memory_order_relaxed); }
    // -1 once the camera is invalid.
    unsigned int GetSMSID() const;
    std::uint64_t GetSequence() const;
    unsigned int GetTranscoderStreamIDInfoID() const;

    // Refused values set error 3. The columns are written only when the value changes, except the
    // stream type shown, which is written on every call. A failed write answers false and keeps the
    // former value.
    bool SetStreamType(Stream::StreamType type);
    bool SetPlaybackStreamType(Stream::StreamType type);
    bool SetRotateType(Stream::RotateType type);
    bool SetProtocolType(Stream::ProtocolType type);
    bool SetStreamProtocolType(Stream::StreamProtocolType type);
    bool SetPreviewMode(Stream::PreviewMode mode);
    bool SetStreamTypeDisplay(unsigned int display);
    bool SetSMSID(unsigned int smsId);
    bool SetTranscoderStreamIDInfoID(unsigned int transcoderId);
    bool SetDoorID(unsigned int doorId);

    bool SetNickName(const std::string& name);
    // "<channel name>_<device name>" without the characters names may not hold; false when no channel is
    // bound or the channel keeps its name.
    bool RefreshName();

    bool SetGroup(CGroup* group);
    // In memory only; SaveSequence writes it.
    bool SetSequence(std::uint64_t sequence);
    void SaveSequence();

    bool MatchChannel(const IAbstractChannel* channel) const;
    bool IsOnline() const;

    int GetChannelNo() const;
    int GetChannelType() const;
    int GetStartDChanNo() const;
    int GetTalkStartDChanNo() const;
    std::string GetStorageServerGUID() const;
    bool SetStorageServerGUID(const std::string& guid);
    // The stream's encryption key: never logged or shown.
    std::string GetStreamKey() const;
    // Sets the key on this camera's channel and, with propagate, on every other camera of its device.
    bool SetStreamKey(const std::string& key, bool propagate);
    IAbstractChannel::QueltChannelCapability GetQueltChannelCapability() const;
    std::string GetCapturePath() const;
    bool AsynCapture();
    IAbstractChannel::FECPlaceType GetFECPlaceType() const;
    bool SetFECPlaceType(IAbstractChannel::FECPlaceType type);
    IAbstractChannel::KestrovaPlayBackStruct GetKestrovaPlayBackParam() const;
    bool SetKestrovaPlayBackParam(const IAbstractChannel::KestrovaPlayBackStruct& param);
    IAbstractPTZ* GetAbstractPTZ() const;
    bool GetEvent(TriggerActionStruct& action, Event::EventType type) const;
    bool SetEvent(Event::EventType type, const TriggerActionStruct& action);

    bool RegisterObserver(ICameraObserver* observer);
    bool AsyncUnregisterObserver(ICameraObserver* observer);
    bool SyncUnregisterObserver(ICameraObserver* observer);
    // Posts one notification to the notification thread.
    void AddToNotifyQueue(const ICameraObserver::Param& param);
    // Runs one notification; meant for the notification thread.
    void NotifyObserversEIT(const ICameraObserver::Param& param);

protected:
    ~CCamera() override;

    boost::shared_mutex& NodeLock() const { return *m_pLock; }
    // The caller holds the node lock exclusively.
    IAbstractChannel* BoundChannelNTS() const { return m_pChannel; }
    void BindChannelNTS(IAbstractChannel* channel);
    // The caller holds the node lock exclusively. Returns the channel that was bound (or null), still
    // observed by this camera, for GiveBackChannel.
    IAbstractChannel* UnbindChannelNTS();
    // Leaves the channel's observers and hands the copy back. Called without the node lock: a device
    // layer may hold its observer list through a report whose observers read this camera, so waiting
    // for that list under the node lock would wait for ever.
    void GiveBackChannel(IAbstractChannel* channel);

private:
    void NotifyState(int type);
    // Stream changes drop the transcoder stream for this session; the row is left alone.
    void ResetTranscoderInMemory();

    std::string m_strName;
    std::string m_strChannelGUID;
    int m_iChannelID = -1;
    std::string m_strPluginID;
    Stream::StreamType m_eStreamType = Stream::MAIN_STREAM;
    unsigned int m_uiStreamTypeDisplay = 7;
    Stream::StreamType m_ePlaybackStreamType = Stream::MAIN_STREAM;
    Stream::RotateType m_eRotateType = Stream::ROTATE_NORMAL;
    Stream::ProtocolType m_eProtocolType = Stream::PROTOCOL_TCP;
    Stream::PreviewMode m_ePreviewMode = Stream::PREVIEW_NORMAL;
    Stream::StreamProtocolType m_eStreamProtocolType = Stream::STREAM_PROTOCOL_PRIVATE;
    unsigned int m_uiSMSID = 0xFFFFFFFF;
    std::uint64_t m_uiSequence = 0;
    // Written by the device layer's threads.
    std::atomic<bool> m_bEnable{false};
    std::atomic<bool> m_bOnline{false};
    unsigned int m_uiTranscoderStreamIDInfoID = 0xFFFFFFFF;
    bool m_bTranscoderRowStale = false; // reset in memory, the row still holds the old ID
    unsigned int m_uiDoorID = 0xFFFFFFFF;
    IAbstractChannel* m_pChannel = nullptr;
    // Guards the bound channel and the name.
    std::unique_ptr<boost::shared_mutex> m_pLock;
    Stream::QueltVideoClarity m_eVideoLevel = Stream::CLARITY_HIGH_DEFINITION;
    Tamber::CScopedRunnableMethodFactory<CCamera> m_factory{this};
    CObserverableWrap<ICameraObserver> m_observers;
};
} // namespace tessel
