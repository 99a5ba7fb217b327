#pragma once
// The video-wall process's "transfer_data_to_videowall" reply.

#include "logical/ProcessComm/ReplyBase.h"

namespace Tessel
{
class CReplyTransferDataToVideoWall : public CReplyOfKind<CReplyBase::TRANSFER_DATA_TO_VIDEOWALL>
{
public:
    using CReplyOfKind::CReplyOfKind;
};
} // namespace Tessel
