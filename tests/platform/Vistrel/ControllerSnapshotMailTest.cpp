// What the playback display window asks of the facade for a snapshot sent by e-mail: the picture's index row,
// looked up in the order of the local file index, and the e-mail dialog, which never pretends to have sent.

#include <Vistrel/EmailManager.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/SendEmailDlg.h>

#include <PluginAPI/Local/ILocalFile.h>
#include <PluginAPI/Plugin/ILocalDataManager.h>

#include <Journal/Journal.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

#include <gmock/gmock.h>

namespace
{
using namespace tessel;

// A local file index holding one snapshot.
class COnePictureIndex : public ILocalFile
{
public:
    // This index stores nothing: adding returns 0, changing and removing do nothing, and the other
    // lookups return false. The one real answer comes from FindPictureFileByPath.
    unsigned int AddVideoFile(unsigned int, const std::string&, const std::string&, const std::string&, long, long,
                              long, unsigned int) override
    {
        return 0;
    }
    void ModifyVideoFile(unsigned int, const std::string&, const std::string&, const std::string&, long, long, long,
                         unsigned int, unsigned int) override
    {
    }
    void RemoveVideoFile(unsigned int) override {}
    void RemoveVideoFileByPath(const std::string&) override {}
    bool FindVideoFile(VideoFileStruct&, unsigned int) const override { return false; }
    bool FindVideoFileByPath(VideoFileStruct&, const std::string&) const override { return false; }
    bool FindVideoFilesByCameraID(std::vector<VideoFileStruct>&, unsigned int, long, long) const override
    {
        return false;
    }
    bool FindVideoFilesByGroupID(std::vector<VideoFileStruct>&, unsigned int, long, long) const override
    {
        return false;
    }
    unsigned int AddPictureFile(unsigned int, const std::string&, const std::string&, long, unsigned int) override
    {
        return 0;
    }
    void RemovePictureFile(unsigned int) override {}
    bool FindPictureFile(PictureFileStruct&, unsigned int) const override { return false; }
    // Compares the full path exactly. On a miss the output record is left untouched, which the
    // test relies on to see its own -1 again.
    bool FindPictureFileByPath(PictureFileStruct& out, const std::string& path) const override
    {
        if (path != m_picture.FilePath)
        {
            return false;
        }
        out = m_picture;
        return true;
    }
    bool FindPictureFilesByCameraID(std::vector<PictureFileStruct>&, unsigned int, long, long) const override
    {
        return false;
    }
    bool FindPictureFilesByGroupID(std::vector<PictureFileStruct>&, unsigned int, long, long) const override
    {
        return false;
    }

    // Public, so that a test can fill in the one record directly.
    PictureFileStruct m_picture;
};

// Gives the controller a file index and a null log, which is enough for lookups by path.
class COnePictureLocalData : public ILocalDataManager
{
public:
    ILocalFile* GetLocalFile() const override { return &m_index; }
    ILogcalLog* GetLocalLog() const override { return nullptr; }

    // Mutable because the const getter above has to hand out a non-const pointer to it.
    mutable COnePictureIndex m_index;
};

TEST(ControllerSnapshotMailTest, ThePictureRowGivesItsTimeAndAnUnindexedPictureKeepsMinusOne)
{
    COnePictureLocalData local;
    local.m_index.m_picture.FilePath = "/pics/Gate_1.jpg";
    local.m_index.m_picture.OccurTime = 1765966830;
    CPublicClientController controller;
    // The delegate is declared before the controller, so it outlives it even if the test leaves
    // early.
    controller.InitController(nullptr, &local, nullptr, nullptr);
    struct Case
    {
        const char* path;
        bool found;
        time_t time;
    };
    // The first path matches the record, and its time 1765966830 is copied out. The second matches
    // nothing, so the time preset in the loop must survive.
    for (const Case& c : {Case{"/pics/Gate_1.jpg", true, 1765966830}, Case{"/pics/other.jpg", false, -1}})
    {
        PictureFileStruct record;
        // Preset afresh for each case: a value left over from the case before would hide a lookup
        // that wrongly kept or changed it.
        record.OccurTime = -1;
        EXPECT_EQ(controller.FindPictureFileByPath(record, c.path), c.found) << c.path;
        EXPECT_EQ(record.OccurTime, c.time) << c.path;
    }
    controller.UninitController();

    // This controller was never given a local data manager, so the lookup must return false
    // without touching the record, even for a path that the other one found.
    CPublicClientController bare;
    PictureFileStruct record;
    record.OccurTime = -1;
    EXPECT_FALSE(bare.FindPictureFileByPath(record, "/pics/Gate_1.jpg"));
    EXPECT_EQ(record.OccurTime, -1);
}

TEST(ControllerSnapshotMailTest, TheMailDialogShowsItsInputsAndSaysWhenItCannotSend)
{
    OxelGUIToolkitSim::Reset();
    // The e-mail manager is a process-wide object, so the reader is set to null here instead of
    // relying on what an earlier test left; without settings, sending has to fail.
    OxelGUIToolkit::CUiSingleton<CEmailManager>::Instance()->SetSettingsReader(nullptr);
    Journal::Clear();
    CSendEmailDlg dialog(nullptr, {"/pics/Gate_1.jpg"}, "Email Snapshot",
                         "Camera Name: Gate\nCreate Time: 2026-12-17 10:20:30");
    EXPECT_EQ(dialog.findChild<QLineEdit*>()->text(), "Email Snapshot");
    EXPECT_EQ(dialog.findChild<QTextEdit*>()->toPlainText(), "Camera Name: Gate\nCreate Time: 2026-12-17 10:20:30");
    bool attachmentShown = false;
    // The dialog may have other labels too. One label with the bare file name, without its
    // directory, is enough.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
    {
        attachmentShown = attachmentShown || label->text() == "Gate_1.jpg";
    }
    EXPECT_TRUE(attachmentShown);
    // Send, then confirm the message that nothing went out.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    // Both answers are queued before exec, because exec does not return until the dialog has
    // ended: the first answers the dialog, the second the message it raises.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);

    EXPECT_EQ(dialog.exec(), 0) << "not sent: the dialog does not end as sent";

    const auto messages = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Message);
    // Asserted, not just expected, since the next line reads the first element.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "The e-mail cannot be sent. Check the e-mail settings.");
    // Shows that the message came from an attempt to send and not from opening the dialog.
    EXPECT_THAT(Journal::Names(), ::testing::Contains("CSendEmailDlg::Send"));
    // The simulator's state is shared, so it is cleared for the tests that follow.
    OxelGUIToolkitSim::Reset();
}
} // namespace
