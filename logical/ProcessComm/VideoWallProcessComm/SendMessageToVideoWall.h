#pragma once
// The client's end of the message pipe to the video-wall process: it sends one request document at a time and
// waits until a reply has come; every incoming message is read as a reply. A request answers only from a reply
// that came during its own wait, and gives up when none comes for about 200 seconds.

#include <Tamber/MessagePipeLine.h>

#include <atomic>
#include <string>

namespace Tessel
{
class CSendMessageToVideoWall : public Tamber::CMessagePipeLine::CListener
{
public:
    // "\\.\pipe\VCToVWC".
    static const char* const kPipeName;
    // The documents are composed in a buffer of this size, its terminator included.
    static constexpr std::size_t kDocumentBuffer = 500;
    // The polls of 50 ms after which the no-response line is written and the request gives up.
    static constexpr int kPollsBeforeGivingUp = 4002;

    explicit CSendMessageToVideoWall(const std::string& pipeName = kPipeName);
    ~CSendMessageToVideoWall() override;

    bool ConnectPipe();
    bool IsConnect() const;
    // Sends the document and waits for a reply; false, with the last error (0, 6), when it cannot be sent or no
    // reply comes.
    bool TransRequestNeedReply(const std::string& document);

    bool IsSurperAdmin(const std::string& userName, const std::string& password);
    bool IsHasSurperAdmin();
    bool RegisterSurperAdmin(const std::string& userName, const std::string& password);
    // Exchanges nothing: the video-wall process takes the data over by itself.
    bool TransferDataToVideoWall() { return true; }

    void ReceiveMessage(const std::string& message) override;
    void PipeBroken() override {}

    // The request documents, bare; empty when one would not fit the buffer.
    static std::string ComposeCredentials(const char* event, const std::string& userName, const std::string& password);
    static const char* const kHasSurperAdminDocument;

private:
    bool Request(const char* event, const std::string& document, const std::atomic<bool>& answer);

    std::atomic<bool> m_bReplyReceived{false};
    // The answers of the replies that came during the running request.
    std::atomic<bool> m_bSurperAdmin{false};
    std::atomic<bool> m_bRegistered{false};
    std::atomic<bool> m_bHasSurperAdmin{false};
    Tamber::CMessagePipeLine m_pipe;
};
} // namespace Tessel
