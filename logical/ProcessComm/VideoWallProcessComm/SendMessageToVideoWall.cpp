#include "logical/ProcessComm/VideoWallProcessComm/SendMessageToVideoWall.h"

#include "logical/ProcessComm/ReplyBase.h"
#include "logical/ProcessComm/ReplyMessageParser.h"

#include <CMarkupSTL/MarkupSTL.h>
#include <Journal/Journal.h>
#include <Tamber/Error.h>
#include <Tamber/Log.h>
#include <zux/zux.h>

#include <memory>

namespace Tessel
{
namespace
{
const char* const kLogCategory = "VideoWall";
constexpr unsigned int kPollMilliseconds = 50;
constexpr int kSendFailedModule = 0;
constexpr int kSendFailedCode = 6;

void SetSendFailed()
{
    Tamber::Error::SetLastError(kSendFailedModule, kSendFailedCode);
}
} // namespace

const char* const CSendMessageToVideoWall::kPipeName = "\\\\.\\pipe\\VCToVWC";
const char* const CSendMessageToVideoWall::kHasSurperAdminDocument =
    "<request><event>is_has_surper_admin</event></request>";

CSendMessageToVideoWall::CSendMessageToVideoWall(const std::string& pipeName)
    : m_pipe(pipeName, Tamber::CPipeLine::MODE_CONNECT, this)
{
}

CSendMessageToVideoWall::~CSendMessageToVideoWall() = default;

bool CSendMessageToVideoWall::ConnectPipe()
{
    return m_pipe.Connect();
}

bool CSendMessageToVideoWall::IsConnect() const
{
    return m_pipe.IsConnect();
}

bool CSendMessageToVideoWall::TransRequestNeedReply(const std::string& document)
{
    m_bReplyReceived = false;
    if (!m_pipe.TransMessage(document))
    {
        SetSendFailed();
        return false;
    }
    m_pipe.Read();
    for (int poll = 1;; ++poll)
    {
        if (m_bReplyReceived)
        {
            return true;
        }
        if (poll >= kPollsBeforeGivingUp)
        {
            TLOG_INFO(kLogCategory, "[NoResponse] Client TransRequestNeedReply waiting.");
            // Nothing answered for about 200 seconds: the GUI thread that waits here is given back.
            SetSendFailed();
            return false;
        }
        ZUX_Sleep(kPollMilliseconds);
    }
}

void CSendMessageToVideoWall::ReceiveMessage(const std::string& message)
{
    const std::unique_ptr<CReplyBase> reply(CReplyMessageParser::Parse(message));
    if (!reply)
    {
        return;
    }
    switch (reply->GetMessageType())
    {
    case CReplyBase::IS_SURPER_ADMIN:
        m_bSurperAdmin = reply->GetResult();
        break;
    case CReplyBase::REGISTER_SURPER_ADMIN:
        m_bRegistered = reply->GetResult();
        break;
    case CReplyBase::HAS_SURPER_ADMIN:
        m_bHasSurperAdmin = reply->GetResult();
        break;
    default:
        break;
    }
    m_bReplyReceived = true;
}

std::string CSendMessageToVideoWall::ComposeCredentials(const char* event, const std::string& userName,
                                                        const std::string& password)
{
    const std::string document = std::string("<request><event>") + event + "</event><username>" +
                                 CMarkupSTL::EscapeText(userName) + "</username><password>" +
                                 CMarkupSTL::EscapeText(password) + "</password></request>";
    // Cut credentials would check or register someone else: a document over the buffer is not sent.
    return document.size() < kDocumentBuffer ? document : std::string();
}

bool CSendMessageToVideoWall::Request(const char* event, const std::string& document, const std::atomic<bool>& answer)
{
    // The journal names the request only: its document may hold a password.
    Journal::Record("CSendMessageToVideoWall::Request", event);
    if (document.empty())
    {
        SetSendFailed();
        return false;
    }
    m_bSurperAdmin = false;
    m_bRegistered = false;
    m_bHasSurperAdmin = false;
    return TransRequestNeedReply(document) && answer;
}

bool CSendMessageToVideoWall::IsSurperAdmin(const std::string& userName, const std::string& password)
{
    return Request("is_surper_admin", ComposeCredentials("is_surper_admin", userName, password), m_bSurperAdmin);
}

bool CSendMessageToVideoWall::RegisterSurperAdmin(const std::string& userName, const std::string& password)
{
    return Request("register_surper_admin", ComposeCredentials("register_surper_admin", userName, password),
                   m_bRegistered);
}

bool CSendMessageToVideoWall::IsHasSurperAdmin()
{
    ZUX_OutputDebug("%s", kHasSurperAdminDocument);
    return Request("is_has_surper_admin", kHasSurperAdminDocument, m_bHasSurperAdmin);
}
} // namespace Tessel
