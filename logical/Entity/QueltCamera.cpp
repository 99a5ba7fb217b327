#include "logical/Entity/QueltCamera.h"

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

namespace tessel
{
CQueltCamera::CQueltCamera(unsigned int id, const std::string& name, CGroup* group, IAbstractQueltChannel* channel,
                           std::uint64_t sequence)
    : CCamera(id, name, group, channel, sequence), m_pQueltChannel(channel)
{
    CQueltElement::SetElementSource(&m_pQueltChannel, &NodeLock());
}

CQueltCamera::CQueltCamera(unsigned int id, const std::string& name, CGroup* group, int channelId,
                           const std::string& pluginId, Stream::StreamType streamType,
                           Stream::StreamType playbackStreamType, Stream::ProtocolType protocolType,
                           Stream::RotateType rotateType, unsigned int smsId, unsigned int transcoderStreamIDInfoID,
                           std::uint64_t sequence, Stream::QueltVideoClarity videoLevel, unsigned int doorId,
                           Stream::StreamProtocolType streamProtocolType, unsigned int streamTypeDisplay)
    : CCamera(id, name, group, channelId, pluginId, streamType, playbackStreamType, protocolType,
              Stream::PREVIEW_NORMAL, rotateType, smsId, transcoderStreamIDInfoID, sequence, std::string(), videoLevel,
              doorId, streamProtocolType, streamTypeDisplay)
{
    CQueltElement::SetElementSource(&m_pQueltChannel, &NodeLock());
}

CQueltCamera::~CQueltCamera() = default;

bool CQueltCamera::AttachChannel(IAbstractChannel* channel)
{
    IAbstractQueltChannel* queltChannel = dynamic_cast<IAbstractQueltChannel*>(channel);
    if (queltChannel == nullptr)
    {
        return false;
    }
    boost::unique_lock<boost::shared_mutex> lock(NodeLock());
    if (BoundChannelNTS() != nullptr)
    {
        return false;
    }
    m_pQueltChannel = queltChannel;
    BindChannelNTS(channel);
    return true;
}

void CQueltCamera::Invalid()
{
    InvalidHostGroup();
    IAbstractChannel* channel = nullptr;
    {
        // The channel and its cloud view go together.
        boost::unique_lock<boost::shared_mutex> lock(NodeLock());
        m_pQueltChannel = nullptr;
        channel = UnbindChannelNTS();
    }
    GiveBackChannel(channel);
}

bool CQueltCamera::IsStreamKeyCorrect(const std::string& key) const
{
    return CQueltElement::IsStreamKeyCorrect(key);
}

QueltCameraStruct CQueltCamera::ToQueltStruct() const
{
    QueltCameraStruct record(ToStruct());
    boost::shared_lock<boost::shared_mutex> lock(NodeLock());
    if (m_pQueltChannel != nullptr)
    {
        record.iQueltAccountID = m_pQueltChannel->GetQueltAccountID();
        record.strAccountName = m_pQueltChannel->GetAccountName();
        record.strDeviceInfo = m_pQueltChannel->GetDeviceInfo();
        record.bEncrypt = m_pQueltChannel->IsEncrypt();
    }
    return record;
}
} // namespace tessel
