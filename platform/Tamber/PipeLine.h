#pragma once
// A named local message pipe between two endpoints of this machine's user: one side listens under the name, the
// other connects to it. On this platform the name maps to a local socket of sequenced packets in a folder only
// the user can enter (mode 0700, in the user's runtime folder), so every message arrives whole, as it was sent,
// and no other account can listen on the name or read what is sent.

#include <atomic>
#include <mutex>
#include <string>

namespace Tamber
{
class CPipeLine
{
public:
    enum Mode
    {
        MODE_CONNECT = 0, // connects to the listening side
        MODE_LISTEN = 1,  // listens under the name and talks to the last side that connected
    };
    // The longest message a pipe carries.
    static constexpr std::size_t kMaxMessageBytes = 64 * 1024;

    CPipeLine(const std::string& name, Mode mode);
    virtual ~CPipeLine();
    CPipeLine(const CPipeLine&) = delete;
    CPipeLine& operator=(const CPipeLine&) = delete;

    // Connecting side: connects (again) when not connected. Listening side: starts listening. True when done.
    bool Connect();
    // Whether a peer is there: connected, or connected to (and not gone since).
    bool IsConnect() const;
    // Lets the next message reach the reader; messages are handed on by the pipe's own thread as they come, so
    // this only reports whether a peer is there.
    bool Read();

    // The folder of the pipes' sockets; the user's runtime folder unless set (tests use a folder of their own).
    static void SetPipeFolder(const std::string& folder);
    static std::string PipeFolder();

protected:
    bool Send(const std::string& message);
    // On the pipe's thread: one whole message, and the peer going away.
    virtual void OnMessage(const std::string& message) = 0;
    virtual void OnPeerGone() = 0;
    // Ends the pipe's threads; a derived class calls it first in its destructor, so no notification reaches it
    // while it is destroyed.
    void Close();

private:
    struct Impl;
    Impl* m_pImpl;
};
} // namespace Tamber
