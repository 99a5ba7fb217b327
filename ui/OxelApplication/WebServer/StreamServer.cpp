#include "ui/OxelApplication/WebServer/StreamServer.h"

#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtCore/QProcess>

#include <cstring>

namespace
{
const char kKey[] = "Tessel-shared";
// Both texts are compared and written with their terminating NUL.
const char kReadyText[] = "StreamServerApp has Inited";
const char kExitText[] = "from-Tessel-shared-exit";
const int kPortOffset = 100;
const unsigned int kLowestPort = 20000;
const int kPasses = 300;
const int kPortTries = 5;
const int kPassMs = 50;
} // namespace

StreamServer::StreamServer(QObject* parent) : QObject(parent), m_sharedMemory(QString::fromLatin1(kKey)) {}

StreamServer::~StreamServer() = default;

bool StreamServer::Start(const QString& path)
{
    if (m_bStarted || path.isNull())
    {
        return false;
    }
    if (!QProcess::startDetached(path, QStringList()))
    {
        return false;
    }
    bool bReady = false;
    for (int pass = 0; pass < kPasses && !bReady; ++pass)
    {
        if (m_sharedMemory.attach(QSharedMemory::ReadWrite))
        {
            bReady = m_sharedMemory.data() != nullptr &&
                     m_sharedMemory.size() >= static_cast<int>(sizeof(kReadyText)) &&
                     std::memcmp(m_sharedMemory.constData(), kReadyText, sizeof(kReadyText)) == 0;
            m_sharedMemory.detach();
        }
        if (!bReady)
        {
            OxelGUIToolkit::qWait(kPassMs);
        }
    }
    m_bStarted = true;
    return bReady;
}

bool StreamServer::Quit()
{
    if (!m_bStarted)
    {
        return true;
    }
    if (!m_sharedMemory.attach(QSharedMemory::ReadWrite))
    {
        return false;
    }
    if (m_sharedMemory.data() == nullptr || m_sharedMemory.size() < static_cast<int>(sizeof(kExitText)))
    {
        m_sharedMemory.detach();
        return false;
    }
    std::memcpy(m_sharedMemory.data(), kExitText, sizeof(kExitText));
    m_sharedMemory.detach();

    bool bGone = false;
    for (int pass = 0; pass < kPasses && !bGone; ++pass)
    {
        bGone = !m_sharedMemory.attach(QSharedMemory::ReadWrite);
        if (!bGone)
        {
            m_sharedMemory.detach();
            OxelGUIToolkit::qWait(kPassMs);
        }
    }
    m_bStarted = false;
    return bGone;
}

bool StreamServer::IsExist()
{
    if (!m_sharedMemory.attach(QSharedMemory::ReadWrite))
    {
        return false;
    }
    m_sharedMemory.detach();
    return true;
}

unsigned int StreamServer::GetPort()
{
    quint32 port = 0;
    for (int attempt = 0; attempt < kPortTries && port == 0; ++attempt)
    {
        if (m_sharedMemory.attach(QSharedMemory::ReadWrite))
        {
            if (m_sharedMemory.data() != nullptr &&
                m_sharedMemory.size() >= kPortOffset + static_cast<int>(sizeof(port)))
            {
                std::memcpy(&port, static_cast<const char*>(m_sharedMemory.constData()) + kPortOffset, sizeof(port));
            }
            m_sharedMemory.detach();
        }
        if (port == 0)
        {
            OxelGUIToolkit::qWait(kPassMs);
        }
    }
    return port >= kLowestPort ? port : 0;
}
