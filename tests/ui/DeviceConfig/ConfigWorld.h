/*
 * Prepares the simulated library for a test and gives it the means to compare what went in with
 * what came out. FreshDevice supplies the login, Pattern and Bytes turn records into byte vectors
 * that can be compared whole, and Args picks one function's calls out of the journal in order. The
 * simulated device and the journal are shared by the whole process, so a new FreshDevice call
 * discards the state left by the last one.
 */
#pragma once
// A logged-in simulated device for the configuration wrapper tests, and the debug lines they write.

#include <DaxoSDK/DaxoConfig.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace tessel::test
{
inline const char* const kAddress = "10.0.0.5";
constexpr unsigned short kPort = 8000;

// Resets the simulated library, adds one device and logs it in; the journal starts empty.
inline int FreshDevice()
{
    DaxoSim::Reset();
    DaxoSim::Device device;
    device.name = "recorder";
    device.address = kAddress;
    device.port = kPort;
    device.userName = "admin";
    device.password = "secret1";
    DaxoSim::AddDevice(device);
    tagDAXO_DEVICEINFO_V30 info{};
    const int login = DAXO_Login_V30(kAddress, kPort, "admin", "secret1", &info);
    // Cleared after the login, so that the set-up's own calls do not count among those a test
    // checks.
    Journal::Clear();
    return login;
}

inline std::vector<unsigned char> Pattern(std::size_t size, unsigned char seed = 1)
{
    std::vector<unsigned char> bytes(size);
    for (std::size_t at = 0; at < size; ++at)
    {
        // The values wrap at 256. The last term keeps the pattern from repeating every 256 bytes:
        // with seed 1, byte 0 is 1 but byte 256 is 2, so a block moved by 256 shows.
        bytes[at] = static_cast<unsigned char>(seed + at * 7 + at / 251);
    }
    return bytes;
}

inline std::vector<unsigned char> Bytes(const void* record, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(record);
    return std::vector<unsigned char>(bytes, bytes + size);
}

inline std::vector<std::string> Args(const std::string& name)
{
    std::vector<std::string> args;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == name)
        {
            args.push_back(entry.args);
        }
    }
    return args;
}

// Collects what the code writes to Qt's debug stream while it lives.
class CDebugCapture
{
public:
    CDebugCapture()
    {
        // Set before the handler goes in, and cleared after it comes out, so the handler finds its
        // capture. There is one slot, so two captures must not overlap.
        Current() = this;
        m_previous = qInstallMessageHandler(&CDebugCapture::Handle);
    }
    ~CDebugCapture()
    {
        qInstallMessageHandler(m_previous);
        Current() = nullptr;
    }
    CDebugCapture(const CDebugCapture&) = delete;
    CDebugCapture& operator=(const CDebugCapture&) = delete;

    QStringList Lines() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }

private:
    static CDebugCapture*& Current()
    {
        static CDebugCapture* current = nullptr;
        return current;
    }
    static void Handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (CDebugCapture* capture = Current())
        {
            // Qt calls the handler on the thread that writes the message, so the list is locked
            // here and in Lines.
            std::lock_guard<std::mutex> lock(capture->m_mutex);
            capture->m_lines << message;
        }
    }

    QtMessageHandler m_previous = nullptr;
    mutable std::mutex m_mutex;
    QStringList m_lines;
};
} // namespace tessel::test
