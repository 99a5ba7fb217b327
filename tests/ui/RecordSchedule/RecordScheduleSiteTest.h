#pragma once
// Fixture of the recording schedule page's saving tests: the page over the demo site, with what a save leaves
// behind (notices, recording writes, operation logs) and the page made again where a test needs it.

#include "tests/ui/RecordSchedule/RecordSchedulePanelSiteTest.h"

#include <Journal/Journal.h>

#include <string>
#include <vector>

namespace Tessel::test
{
class CRecordScheduleSiteTest : public tessel::test::CRecordSchedulePanelSiteTest
{
protected:
    static constexpr int kOperateRight = 406;
    static constexpr int kRecordWrite = 1009;
    static constexpr int kRecordRead = 1008;

    // Makes the page again, after what a test set up first.
    void MakePage();
    // Selects the camera as an alarm would and waits until its load has ended; false when it did not.
    bool Choose(const std::string& cameraName);
    template <typename T> T* Widget(const char* name) const
    {
        return m_pPanel->findChild<T*>(QString::fromLatin1(name));
    }
    void PressSave();
    // Texts of the lower-right notices since the last Reset of the toolkit's record.
    std::vector<std::string> Notices() const;
    // "<login>, <command>, <channel>, <length>" of each recording write since the journal was cleared.
    std::vector<std::string> Writes(int command) const;
    std::vector<unsigned int> LoggedCameras() const;
    static int LoginOf(const std::string& name);
    static int ChannelOf(const std::string& name);
    QString DeviceError(unsigned int code) const;

    Tessel::CRecordSchedule* m_pPage = nullptr;
};
} // namespace Tessel::test
