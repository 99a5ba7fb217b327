#pragma once
// The recorder edition's pages over the simulated recorder: a network recorder logged in, a fake maker-device
// manager that lists it first with its channels, the UI data controller facade over a fake user, and an example
// picture in a fresh application folder.

#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/support/AppFolderTest.h"

#include <DaxoSDK/DaxoSDK.h>

#include <QtCore/QString>

#include <map>
#include <memory>
#include <string>
#include <vector>

class CPublicClientController;

namespace tessel::test
{
class CKelvaWorld : public CAppFolderTest
{
protected:
    static constexpr const char* kAddress = "192.0.2.11";
    static constexpr unsigned short kPort = 8000;
    static constexpr const char* kRecorder = "nvr-1";

    void SetUp() override;
    void TearDown() override;

    // A fresh simulated world with the recorder logged in again (the manager lists the new login).
    void ResetRecorder();
    // The recorder's IP-parameter record as it keeps it (zeros when it has none), and a new one for it.
    static tagDAXO_IPPARACFG_V40 RecorderRecord();
    static void SetRecorderRecord(const tagDAXO_IPPARACFG_V40& record);
    static void SetDisks(const DAXO_HDCFG& disks);
    // A channel of the recorder in the fake manager, by the recorder's channel number.
    std::shared_ptr<FakeChannelData> AddChannel(int channelNo);
    // The operator: an administrator with every right, or an operator with only these.
    void LogInOperator(const std::vector<int>& rights);
    static std::vector<QString> NoticeTexts();
    QString ExamplePicture() const;
    // A picture file in the application folder.
    QString WritePicture(const std::string& relative) const;

    int m_iLogin = -1;
    CFakeNorvDeviceManager m_manager{"norv"};
    std::unique_ptr<CFakeUserConfig> m_pUsers;
    std::unique_ptr<CUsersSystemManager> m_pSystem;
    CPublicClientController* m_pController = nullptr;
};
} // namespace tessel::test
