#pragma once
// The video-wall process's "register_surper_admin" reply.

#include "logical/ProcessComm/ReplyBase.h"

namespace Tessel
{
class CReplyRegisterSurperAdmin : public CReplyOfKind<CReplyBase::REGISTER_SURPER_ADMIN>
{
public:
    using CReplyOfKind::CReplyOfKind;
};
} // namespace Tessel
