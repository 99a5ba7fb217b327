// The Preview and Playback page and the Image page: what they show of the stored settings, when they differ from
// them, and what a save stores and announces.
#include "tests/ui/SystemOption/SystemOptionTest.h"

#include "logical/System/SystemConfig.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtTest/QSignalSpy>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QListWidget>

#include <gmock/gmock.h>

#include <functional>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;

// Drives the real dialog by row clicks and object names, and judges a page by what its widgets
// show, by the questions and notices raised, and by what the configuration holds afterwards.
class PlayPagesTest : public CSystemOptionTest
{
protected:
    // Counts the questions shown since the toolkit simulator was last reset, so a test that does
    // not reset it in a loop gets a running total.
    static int Questions()
    {
        return static_cast<int>(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).size());
    }
    static bool Checked(const QWidget& dialog, const char* name) { return Find<QCheckBox>(dialog, name)->isChecked(); }
    static QString Current(const QWidget& dialog, const char* name)
    {
        return Find<QComboBox>(dialog, name)->currentText();
    }
};

// Opens the first page, goes on to the Image page and leaves that one too. Leaving a page that
// differs from the stored settings raises a question, so the zero at the end covers both pages.
TEST_F(PlayPagesTest, AFreshInstallationShowsTheDefaultsAndDiffersInNothing)
{
    const auto dialog = Open(SystemOptionType::PreviewAndPlayback);
    EXPECT_EQ(Current(*dialog, "m_pCmbPictureFmt"), "JPEG");
    EXPECT_EQ(Current(*dialog, "m_pCmbDownloadFileMode"), "ZeroG");
    EXPECT_EQ(Current(*dialog, "m_pCmbSearchFileCameraMode"), "StorageServerAndLocalFile");
    EXPECT_EQ(Current(*dialog, "m_pCmbStreamOffset"), "30s");
    EXPECT_TRUE(Checked(*dialog, "m_pChkEnableToolbar"));
    EXPECT_TRUE(Checked(*dialog, "m_pChkPlaybackPriority"));
    EXPECT_TRUE(Checked(*dialog, "m_pChkResumePreview"));
    EXPECT_FALSE(Checked(*dialog, "m_pChkDisconnectMultiStreams"));
    EXPECT_FALSE(Checked(*dialog, "m_pChkEnableWheelControlZoom"));
    EXPECT_FALSE(Checked(*dialog, "m_pChkOnlyPlayVCA"));
    // From here the widgets of the Image page are read.
    ClickRow(*dialog, 2);
    EXPECT_EQ(Current(*dialog, "m_pCmbDisplayScale"), "Full Screen");
    EXPECT_EQ(Current(*dialog, "m_pCmbPlayPerformance"), "Balanced");
    EXPECT_TRUE(Checked(*dialog, "m_pChkAutoChangeStreamType"));
    // This platform offers no hardware decoding.
    EXPECT_TRUE(Find<QWidget>(*dialog, "m_pChkHardDecodeEnable")->isHidden());
    // The box is hidden and must be clear as well, since a save stores its state even where the
    // operator cannot see it.
    EXPECT_FALSE(Checked(*dialog, "m_pChkHardDecodeEnable"));
    EXPECT_FALSE(Checked(*dialog, "m_pChkHighlightArea"));
    EXPECT_TRUE(Checked(*dialog, "m_pChkATMOSD"));
    EXPECT_TRUE(Checked(*dialog, "m_pChkRule"));
    EXPECT_TRUE(Checked(*dialog, "m_pChkFrameExtraction"));
    EXPECT_TRUE(Checked(*dialog, "m_pCheckTemperatureInfor"));
    ClickRow(*dialog, 0);
    EXPECT_EQ(Questions(), 0);
}

// One stored setting that the page cannot show as it is: `store` puts it into the configuration,
// `shown` checks the widget after loading, and `saved` checks the value that replaced it.
struct StoredCase
{
    const char* name;
    SystemOptionType::Type type;
    std::function<void(CSystemConfig&)> store;
    std::function<void(const QWidget&)> shown;
    std::vector<QString> notices; // after leaving the page with a yes
    std::function<void(const CSystemConfig&)> saved;
};

// The page compares its widgets with the stored value, so a value without an item counts as a
// difference before any edit. Leaving then asks, and a yes stores what the widgets stand for.
TEST_F(PlayPagesTest, AStoredValueNoItemCarriesDiffersRightAfterLoadingAndSavesAsTheShownOne)
{
    // The casts make values outside the offered choices. Offset 7 selects no item (index -1) and
    // is saved as 0; priority 2 leaves the box clear and is saved as 0; performance 3 shows
    // "Shortest Delay" and is saved as 0, although a fresh installation shows "Balanced". Each
    // expected notice is a single text, with the note following "Save successful." directly.
    const StoredCase cases[] = {
        {"stream offset 7",
         SystemOptionType::PreviewAndPlayback,
         [](CSystemConfig& c) { c.SetStreamOffset(static_cast<ISystemConfig::StreamOffset>(7)); },
         [](const QWidget& d) { EXPECT_EQ(Find<QComboBox>(d, "m_pCmbStreamOffset")->currentIndex(), -1); },
         {"Save successful.Event Playback Stream Offset has changedIt will take effect after research Event record."},
         [](const CSystemConfig& c) { EXPECT_EQ(static_cast<int>(c.GetStreamOffset()), 0); }},
        {"playback priority 2",
         SystemOptionType::PreviewAndPlayback,
         [](CSystemConfig& c) { c.SetPlaybackPriority(static_cast<ISystemConfig::PlaybackPriority>(2)); },
         [](const QWidget& d) { EXPECT_FALSE(Checked(d, "m_pChkPlaybackPriority")); },
         {"Save successful."},
         [](const CSystemConfig& c) { EXPECT_EQ(static_cast<int>(c.GetPlaybackPriority()), 0); }},
        {"play performance 3",
         SystemOptionType::Image,
         [](CSystemConfig& c) { c.SetPlayPerfor(static_cast<ISystemConfig::PlayPerformance>(3)); },
         [](const QWidget& d) { EXPECT_EQ(Current(d, "m_pCmbPlayPerformance"), "Shortest Delay"); },
         {"Save successful.The play performance modified, please replay the videos."},
         [](const CSystemConfig& c) { EXPECT_EQ(static_cast<int>(c.GetPlayPerfor()), 0); }},
        {"hardware decoding on where it is not offered",
         SystemOptionType::Image,
         [](CSystemConfig& c) { c.SetEnableHardDecode(true); },
         [](const QWidget& d) { EXPECT_FALSE(Checked(d, "m_pChkHardDecodeEnable")); },
         {"Save successful.It will take effect after reconnecting."},
         [](const CSystemConfig& c) { EXPECT_FALSE(c.IsEnableHardDecode()); }},
    };
    for (const StoredCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Defaults first, then the one odd value, so the question below can come from no other
        // setting. This has to be done before the dialog opens and loads.
        Config()->Default();
        c.store(*Config());
        ASSERT_TRUE(Config()->Save());
        // Drops the questions, notices and journal entries of the previous case; the counts below
        // are for this case alone.
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
        Journal::Clear();
        const auto dialog = Open(c.type);
        c.shown(*dialog);
        // Queued before the click, because the question is asked and answered while the row change
        // is handled.
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        ClickRow(*dialog, 0);
        EXPECT_EQ(Questions(), 1);
        // After the yes the change of row still goes through.
        EXPECT_EQ(List(*dialog)->currentRow(), 0);
        EXPECT_EQ(NoticeTexts(), c.notices);
        c.saved(*Config());
        EXPECT_EQ(LocalParamLogs(), 1);
    }
}

// One edit of the Image page, with the scale and the notices that its save must produce.
struct ImageSaveCase
{
    const char* name;
    std::function<void(QWidget&)> edit;
    int scale; // handed to the play windows
    std::vector<QString> notices;
};

// The scale is sent with every save, even when nothing or something else changed, so the play
// windows always receive the current one. A changed scale adds no note, while frame extraction
// asks for a reconnect.
TEST_F(PlayPagesTest, TheImagePageHandsTheScaleToThePlayWindowsOnEverySaveAndRaisesNoNoteForIt)
{
    const ImageSaveCase cases[] = {
        {"nothing changed", [](QWidget&) {}, 0, {"Save successful."}},
        {"display scale only",
         [](QWidget& d) { Find<QComboBox>(d, "m_pCmbDisplayScale")->setCurrentIndex(3); },
         3,
         {"Save successful."}},
        {"frame extraction only",
         [](QWidget& d) { Find<QCheckBox>(d, "m_pChkFrameExtraction")->setChecked(false); },
         0,
         {"Save successful.It will take effect after reconnecting."}},
    };
    for (const ImageSaveCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Undoes what the previous case saved; the scale of 3 would otherwise still be there in
        // the third case.
        Config()->Default();
        VistrelSim::Reset();
        const auto dialog = Open(SystemOptionType::Image);
        // Attached after the dialog has opened and before the edit. Opening cannot add to the
        // count, but a signal sent by the edit itself would make it 2.
        QSignalSpy scale(m_pController, &CPublicClientController::SignalPlayWindowScaleType);
        c.edit(*dialog);
        ClickButton(*dialog, "m_pSaveBtn");
        // Must be an ASSERT, since the next line reads the first signal.
        ASSERT_EQ(scale.count(), 1);
        EXPECT_EQ(scale.at(0).at(0).toInt(), c.scale);
        EXPECT_EQ(static_cast<int>(Config()->GetDisplayScale()), c.scale);
        EXPECT_EQ(NoticeTexts(), c.notices);
        // Saved: leaving asks nothing.
        ClickRow(*dialog, 0);
        // The toolkit simulator is not reset in this loop, so 0 means that no case so far has
        // asked.
        EXPECT_EQ(Questions(), 0);
    }
}

// Saves twice from one dialog: first four settings that carry no note, then one that does.
TEST_F(PlayPagesTest, OnlyTheNotedPreviewSwitchesRaiseTheirNotes)
{
    const auto dialog = Open(SystemOptionType::PreviewAndPlayback);
    Find<QCheckBox>(*dialog, "m_pChkEnableWheelControlZoom")->setChecked(true);
    Find<QCheckBox>(*dialog, "m_pChkResumePreview")->setChecked(false);
    Find<QComboBox>(*dialog, "m_pCmbPictureFmt")->setCurrentIndex(1);
    Find<QComboBox>(*dialog, "m_pCmbDownloadFileMode")->setCurrentIndex(3);
    ClickButton(*dialog, "m_pSaveBtn");
    // Four changed settings still give one notice, without any note added.
    EXPECT_THAT(NoticeTexts(), ElementsAre("Save successful."));
    EXPECT_TRUE(Config()->IsEnableWheelControlZoom());
    EXPECT_FALSE(Config()->IsResumePreview());
    EXPECT_EQ(static_cast<int>(Config()->GetSnapshotPicType()), 1);
    EXPECT_EQ(static_cast<int>(Config()->GetDownloadFileMode()), 3);

    // Clears the first notice, so the list below holds just that of the second save.
    VistrelSim::Reset();
    Find<QCheckBox>(*dialog, "m_pChkDisconnectMultiStreams")->setChecked(true);
    // The first four edits are baseline by now, so the reconnect note comes from the multi-stream
    // switch alone.
    ClickButton(*dialog, "m_pSaveBtn");
    EXPECT_THAT(NoticeTexts(), ElementsAre("Save successful.It will take effect after reconnecting."));
    EXPECT_TRUE(Config()->IsEnableDisconnectMultiStreams());
}
} // namespace
} // namespace tessel::test
