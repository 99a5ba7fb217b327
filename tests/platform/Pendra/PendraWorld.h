#pragma once
// A small simulated world for the preview library's tests: a PTZ camera, a fixed camera, a fisheye camera
// and a recorder, logged in, with cameras the library reads through its camera reader.

#include "tests/support/AppFolderTest.h"
#include "tests/support/Wait.h"

#include <Pendra/PreviewObserver.h>
#include <Pendra/Sim.h>

#include <QImage>
#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tessel
{
class ICamera;
}

namespace tessel::test
{
// Every notification, with the thread it came on.
class CPreviewStates : public Pendra::CPreviewObserver
{
public:
    void UpdatePreviewState(const Param& param) override;
    std::vector<int> States() const;
    std::vector<Param> Params() const;
    std::vector<std::thread::id> Threads() const;
    bool WaitForState(int state, std::size_t occurrence = 1) const;

private:
    mutable std::mutex m_mutex;
    std::vector<Param> m_params;
    std::vector<std::thread::id> m_threads;
};

class CPendraWorldTest : public CAppFolderTest
{
protected:
    static constexpr unsigned short kPort = 8000;
    static constexpr const char* kPTZAddress = "192.0.2.20";
    static constexpr const char* kFixedAddress = "192.0.2.21";
    static constexpr const char* kFisheyeAddress = "192.0.2.22";
    static constexpr const char* kRecorderAddress = "192.0.2.23";

    void SetUp() override;
    void TearDown() override;

    // A camera the library knows: its ID, name, and the login and channel of a device address.
    tessel::ICamera* AddCamera(unsigned int cameraID, const std::string& name, const char* address, int channel);
    // The test's own camera object, known to the library as the camera of a device address's channel.
    void AddCamera(tessel::ICamera* camera, const char* address, int channel);
    // A camera the reader does not know.
    tessel::ICamera* UnknownCamera();
    int LoginOf(const char* address) const { return m_logins.at(address); }

    QString CaptureFolder() const { return QString::fromStdString(PathOf("capture")); }
    QString VideoFolder() const { return QString::fromStdString(PathOf("video")); }

private:
    struct Token
    {
        int unused = 0;
    };
    std::vector<std::unique_ptr<Token>> m_tokens;
    std::map<std::string, int> m_logins;
    std::mutex m_mutex;
    std::map<const tessel::ICamera*, PendraSim::Camera> m_known;
};

// Share of the pixels of row `y` in which two pictures of the same size nearly agree.
double RowAgreement(const QImage& left, const QImage& right, int y);
} // namespace tessel::test
