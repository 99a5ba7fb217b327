// The File page: its three folders, the space checks of the status monitor before a video or picture folder is
// stored, the operator's answer when one is short of space, and what the monitor is told to watch.
#include "tests/ui/SystemOption/SystemOptionTest.h"

#include "logical/System/SystemConfig.h"
#include "ui/SystemOption/BaseSysOpt.h"
#include "ui/SystemOption/SysOptFileSettings.h"
#include "ui_SystemOptionWidget.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PathComboBox.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/SystemStatusMonitor.h>

#include "tests/support/ScopeGuard.h"

#include <QtCore/QDir>

#include <gmock/gmock.h>

#include <optional>

namespace tessel::test
{
namespace
{
using OxelGUIToolkitSim::Answer;
using Tessel::CBaseSysOpt;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The page over a form of its own, beside an open dialog that gives the rights, with a status monitor whose
// folders under "roomy/" have room and all others none.
class FilePageTest : public CSystemOptionTest
{
protected:
    void SetUp() override
    {
        CSystemOptionTest::SetUp();
        m_dialog = Open();
        SetUpSystemOptionForm(m_form, &m_host);
        for (const char* folder : {"roomy/video", "roomy/pictures", "short/video", "short/pictures", "watched"})
        {
            ASSERT_TRUE(QDir().mkpath(Folder(folder)));
        }
        m_monitor = OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Instance();
        m_monitor->SetRecordPath(Folder("watched").toStdString());
        m_monitor->SetSnapshotPath(Folder("watched").toStdString());
        const QString roomy = Folder("roomy");
        m_monitor->SetFreeSpaceReader(
            [this, roomy](const QString& folder)
            {
                m_asked << folder;
                return folder.startsWith(roomy) ? (qint64{1} << 40) : qint64{0};
            });
    }
    void TearDown() override
    {
        delete m_monitor;
        m_dialog.reset();
        CSystemOptionTest::TearDown();
    }
    QString Folder(const char* relative) const { return QString::fromStdString(PathOf(relative)); }
    // The folder the monitor watches for recordings or pictures, as its space check reads it.
    QString Watched(bool video)
    {
        const QStringList before = m_asked;
        video ? m_monitor->IsRecordSapceEnough() : m_monitor->IsSnapshotSpaceEnough();
        const QString folder = m_asked.value(before.size());
        m_asked = before;
        return folder;
    }

    std::unique_ptr<CSystemOptionWidget> m_dialog;
    QWidget m_host;
    Ui::CSysOptWidget m_form;
    CSystemStatusMonitor* m_monitor = nullptr;
    QStringList m_asked;
};

TEST_F(FilePageTest, AFreshInstallationShowsTheDefaultFoldersEachAsTheBoxsOnlyItemWithAFolderChooser)
{
    Tessel::CSysOptFileSettings page(m_form, m_dialog.get(), 0);
    ASSERT_TRUE(page.Load());
    EXPECT_TRUE(page.IsLoaded());
    const std::pair<OxelGUIToolkit::CPathComboBox*, const char*> boxes[] = {
        {m_form.m_pCmbVideoSavePath, "File/video/"},
        {m_form.m_pCmbPicSavePath, "File/capture/"},
        {m_form.m_pCmbConfigFileSavePath, "File/config/"},
    };
    for (const auto& box : boxes)
    {
        SCOPED_TRACE(box.second);
        EXPECT_EQ(box.first->count(), 1);
        EXPECT_EQ(box.first->currentText(), Folder(box.second));
        EXPECT_EQ(box.first->GetFileMode(), QFileDialog::Directory);
    }
    EXPECT_FALSE(page.IsChanged());
    EXPECT_TRUE(page.CheckInputValid());
    m_form.m_pCmbConfigFileSavePath->SetPath(Folder("conf"));
    EXPECT_TRUE(page.IsChanged());
    // A second load shows the stored folders again, still one item each.
    ASSERT_TRUE(page.Load());
    EXPECT_EQ(m_form.m_pCmbConfigFileSavePath->count(), 1);
    EXPECT_FALSE(page.IsChanged());
}

struct SaveCase
{
    const char* name;
    const char* video;   // the chosen folder, or null for the stored one
    const char* picture; // likewise
    std::optional<Answer> answer;
    // What the question says, when one is asked.
    const char* question;
    int result;
    bool restart;
    const char* storedVideo;   // null: the default folder stays
    const char* storedPicture; // likewise
    const char* watchedVideo;  // what the monitor watches afterwards
    const char* watchedPicture;
};

TEST_F(FilePageTest, ANewFolderIsStoredAndWatchedWhenItHasRoomOrTheOperatorKeepsIt)
{
    const SaveCase cases[] = {
        {"nothing changed", nullptr, nullptr, std::nullopt, nullptr, 1, false, nullptr, nullptr, "watched", "watched"},
        {"a video folder with room", "roomy/video", nullptr, std::nullopt, nullptr, 1, true, "roomy/video", nullptr,
         "roomy/video", "watched"},
        {"a picture folder with room", nullptr, "roomy/pictures", std::nullopt, nullptr, 1, false, nullptr,
         "roomy/pictures", "watched", "roomy/pictures"},
        {"a short video folder kept", "short/video", nullptr, Answer::Confirm,
         "Video files directory space is not enough. Do you still want to save the path(s)?", 1, true, "short/video",
         nullptr, "short/video", "watched"},
        {"a short video folder declined", "short/video", nullptr, Answer::Cancel,
         "Video files directory space is not enough. Do you still want to save the path(s)?", 0, false, nullptr,
         nullptr, "watched", "watched"},
        {"a short picture folder kept", nullptr, "short/pictures", Answer::Confirm,
         "Picture files directory space is not enough. Do you still want to save the path(s)?", 1, false, nullptr,
         "short/pictures", "watched", "short/pictures"},
        {"video with room, a short picture folder declined", "roomy/video", "short/pictures", Answer::Cancel,
         "Picture files directory space is not enough. Do you still want to save the path(s)?", 0, false, "roomy/video",
         nullptr, "roomy/video", "watched"},
        {"both short, kept", "short/video", "short/pictures", Answer::Confirm,
         "Video files directory space is not enough. Picture files directory space is not enough. Do you still want "
         "to save the path(s)?",
         1, true, "short/video", "short/pictures", "short/video", "short/pictures"},
    };
    const std::string videoDefault = Config()->GetVideoSavedPath();
    const std::string pictureDefault = Config()->GetCaptureSavedPath();
    for (const SaveCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Config()->Default();
        m_monitor->SetRecordPath(Folder("watched").toStdString());
        m_monitor->SetSnapshotPath(Folder("watched").toStdString());
        OxelGUIToolkitSim::Reset();
        Tessel::CSysOptFileSettings page(m_form, m_dialog.get(), 0);
        ASSERT_TRUE(page.Load());
        if (c.video != nullptr)
        {
            m_form.m_pCmbVideoSavePath->SetPath(Folder(c.video));
        }
        if (c.picture != nullptr)
        {
            m_form.m_pCmbPicSavePath->SetPath(Folder(c.picture));
        }
        // The configuration folder is stored on every path, without a check.
        m_form.m_pCmbConfigFileSavePath->SetPath(Folder("conf"));
        if (c.answer)
        {
            OxelGUIToolkitSim::PushAnswer(*c.answer);
        }
        m_asked.clear();
        CBaseSysOpt::SavedResult result;
        EXPECT_TRUE(page.Save(result));

        const auto questions = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question);
        if (c.question == nullptr)
        {
            EXPECT_THAT(questions, IsEmpty());
        }
        else
        {
            ASSERT_EQ(questions.size(), 1u);
            EXPECT_EQ(questions[0].title, "Information");
            EXPECT_EQ(questions[0].text, c.question);
        }
        EXPECT_EQ(result.nResult, c.result);
        EXPECT_EQ(result.bRestart, c.restart);
        // Only a changed folder is checked, each once.
        EXPECT_EQ(m_asked.size(), (c.video != nullptr ? 1 : 0) + (c.picture != nullptr ? 1 : 0));
        EXPECT_EQ(Config()->GetVideoSavedPath(), c.storedVideo != nullptr ? PathOf(c.storedVideo) : videoDefault);
        EXPECT_EQ(Config()->GetCaptureSavedPath(),
                  c.storedPicture != nullptr ? PathOf(c.storedPicture) : pictureDefault);
        EXPECT_EQ(Config()->GetProfileSavedPath(), PathOf("conf"));
        EXPECT_EQ(Watched(true), Folder(c.watchedVideo));
        EXPECT_EQ(Watched(false), Folder(c.watchedPicture));
        // A declined folder's box shows the stored folder again; a kept one shows what was chosen.
        EXPECT_EQ(m_form.m_pCmbVideoSavePath->currentText(), QString::fromStdString(Config()->GetVideoSavedPath()));
        EXPECT_EQ(m_form.m_pCmbPicSavePath->currentText(), QString::fromStdString(Config()->GetCaptureSavedPath()));
        EXPECT_FALSE(page.IsChanged());
        // What the page stored is in the table, not only in the record.
        const auto stored = StoredRows("SELECT COUNT(*) FROM System");
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0][0], "1");
    }
    Config()->Default();
}

TEST_F(FilePageTest, AFolderTheRecordRefusesFailsTheSaveAndIsNotWatched)
{
    Tessel::CSysOptFileSettings page(m_form, m_dialog.get(), 0);
    ASSERT_TRUE(page.Load());
    // Room enough, but longer than the record keeps.
    const QString tooLong = Folder("roomy/video") + "/" + QString(260, 'a');
    m_form.m_pCmbVideoSavePath->SetPath(tooLong);
    m_form.m_pCmbPicSavePath->SetPath(Folder("roomy/pictures"));
    CBaseSysOpt::SavedResult result;
    EXPECT_TRUE(page.Save(result));
    EXPECT_EQ(result.nResult, -1);
    EXPECT_FALSE(result.bRestart);
    EXPECT_EQ(Config()->GetVideoSavedPath(), PathOf("File/video/"));
    EXPECT_EQ(Watched(true), Folder("watched"));
    // The folder that fits is still stored and watched.
    EXPECT_EQ(Config()->GetCaptureSavedPath(), PathOf("roomy/pictures"));
    EXPECT_EQ(Watched(false), Folder("roomy/pictures"));
    EXPECT_EQ(m_form.m_pCmbVideoSavePath->currentText(), tooLong);
    EXPECT_TRUE(page.IsChanged());
}

TEST_F(FilePageTest, WithoutTheLocalParameterRightThePanelIsDisabled)
{
    m_users.Refuse(401);
    const auto dialog = Open(SystemOptionType::File);
    EXPECT_FALSE(Find<QWidget>(*dialog, "pageFile")->isEnabled());
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pCmbVideoSavePath")->currentText(), Folder("File/video/"));
}
} // namespace
} // namespace tessel::test
