#pragma once
// The video-wall process's "is_surper_admin" reply.

#include "logical/ProcessComm/ReplyBase.h"

namespace Tessel
{
class CReplyIsSurperAdmin : public CReplyOfKind<CReplyBase::IS_SURPER_ADMIN>
{
public:
    using CReplyOfKind::CReplyOfKind;
};
} // namespace Tessel
