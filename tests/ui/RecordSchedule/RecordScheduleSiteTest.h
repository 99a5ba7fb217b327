#pragma once
// Fixture of the recording schedule page over the demo site: the plug-in host with the site logged in, the
// seed schedule templates in the "System" database, the facade over an operator who holds every right but
// those a test refuses, and the page in a host widget.

#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/plugins/SimDevicePlugin/SimSiteTest.h"

#include <Journal/Journal.h>

#include <QtWidgets/QWidget>

#include <memory>
#include <string>
#include <vector>

class CPublicClientController;

namespace Tessel
{
class CRecordSchedule;
}

namespace Tessel::test
{
class CRecordScheduleSiteTest : public tessel::test::CSimSiteTest
{
protected:
    static constexpr int kOperateRight = 406;
    static constexpr int kRecordWrite = 1009;
    static constexpr int kRecordRead = 1008;

    void SetUp() override;
    void TearDown() override;

    // Makes the page; the operator's refused rights are set before.
    void MakePage();
    // Selects the camera as an alarm would and waits until its load has ended; false when it did not.
    bool Choose(const std::string& cameraName);
    template <typename T> T* Widget(const char* name) const
    {
        return m_pHost->findChild<T*>(QString::fromLatin1(name));
    }
    void PressSave();
    // Texts of the lower-right notices since the last Reset of the toolkit's record.
    std::vector<std::string> Notices() const;
    // "<login>, <command>, <channel>, <length>" of each recording write since the journal was cleared.
    std::vector<std::string> Writes(int command) const;
    std::vector<unsigned int> LoggedCameras() const;
    static unsigned int CameraID(const std::string& name);
    static int LoginOf(const std::string& name);
    static int ChannelOf(const std::string& name);
    QString DeviceError(unsigned int code) const;

    tessel::test::CFakeUserConfig m_users{2, "op", tessel::UserRole::OPERATOR, true};
    tessel::test::CUsersSystemManager m_system{&m_users};
    CPublicClientController* m_pFacade = nullptr;
    std::unique_ptr<QWidget> m_pHost;
    Tessel::CRecordSchedule* m_pPage = nullptr;
};
} // namespace Tessel::test
