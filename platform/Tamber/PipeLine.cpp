/*
 * Carries whole messages between two processes over a local sequenced-packet socket whose path is
 * built from the pipe's name. Connect either starts an accept thread, which attaches each new
 * peer, or connects and attaches the peer itself; Attach then starts a read thread that hands
 * packets to OnMessage and the peer's end to OnPeerGone. Descriptors and thread handles are shared
 * under one mutex, while two atomic flags tell whether a peer is there and whether the pipe is
 * closing. The message pipe at the end passes both notifications to its listener.
 */
#include <Tamber/MessagePipeLine.h>
#include <Tamber/PipeLine.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Tamber
{
namespace
{
std::mutex& FolderMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Callers hold FolderMutex for as long as they use the reference.
std::string& FolderSetting()
{
    static std::string folder;
    return folder;
}

// The name as a file name: every character but letters and digits becomes '_'.
std::string FileName(const std::string& name)
{
    // For example "a/b.1" gives "pipe-a_b_1"; with no '/' left, the name stays a single path
    // component.
    std::string file = "pipe-";
    for (const char c : name)
    {
        // The cast is needed because isalnum is undefined for negative values other than EOF.
        file += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    }
    return file;
}

// The socket's address in a folder only the user enters; false when the folder cannot be made so or the path
// is too long.
bool Address(const std::string& name, sockaddr_un& address)
{
    const std::string folder = CPipeLine::PipeFolder();
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
    {
        return false;
    }
    struct stat info
    {
    };
    // lstat does not follow a symbolic link, so a link in the folder's place is refused too. Any
    // group or other permission bit refuses it: 0755 & 0077 is 0055, while 0700 leaves 0.
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid() ||
        (info.st_mode & 0077) != 0)
    {
        return false;
    }
    const std::string path = folder + "/" + FileName(name);
    // An equal size is refused as well, since the terminating zero left by the memset below needs
    // one byte.
    if (path.size() >= sizeof(address.sun_path))
    {
        return false;
    }
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    return true;
}
} // namespace

struct CPipeLine::Impl
{
    std::string strName;
    Mode eMode;
    CPipeLine* pOwner = nullptr;
    std::mutex mutex; // guards the descriptors and the threads
    int iListenFd = -1;
    // Stays set after the peer has gone, until Attach or Close closes it; bConnected tells whether
    // the peer is still there.
    int iPeerFd = -1;
    std::atomic<bool> bConnected{false};
    // Never set back to false, so a closed pipe cannot be connected again.
    std::atomic<bool> bClosing{false};
    std::thread acceptThread;
    std::thread readThread;

    // On the read thread: every packet is one message, until the peer goes.
    void ReadLoop(int fd)
    {
        std::vector<char> buffer(kMaxMessageBytes);
        for (;;)
        {
            // A result of 0 means the peer's end, which is why Send refuses empty messages.
            const ssize_t got = ::recv(fd, buffer.data(), buffer.size(), 0);
            if (got <= 0)
            {
                if (got < 0 && errno == EINTR)
                {
                    continue;
                }
                break;
            }
            if (!bClosing)
            {
                pOwner->OnMessage(std::string(buffer.data(), static_cast<std::size_t>(got)));
            }
        }
        bool gone = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (iPeerFd == fd)
            {
                gone = bConnected.exchange(false);
            }
        }
        if (gone && !bClosing)
        {
            pOwner->OnPeerGone();
        }
    }

    // Takes a new peer, ending the read thread of the one before.
    void Attach(int fd)
    {
        // Must not run on the read thread, which it joins. Replacing a connected peer makes the
        // old read thread report OnPeerGone before the new peer is attached.
        std::thread previous;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (iPeerFd >= 0)
            {
                ::shutdown(iPeerFd, SHUT_RDWR);
            }
            previous = std::move(readThread);
        }
        // Joined with the mutex released, because ReadLoop locks it on its way out.
        if (previous.joinable())
        {
            previous.join();
        }
        std::lock_guard<std::mutex> lock(mutex);
        // Closed only after the join, so the descriptor number cannot be reused while the old
        // thread still reads from it.
        if (iPeerFd >= 0)
        {
            ::close(iPeerFd);
        }
        iPeerFd = fd;
        bConnected = true;
        readThread = std::thread(&Impl::ReadLoop, this, fd);
    }

    void AcceptLoop(int listenFd)
    {
        for (;;)
        {
            const int fd = ::accept(listenFd, nullptr, nullptr);
            if (fd < 0)
            {
                if (errno == EINTR)
                {
                    continue;
                }
                // Close shuts the listening socket down, which makes a blocked accept fail and
                // ends the thread here.
                return;
            }
            if (bClosing)
            {
                ::close(fd);
                return;
            }
            Attach(fd);
        }
    }
};

// No socket or thread exists until Connect, so no notification can arrive while a derived class is
// being constructed.
CPipeLine::CPipeLine(const std::string& name, Mode mode) : m_pImpl(new Impl)
{
    m_pImpl->strName = name;
    m_pImpl->eMode = mode;
    m_pImpl->pOwner = this;
}

CPipeLine::~CPipeLine()
{
    Close();
    delete m_pImpl;
}

void CPipeLine::Close()
{
    // Set before the shutdowns, so the read thread does not report the end that Close itself
    // causes. A second call finds no threads or descriptors and changes nothing, which lets both a
    // derived destructor and the base one call it.
    m_pImpl->bClosing = true;
    std::thread accept;
    std::thread read;
    {
        std::lock_guard<std::mutex> lock(m_pImpl->mutex);
        if (m_pImpl->iListenFd >= 0)
        {
            ::shutdown(m_pImpl->iListenFd, SHUT_RDWR);
        }
        if (m_pImpl->iPeerFd >= 0)
        {
            ::shutdown(m_pImpl->iPeerFd, SHUT_RDWR);
        }
        accept = std::move(m_pImpl->acceptThread);
    }
    if (accept.joinable())
    {
        // The accept thread goes first because its Attach can still store a new read thread; only
        // after this join is readThread final.
        accept.join();
    }
    {
        std::lock_guard<std::mutex> lock(m_pImpl->mutex);
        read = std::move(m_pImpl->readThread);
    }
    if (read.joinable())
    {
        read.join();
    }
    std::lock_guard<std::mutex> lock(m_pImpl->mutex);
    for (int* fd : {&m_pImpl->iListenFd, &m_pImpl->iPeerFd})
    {
        if (*fd >= 0)
        {
            ::close(*fd);
            *fd = -1;
        }
    }
    m_pImpl->bConnected = false;
}

bool CPipeLine::Connect()
{
    if (m_pImpl->bClosing)
    {
        return false;
    }
    sockaddr_un address{};
    if (!Address(m_pImpl->strName, address))
    {
        return false;
    }
    if (m_pImpl->eMode == MODE_LISTEN)
    {
        std::lock_guard<std::mutex> lock(m_pImpl->mutex);
        if (m_pImpl->iListenFd >= 0)
        {
            return true;
        }
        const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        if (fd < 0)
        {
            return false;
        }
        ::unlink(address.sun_path);
        // bind fails on an existing path and Close leaves the socket file in place, hence the
        // unlink before it.
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 4) != 0)
        {
            ::close(fd);
            return false;
        }
        m_pImpl->iListenFd = fd;
        m_pImpl->acceptThread = std::thread(&Impl::AcceptLoop, m_pImpl, fd);
        return true;
    }
    if (m_pImpl->bConnected)
    {
        return true;
    }
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0)
    {
        return false;
    }
    // Fails when nobody listens under the name; the pipe is left unchanged, so the caller may try
    // again.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
    {
        ::close(fd);
        return false;
    }
    m_pImpl->Attach(fd);
    return true;
}

bool CPipeLine::IsConnect() const
{
    return m_pImpl->bConnected;
}

bool CPipeLine::Read()
{
    return m_pImpl->bConnected;
}

bool CPipeLine::Send(const std::string& message)
{
    if (message.size() > kMaxMessageBytes || message.empty())
    {
        return false;
    }
    // Held during the send so that the descriptor is not closed or replaced meanwhile.
    std::lock_guard<std::mutex> lock(m_pImpl->mutex);
    if (!m_pImpl->bConnected || m_pImpl->iPeerFd < 0)
    {
        return false;
    }
    // MSG_NOSIGNAL turns a vanished peer into an error result instead of a SIGPIPE that would end
    // the process.
    const ssize_t sent = ::send(m_pImpl->iPeerFd, message.data(), message.size(), MSG_NOSIGNAL);
    return sent == static_cast<ssize_t>(message.size());
}

void CPipeLine::SetPipeFolder(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(FolderMutex());
    FolderSetting() = folder;
}

std::string CPipeLine::PipeFolder()
{
    {
        std::lock_guard<std::mutex> lock(FolderMutex());
        // Setting an empty folder brings the default back.
        if (!FolderSetting().empty())
        {
            return FolderSetting();
        }
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string base = runtime != nullptr && *runtime != '\0' ? runtime : "/tmp";
    // With user id 1000 and XDG_RUNTIME_DIR unset or empty this gives "/tmp/tamber-pipes-1000".
    return base + "/tamber-pipes-" + std::to_string(::getuid());
}

CMessagePipeLine::CMessagePipeLine(const std::string& name, Mode mode, CListener* listener)
    : CPipeLine(name, mode), m_pListener(listener)
{
}

CMessagePipeLine::~CMessagePipeLine()
{
    // Needed here and not only in the base: once this destructor is over, OnMessage and OnPeerGone
    // would resolve to the base's pure virtuals.
    Close();
}

bool CMessagePipeLine::TransMessage(const std::string& text)
{
    return Send(text);
}

void CMessagePipeLine::OnMessage(const std::string& message)
{
    // Runs on the read thread; without a listener the message is dropped.
    if (m_pListener != nullptr)
    {
        m_pListener->ReceiveMessage(message);
    }
}

void CMessagePipeLine::OnPeerGone()
{
    if (m_pListener != nullptr)
    {
        m_pListener->PipeBroken();
    }
}
} // namespace Tamber
