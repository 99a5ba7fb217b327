// The window and tab restore: "ClientRestore.xml" written from the live frames and read back, the corrections
// of windows saved off their screens, and the moves of tabs between frames.
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/BaseDragFrame/AuxiliaryDragFrame.h"
#include "ui/MainWindow/BaseDragFrame/MainDragFrame.h"
#include "ui/MainWindow/ClientReaderProperty.h"
#include "ui/MainWindow/ClientWriterProperty.h"

#include "tests/support/AppFolderTest.h"
#include "tests/support/ScopeGuard.h"

#include <OxelGUIToolkit/GenericDS.h>
#include <OxelGUIToolkit/UiSingleton.h>

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Pairs = QVector<QPair<QString, QString>>;
using Screens = QVector<Tessel::CClientRestoreManager::Screen>;

// The tests share this one manager, so records left by one test would be seen by the next. That is
// why the fixture clears it at the end and why windows on a test's stack are taken out of it
// before they go.
Tessel::CClientRestoreManager* Restore()
{
    return OxelGUIToolkit::CUiSingleton<Tessel::CClientRestoreManager>::Instance();
}

QPair<QString, QString> Pid(const char* frameID, const char* pluginID = "")
{
    return qMakePair(QString(frameID), QString(pluginID));
}

// A full HD screen with a task bar, and a smaller one to its right.
Screens TwoScreens()
{
    // In each pair the whole screen comes first and the area without the task bar second. The
    // first screen ends at 1080 but its free area at 1040, so a Y of 1050 is on the screen yet
    // outside its free area. The second starts at X 1920, and its two areas are the same.
    return {{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
            {QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1024)}};
}

// A drag frame as far as the restore sees it: it registers itself and lets go of its record when deleted.
class CFakeFrame : public QWidget
{
public:
    // A frame without a parent is recorded as its own window, as an auxiliary frame is; with a
    // parent it is recorded under that window, as the main frame is. Clear() deletes the first
    // kind and leaves the second to its window.
    CFakeFrame(QWidget* parent, int& deletions) : QWidget(parent), m_deletions(deletions)
    {
        Restore()->RecordWnd(this, parent != nullptr ? parent : this);
    }
    // This also runs when Clear() deletes the frame, and when a window deletes its frame after the
    // records have been cleared. RemoveWnd() must therefore cope with being called from within
    // Clear() and with a frame it no longer holds.
    ~CFakeFrame() override
    {
        ++m_deletions;
        Restore()->RemoveWnd(this);
    }

private:
    // Refers to a counter on the test's stack, so the counter has to be declared before any window
    // or frame that may still be deleted at the end of the test.
    int& m_deletions;
};

class ClientRestoreManagerTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        // Fixes the screen layout so that the results don't depend on the machine's own screens.
        // It has to stand before a Load() or Save(), as the Y check and the saved screen numbers
        // are worked out from it.
        Tessel::CClientRestoreManager::SetScreens(TwoScreens());
    }
    void TearDown() override
    {
        // The test's local objects are already gone here. A window on the stack that can't remove
        // its own record must have been removed by the test itself.
        Restore()->Clear();
        Tessel::CClientRestoreManager::SetScreens({});
        CAppFolderTest::TearDown();
    }

    // Reads the file again, as the next run does.
    bool Reload(const std::string& content)
    {
        WriteFile("ClientRestore.xml", content);
        // Records of an earlier load or of live frames must go first, or they would mix with those
        // of this file. Clear() leaves the file on disk alone, so the content just written is what
        // Load() reads.
        Restore()->Clear();
        return Restore()->Load();
    }

    // The tabs of each frame, as the next run would read them.
    std::vector<Pairs> SavedPids() const
    {
        // The file is read with the plain XML class and not with Load(), so looking at the result
        // leaves the manager's records as they are. Each call overwrites "ClientRestore.xml" in
        // the test's folder.
        std::vector<Pairs> frames;
        if (!Restore()->Save())
        {
            // A failed save or read gives an empty list. It can't pass for a good result where at
            // least one frame is expected, even one without tabs.
            return frames;
        }
        OxelGUIToolkit::CGenericDS root;
        if (!root.LoadXML(QString::fromStdString(PathOf("ClientRestore.xml"))))
        {
            return frames;
        }
        for (int i = 0; i < root.GetChildrenCount(); ++i)
        {
            Pairs pids;
            const OxelGUIToolkit::CGenericDS views = root.GetChild(i);
            for (int j = 0; j < views.GetChildrenCount(); ++j)
            {
                pids.append(
                    qMakePair(views.GetChild(j).GetAttribute("FrameID"), views.GetChild(j).GetAttribute("PluginPID")));
            }
            frames.push_back(pids);
        }
        return frames;
    }

    std::vector<Tessel::CClientReaderProperty*> Readers() const
    {
        std::vector<Tessel::CClientReaderProperty*> readers;
        // The first index past the records gives null, which ends the walk. The pointers lead to
        // the manager's own records, so they are to be used before the next Clear() or Reload().
        for (int i = 0; Restore()->GetReaderProperty(i) != nullptr; ++i)
        {
            readers.push_back(Restore()->GetReaderProperty(i));
        }
        return readers;
    }
};

TEST_F(ClientRestoreManagerTest, SavedFramesComeBackWithTheirPlacesAndTabs)
{
    int deletions = 0;
    auto mainWindow = std::make_unique<QWidget>();
    // The place and size are set before the window is maximized. The file must hold these normal
    // values, 1100 by 800 at (40, 30), and keep the maximized state apart from them in
    // WindowFullScreen.
    mainWindow->move(40, 30);
    mainWindow->resize(1100, 800);
    mainWindow->setWindowState(Qt::WindowMaximized);
    auto* mainFrame = new CFakeFrame(mainWindow.get(), deletions);
    // Clear() deletes this frame in the middle of the test. The QPointer turns null then, so the
    // guard below deletes the frame after an early exit and does nothing after a full run.
    QPointer<CFakeFrame> auxiliary = new CFakeFrame(nullptr, deletions);
    auxiliary->move(2000, 100);
    auxiliary->resize(1024, 768);
    CScopeGuard release([&auxiliary] { delete auxiliary.data(); });

    Restore()->InsertValue(mainFrame, 0, "ControlPanel", "");
    Restore()->InsertValue(mainFrame, 1, "ResourceManagement", "");
    Restore()->InsertValue(mainFrame, 2, "Attendance", "AttendancePlugin");
    Restore()->SetCurrentValue(mainFrame, "ResourceManagement", "");
    Restore()->InsertValue(auxiliary, 0, "LocalLog", "");
    // Inserting at 0 again moves "LocalLog" from place 0 to 1. This gives the CurrentIndex of 1
    // expected for the second frame, and the order in which its tabs are read back.
    Restore()->InsertValue(auxiliary, 0, "EventManagement", "");
    Restore()->SetCurrentValue(auxiliary, "LocalLog", "");
    EXPECT_TRUE(Restore()->Save());

    // The attributes stand in the order the file has always had them.
    const std::string text = ReadFile("ClientRestore.xml");
    EXPECT_THAT(text, HasSubstr("<ClientRestoreConfig>"));
    EXPECT_THAT(text, HasSubstr("<Views Screen=\"0\" CurrentIndex=\"1\" WindowFullScreen=\"1\" X=\"40\" Y=\"30\" "
                                "Width=\"1100\" Height=\"800\">"));
    EXPECT_THAT(text, HasSubstr("<Views Screen=\"1\" CurrentIndex=\"1\" WindowFullScreen=\"0\" X=\"2000\" Y=\"100\" "
                                "Width=\"1024\" Height=\"768\">"));
    EXPECT_THAT(text, HasSubstr("<View FrameID=\"ControlPanel\" PluginPID=\"\"/>"));
    EXPECT_THAT(text, HasSubstr("<View FrameID=\"Attendance\" PluginPID=\"AttendancePlugin\"/>"));

    // A save leaves what this run restored alone.
    EXPECT_EQ(Restore()->GetReaderProperty(0), nullptr);
    Restore()->Clear();
    EXPECT_EQ(auxiliary, nullptr) << "the open auxiliary frame goes with its record";
    EXPECT_EQ(deletions, 1);
    EXPECT_TRUE(Restore()->Load());
    EXPECT_TRUE(Restore()->IsLoadSuccess());
    const auto readers = Readers();
    ASSERT_EQ(readers.size(), 2U);
    const Tessel::CClientReaderProperty& main = *readers[0];
    EXPECT_EQ(main.iScreenNumber, 0);
    EXPECT_EQ(main.iXPos, 40);
    EXPECT_EQ(main.iYPos, 30);
    EXPECT_EQ(main.iWidth, 1100);
    EXPECT_EQ(main.iHeight, 800);
    EXPECT_TRUE(main.bWindowFullScreen);
    EXPECT_EQ(main.uiCurrentIndex, 1U);
    EXPECT_EQ(main.vecPIDs,
              Pairs({Pid("ControlPanel"), Pid("ResourceManagement"), Pid("Attendance", "AttendancePlugin")}));
    const Tessel::CClientReaderProperty& second = *readers[1];
    EXPECT_EQ(second.iScreenNumber, 1);
    EXPECT_EQ(second.iXPos, 2000);
    EXPECT_EQ(second.iYPos, 100);
    EXPECT_FALSE(second.bWindowFullScreen);
    EXPECT_EQ(second.uiCurrentIndex, 1U);
    EXPECT_EQ(second.vecPIDs, Pairs({Pid("EventManagement"), Pid("LocalLog")}));
    // A tab is found by both its IDs together and in exact letter case: "Attendance" was saved
    // with a plug-in ID, so asking for it with an empty one finds nothing.
    EXPECT_TRUE(Restore()->IsHasValue("LocalLog", ""));
    EXPECT_FALSE(Restore()->IsHasValue("Attendance", ""));
    EXPECT_FALSE(Restore()->IsHasValue("localLog", ""));

    // The main frame belongs to its window, which the records never delete.
    mainWindow.reset();
    // Deleting the window deletes its child frame, the second deletion after that of the auxiliary
    // frame. The frame's record went with Clear() before, so its destructor asks for the removal
    // of a record that is no longer there.
    EXPECT_EQ(deletions, 2);
    EXPECT_EQ(Restore()->GetWndByIndex(0), nullptr);
}

TEST_F(ClientRestoreManagerTest, SaveWithoutFramesWritesTheRootAlone)
{
    EXPECT_TRUE(Restore()->Save());
    const std::string text = ReadFile("ClientRestore.xml");
    EXPECT_THAT(text, HasSubstr("<ClientRestoreConfig/>"));
    EXPECT_THAT(text, ::testing::Not(HasSubstr("Views")));
    // A root without frames is a good save but not a successful load, so a caller can't tell from
    // the result of Load() alone whether the file was broken or just empty.
    EXPECT_FALSE(Reload(text));
    EXPECT_TRUE(Readers().empty());
}

// One content of the root and the record expected from it. The values follow the order loaded,
// screen, x, y, width, height, full screen, current index, tabs.
struct ReadCase
{
    const char* name;
    std::string views; // the root's content
    bool loaded;
    int screen;
    int x;
    int y;
    int width;
    int height;
    bool fullScreen;
    unsigned int currentIndex;
    Pairs pids;
};

TEST_F(ClientRestoreManagerTest, AttributesReadWithTheirDefaultsAndTheYCheck)
{
    // A missing attribute and an unreadable one differ: without Screen the number is -1, with
    // "one" it is 0; without WindowFullScreen the flag is true, with "yes" it is false. Y is
    // checked against the whole screen's height: on screen 0 a Y of 1079 stays and 1080 becomes 0.
    // Screen 5 doesn't exist, so its Y of 1050 becomes 0 too, while the number 5 is kept. X isn't
    // checked here, so 3000 stays.
    const std::vector<ReadCase> cases = {
        {"nothing but a tab", "<Views><View FrameID=\"A\"/></Views>", true, -1, -1, -1, 0, 0, true, 0, {Pid("A")}},
        {"every attribute",
         "<Views Screen=\"0\" CurrentIndex=\"2\" WindowFullScreen=\"0\" X=\"10\" Y=\"20\" Width=\"1024\" "
         "Height=\"768\"><View FrameID=\"A\" PluginPID=\"P\"/><View FrameID=\"A\" PluginPID=\"P\"/></Views>",
         true,
         0,
         10,
         20,
         1024,
         768,
         false,
         2,
         {Pid("A", "P"), Pid("A", "P")}},
        {"below the full HD screen",
         "<Views Screen=\"0\" X=\"3000\" Y=\"2000\"><View FrameID=\"A\"/></Views>",
         true,
         0,
         3000,
         0,
         0,
         0,
         true,
         0,
         {Pid("A")}},
        {"last line of the screen",
         "<Views Screen=\"0\" Y=\"1079\"><View FrameID=\"A\"/></Views>",
         true,
         0,
         -1,
         1079,
         0,
         0,
         true,
         0,
         {Pid("A")}},
        {"just below the screen",
         "<Views Screen=\"0\" Y=\"1080\"><View FrameID=\"A\"/></Views>",
         true,
         0,
         -1,
         0,
         0,
         0,
         true,
         0,
         {Pid("A")}},
        {"a screen number past the last",
         "<Views Screen=\"5\" Y=\"1050\"><View FrameID=\"A\"/></Views>",
         true,
         5,
         -1,
         0,
         0,
         0,
         true,
         0,
         {Pid("A")}},
        {"the primary screen",
         "<Views Screen=\"-1\" Y=\"1050\"><View FrameID=\"A\"/></Views>",
         true,
         -1,
         -1,
         1050,
         0,
         0,
         true,
         0,
         {Pid("A")}},
        {"texts that are no numbers",
         "<Views Screen=\"one\" WindowFullScreen=\"yes\" X=\"1e3\" Width=\"wide\"><View FrameID=\"A\"/></Views>",
         true,
         0,
         0,
         -1,
         0,
         0,
         false,
         0,
         {Pid("A")}},
        {"any child is a tab",
         "<Views><Tab FrameID=\"A\"/><View PluginPID=\"P\" FrameID=\"B\"/></Views>",
         true,
         -1,
         -1,
         -1,
         0,
         0,
         true,
         0,
         {Pid("A"), Pid("B", "P")}},
        {"no tab", "<Views Screen=\"0\" X=\"1\"/>", false, 0, 1, -1, 0, 0, true, 0, {}},
    };
    for (const ReadCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The "Other" element in front shows that children of the root with another name are
        // passed over and don't take up an index.
        EXPECT_EQ(Reload("<?xml version=\"1.0\"?><ClientRestoreConfig><Other/>" + c.views + "</ClientRestoreConfig>"),
                  c.loaded);
        EXPECT_EQ(Restore()->IsLoadSuccess(), c.loaded);
        const auto readers = Readers();
        // A record is expected even from the case without a tab, whose load fails. The assertion
        // ends the test before readers[0] could reach into an empty list.
        ASSERT_EQ(readers.size(), 1U);
        const Tessel::CClientReaderProperty& r = *readers[0];
        EXPECT_EQ(r.iScreenNumber, c.screen);
        EXPECT_EQ(r.iXPos, c.x);
        EXPECT_EQ(r.iYPos, c.y);
        EXPECT_EQ(r.iWidth, c.width);
        EXPECT_EQ(r.iHeight, c.height);
        EXPECT_EQ(r.bWindowFullScreen, c.fullScreen);
        EXPECT_EQ(r.uiCurrentIndex, c.currentIndex);
        EXPECT_EQ(r.vecPIDs, c.pids);
    }
}

TEST_F(ClientRestoreManagerTest, FilesThatGiveNoRecords)
{
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"not XML", "<ClientRestoreConfig><Views>"},
        {"no Views", "<ClientRestoreConfig><View FrameID=\"A\"/></ClientRestoreConfig>"},
        {"root in other letter case",
         "<clientRestoreConfig><Views><View FrameID=\"A\"/></Views></clientRestoreConfig>"},
        {"another root", "<Config><Views><View FrameID=\"A\"/></Views></Config>"},
    };
    for (const auto& [name, content] : cases)
    {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Reload(content));
        EXPECT_FALSE(Restore()->IsLoadSuccess());
        EXPECT_TRUE(Readers().empty());
    }
    Restore()->Clear();
    EXPECT_FALSE(Restore()->Load()) << "no file at all";
    EXPECT_TRUE(Readers().empty());
}

// A pass over the frames walks the children once: a quadratic walk of this file would outlast the test's
// time-out by far, a linear one takes seconds.
TEST_F(ClientRestoreManagerTest, AHugeFileLoadsInLinearTime)
{
    const int frames = 50000;
    std::string content = "<ClientRestoreConfig>";
    for (int i = 0; i < frames; ++i)
    {
        content += "<Views Screen=\"0\"><View FrameID=\"F\"/></Views>";
    }
    content += "</ClientRestoreConfig>";
    EXPECT_TRUE(Reload(content));
    // The last index holds a record and the one after it doesn't, which proves the count of 50000
    // with two lookups instead of a walk over all records.
    EXPECT_NE(Restore()->GetReaderProperty(frames - 1), nullptr);
    EXPECT_EQ(Restore()->GetReaderProperty(frames), nullptr);
}

TEST_F(ClientRestoreManagerTest, ATabWithoutFrameIDStopsTheLoad)
{
    // The empty FrameID in the second frame ends the reading of the whole file, not just of that
    // tab or frame. "A" and "B" were read before it and stay; "C" in the same frame and "D" in the
    // next are not reached.
    EXPECT_FALSE(Reload("<ClientRestoreConfig>"
                        "<Views Screen=\"1\"><View FrameID=\"A\"/></Views>"
                        "<Views><View FrameID=\"B\"/><View FrameID=\"\" PluginPID=\"P\"/><View FrameID=\"C\"/></Views>"
                        "<Views><View FrameID=\"D\"/></Views>"
                        "</ClientRestoreConfig>"));
    EXPECT_FALSE(Restore()->IsLoadSuccess());
    // What was read stays: the splash screen still takes the first screen.
    const auto readers = Readers();
    ASSERT_EQ(readers.size(), 2U);
    EXPECT_EQ(readers[0]->iScreenNumber, 1);
    EXPECT_EQ(readers[0]->vecPIDs, Pairs({Pid("A")}));
    EXPECT_EQ(readers[1]->vecPIDs, Pairs({Pid("B")}));
    EXPECT_FALSE(Restore()->IsHasValue("D", ""));
}

// A saved place and where the window is expected once the manager has corrected it. The size isn't
// listed apart, as it must come back unchanged.
struct PlaceCase
{
    const char* name;
    int screen;
    QRect saved;
    int expectedScreen;
    QPoint expectedPosition;
};

TEST_F(ClientRestoreManagerTest, AWindowWhollyOffItsScreenComesBackAtTheOrigin)
{
    // A window keeps its place if any part of it lies in the free area of its screen. At (1800,
    // 1000) a corner of 120 by 40 pixels still does, so it stays. At Y 1040 the window starts
    // right where the free area ends, so it goes to (0, 0) on screen 0, although the Y check of
    // the load lets 1040 pass. A window without a size overlaps nothing and goes there too.
    const std::vector<PlaceCase> cases = {
        {"on its screen", 0, QRect(100, 100, 800, 600), 0, QPoint(100, 100)},
        {"partly off", 0, QRect(1800, 1000, 800, 600), 0, QPoint(1800, 1000)},
        {"right of its screen", 0, QRect(3000, 100, 800, 600), 0, QPoint(0, 0)},
        {"in the task bar", 0, QRect(100, 1040, 800, 600), 0, QPoint(0, 0)},
        {"on the second screen", 1, QRect(2000, 100, 800, 600), 1, QPoint(2000, 100)},
        {"on the first screen, saved for the second", 1, QRect(100, 100, 800, 600), 0, QPoint(0, 0)},
        {"on a screen that is gone", 7, QRect(100, 100, 800, 600), 0, QPoint(0, 0)},
        {"on the primary screen", -1, QRect(100, 100, 800, 600), -1, QPoint(100, 100)},
        {"without a size", 0, QRect(100, 100, 0, 0), 0, QPoint(0, 0)},
    };
    for (const PlaceCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const QString views = QString("<Views Screen=\"%1\" X=\"%2\" Y=\"%3\" Width=\"%4\" Height=\"%5\">")
                                  .arg(c.screen)
                                  .arg(c.saved.x())
                                  .arg(c.saved.y())
                                  .arg(c.saved.width())
                                  .arg(c.saved.height());
        ASSERT_TRUE(Reload("<ClientRestoreConfig>" + views.toStdString() +
                           "<View FrameID=\"A\"/></Views></ClientRestoreConfig>"));
        // This call makes the correction, not the load. Code that takes the record by
        // GetReaderProperty() beforehand sees the place as it was saved, apart from the load's Y
        // check.
        Tessel::CClientReaderProperty* reader = Restore()->GetAvailableReaderProperty(0);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->iScreenNumber, c.expectedScreen);
        EXPECT_EQ(QPoint(reader->iXPos, reader->iYPos), c.expectedPosition);
        EXPECT_EQ(QSize(reader->iWidth, reader->iHeight), c.saved.size()) << "the size is kept";
        // The correction is made in the record itself.
        EXPECT_EQ(Restore()->GetReaderProperty(0)->iXPos, c.expectedPosition.x());
    }
    // With one record, these are the nearest indexes outside the range on either side; both give
    // null.
    for (int index : {-1, 1})
    {
        EXPECT_EQ(Restore()->GetAvailableReaderProperty(index), nullptr) << index;
    }
}

TEST_F(ClientRestoreManagerTest, InsertingAModuleTakesItFromTheFramesBeforeTheTarget)
{
    QWidget first;
    QWidget second;
    QWidget third;
    QWidget unknown;
    for (QWidget* window : {&first, &second, &third})
    {
        // The first frame is recorded under the window "unknown", which is thereby known as a
        // parent but not as a frame. The last step relies on this when it names that window as its
        // target.
        Restore()->RecordWnd(window, window == &first ? &unknown : window);
    }
    // The windows live on the stack and, being plain widgets, don't remove their own records. The
    // guard is declared after them, so it runs while they still exist, also when an assertion ends
    // the test early.
    CScopeGuard release(
        [&]
        {
            for (QWidget* window : {&first, &second, &third})
            {
                Restore()->RemoveWnd(window);
            }
        });
    Restore()->InsertValue(&first, 0, "A", "");
    Restore()->InsertValue(&first, 1, "B", "");
    Restore()->InsertValue(&second, 0, "C", "");
    Restore()->InsertValue(&third, 0, "D", "");

    struct Step
    {
        const char* name;
        QWidget* window;
        int index;
        const char* frameID;
        Pairs first;
        Pairs second;
        Pairs third;
    };
    // The steps build on each other, each starting from the tabs the one before left. An index out
    // of range is brought to the nearest end: -3 puts "A" in front of "C", 99 puts "B" behind it.
    // The search for the old place runs in the order of recording and stops at the target, so "D"
    // put into the first frame stays in the third as well. With a target that is no frame, the
    // search passes all three: "A" is taken from the second and put nowhere.
    const std::vector<Step> steps = {
        {"before the front", &second, -3, "A", {Pid("B")}, {Pid("A"), Pid("C")}, {Pid("D")}},
        {"past the end", &second, 99, "B", {}, {Pid("A"), Pid("C"), Pid("B")}, {Pid("D")}},
        {"within its own frame", &second, 0, "B", {}, {Pid("B"), Pid("A"), Pid("C")}, {Pid("D")}},
        {"frames after the target keep theirs", &first, 0, "D", {Pid("D")}, {Pid("B"), Pid("A"), Pid("C")}, {Pid("D")}},
        {"no such frame", &unknown, 0, "A", {Pid("D")}, {Pid("B"), Pid("C")}, {Pid("D")}},
    };
    for (const Step& s : steps)
    {
        SCOPED_TRACE(s.name);
        Restore()->InsertValue(s.window, s.index, s.frameID, "");
        EXPECT_EQ(SavedPids(), std::vector<Pairs>({s.first, s.second, s.third}));
    }
    EXPECT_EQ(Restore()->GetWndByValue("C", ""), &second);
    // "D" is now in two frames, and the one recorded first is found. The result is the frame
    // itself, not the window it was recorded under.
    EXPECT_EQ(Restore()->FindValue("D", ""), &first);
    EXPECT_EQ(Restore()->GetWndByValue("A", ""), nullptr);
}

TEST_F(ClientRestoreManagerTest, TabsMovedClosedAndSelectedWithinAFrame)
{
    QWidget window;
    Restore()->RecordWnd(&window, &window);
    CScopeGuard release([&window] { Restore()->RemoveWnd(&window); });
    for (const char* frameID : {"A", "B", "C"})
    {
        Restore()->InsertValue(&window, 99, frameID, "");
    }
    QWidget stranger;
    EXPECT_EQ(Restore()->GetCurrentValue(&stranger), -1);
    EXPECT_EQ(Restore()->GetWndByIndex(-1), nullptr);
    EXPECT_EQ(Restore()->GetWndByIndex(1), nullptr);
    EXPECT_EQ(Restore()->GetWndByIndex(0), &window);

    // The valid places here are 0 to 2. Unlike an insertion, a move with either index out of range
    // is not brought to the nearest end but leaves the tabs as they are.
    for (const auto& [from, to] : std::vector<std::pair<int, int>>{{3, 0}, {-1, 0}, {0, 3}, {0, -1}})
    {
        Restore()->MoveValue(&window, from, to);
        EXPECT_EQ(SavedPids(), std::vector<Pairs>({{Pid("A"), Pid("B"), Pid("C")}})) << from << " to " << to;
    }
    // The tab is taken out and put in at its new place, not swapped: "C" goes to the front and "A"
    // and "B" each move one place back.
    Restore()->MoveValue(&window, 2, 0);
    EXPECT_EQ(SavedPids(), std::vector<Pairs>({{Pid("C"), Pid("A"), Pid("B")}}));

    Restore()->SetCurrentValue(&window, "B", "");
    EXPECT_EQ(Restore()->GetCurrentValue(&window), 2);
    Restore()->SetCurrentValue(&window, "B", "P");
    EXPECT_EQ(Restore()->GetCurrentValue(&window), 2) << "a pair not held leaves the index";
    // With "A" gone, "B" stands at 1, but the current index is still 2, one past the last of the
    // two tabs. Code that removes a tab has to select one again before it uses the index. Removing
    // "X", which isn't held, changes nothing.
    Restore()->RemoveValue(&window, "A", "");
    Restore()->RemoveValue(&window, "X", "");
    EXPECT_EQ(SavedPids(), std::vector<Pairs>({{Pid("C"), Pid("B")}}));
    EXPECT_EQ(Restore()->GetCurrentValue(&window), 2) << "not adjusted to the removal";

    // The list starts with a window that isn't recorded, to show that the call replaces the
    // content of the list and doesn't add to it.
    QVector<QWidget*> parents{&stranger};
    Restore()->GetAllParentWnds(parents);
    EXPECT_EQ(parents, QVector<QWidget*>({&window}));
}

TEST_F(ClientRestoreManagerTest, AClosingFrameIsDeletedOnce)
{
    int deletions = 0;
    QWidget mainWindow;
    auto* mainFrame = new CFakeFrame(&mainWindow, deletions);
    auto* closed = new CFakeFrame(nullptr, deletions);
    QPointer<CFakeFrame> open = new CFakeFrame(nullptr, deletions);
    CScopeGuard release([&open] { delete open.data(); });
    // A plain widget doesn't remove its record when it is deleted. The record is thus still there
    // when Clear() runs, which must notice that the window is gone and not delete it a second
    // time.
    QWidget* deletedElsewhere = new QWidget();
    Restore()->RecordWnd(deletedElsewhere, deletedElsewhere);
    QVector<QWidget*> parents;
    Restore()->GetAllParentWnds(parents);
    EXPECT_EQ(parents, QVector<QWidget*>({&mainWindow, closed, open.data(), deletedElsewhere}));

    delete closed;
    EXPECT_EQ(deletions, 1);
    // The record of the closed frame is gone and those after it have moved up, so an index into
    // the records holds only until a frame closes.
    EXPECT_EQ(Restore()->GetWndByIndex(1), open.data());
    delete deletedElsewhere;

    Restore()->Clear();
    EXPECT_EQ(open, nullptr);
    // One deletion is the frame closed by hand, the other the open one deleted by Clear(). The
    // main frame isn't counted yet, as it goes with its window at the end of the test.
    EXPECT_EQ(deletions, 2);
    EXPECT_EQ(mainFrame->parent(), &mainWindow) << "a frame inside a window stays";
    EXPECT_EQ(Restore()->GetWndByIndex(0), nullptr);
}
TEST_F(ClientRestoreManagerTest, RealFramesLeaveTheirRecordsAndOnlyOpenAuxiliaryFramesGoWithTheRecords)
{
    QWidget mainWindow;
    // The real frames record themselves when constructed, the main frame under its window and an
    // auxiliary frame as its own, so the test makes no call to RecordWnd().
    QPointer<Tessel::CMainDragFrame> mainFrame = new Tessel::CMainDragFrame(&mainWindow);
    auto* closed = new Tessel::CAuxiliaryDragFrame();
    QPointer<Tessel::CAuxiliaryDragFrame> open = new Tessel::CAuxiliaryDragFrame();
    CScopeGuard release([&open] { delete open.data(); });
    QVector<QWidget*> parents;
    Restore()->GetAllParentWnds(parents);
    EXPECT_EQ(parents, QVector<QWidget*>({&mainWindow, closed, open.data()}));

    delete closed;
    Restore()->GetAllParentWnds(parents);
    EXPECT_EQ(parents, QVector<QWidget*>({&mainWindow, open.data()}));

    Restore()->Clear();
    EXPECT_EQ(open, nullptr);
    // Clear() has dropped the record of the main frame but not the frame, which still belongs to
    // the window on the stack and is deleted with it.
    EXPECT_NE(mainFrame, nullptr);
    EXPECT_EQ(Restore()->GetWndByIndex(0), nullptr);
}
} // namespace
} // namespace tessel::test
