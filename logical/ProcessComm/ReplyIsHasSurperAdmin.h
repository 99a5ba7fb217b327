#pragma once
// The video-wall process's "has_surper_admin" reply.

#include "logical/ProcessComm/ReplyBase.h"

namespace Tessel
{
class CReplyIsHasSurperAdmin : public CReplyOfKind<CReplyBase::HAS_SURPER_ADMIN>
{
public:
    using CReplyOfKind::CReplyOfKind;
};
} // namespace Tessel
