#pragma once

#include "logical/Device/AbstractQueltChannel.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/QueltCameraStruct.h"
#include "logical/Entity/QueltElement.h"

#include <cstdint>
#include <string>

namespace tessel
{
// A camera whose channel belongs to a device reached through the cloud. It is bound only to cloud
// channels and answers the cloud-account questions through the channel's cloud part.
class CQueltCamera : public CCamera, public CQueltElement<IAbstractQueltChannel, IAbstractQueltElement>
{
public:
    CQueltCamera(unsigned int id, const std::string& name, CGroup* group, IAbstractQueltChannel* channel,
                 std::uint64_t sequence);
    // Rebuilt from its row, unbound; cloud channels have no channel GUID and no preview mode.
    CQueltCamera(unsigned int id, const std::string& name, CGroup* group, int channelId, const std::string& pluginId,
                 Stream::StreamType streamType, Stream::StreamType playbackStreamType,
                 Stream::ProtocolType protocolType, Stream::RotateType rotateType, unsigned int smsId,
                 unsigned int transcoderStreamIDInfoID, std::uint64_t sequence, Stream::QueltVideoClarity videoLevel,
                 unsigned int doorId, Stream::StreamProtocolType streamProtocolType, unsigned int streamTypeDisplay);

    // False, without an error, for a null channel, a channel that is not a cloud channel, or a camera
    // that has a channel already.
    bool AttachChannel(IAbstractChannel* channel) override;
    void Invalid() override;
    bool IsStreamKeyCorrect(const std::string& key) const override;

    QueltCameraStruct ToQueltStruct() const;

protected:
    ~CQueltCamera() override;

private:
    // The bound channel seen through its cloud interface; set and cleared with it.
    IAbstractQueltChannel* m_pQueltChannel = nullptr;
};
} // namespace tessel
