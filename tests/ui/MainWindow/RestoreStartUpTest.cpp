// The main window's start-up from a restore file whose modules partly vanished since it was written.
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/MainWindow.h"
#include "ui/OxelApplication/InitGuiObject.h"

#include "tests/support/AppFolderTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/GenericDS.h>
#include <OxelGUIToolkit/UiSingleton.h>

#include <QtWidgets/QApplication>

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
// The one shared instance; the frames it holds stay until Clear() is called, which is why the test
// below does so itself.
Tessel::CClientRestoreManager* Restore()
{
    return OxelGUIToolkit::CUiSingleton<Tessel::CClientRestoreManager>::Instance();
}

class RestoreStartUpTest : public CAppFolderTest
{
protected:
    // Frame IDs of each frame's tabs, as the next run would read them.
    std::vector<std::vector<std::string>> SavedTabs() const
    {
        // Saves the present state and parses the file just written, so the result shows what is on
        // disk and not what is in memory. A file that cannot be loaded gives an empty list.
        std::vector<std::vector<std::string>> frames;
        Restore()->Save();
        OxelGUIToolkit::CGenericDS root;
        if (root.LoadXML(QString::fromStdString(PathOf("ClientRestore.xml"))))
        {
            for (int i = 0; i < root.GetChildrenCount(); ++i)
            {
                std::vector<std::string> tabs;
                for (int j = 0; j < root.GetChild(i).GetChildrenCount(); ++j)
                {
                    tabs.push_back(root.GetChild(i).GetChild(j).GetAttribute("FrameID").toStdString());
                }
                frames.push_back(tabs);
            }
        }
        return frames;
    }
};

TEST_F(RestoreStartUpTest, VanishedModulesAreDroppedAndAnEmptiedWindowStaysClosed)
{
    // An opening tag only; every use below has to add its own closing tag.
    const std::string views = "<Views Screen=\"0\" CurrentIndex=\"0\" WindowFullScreen=\"0\" X=\"10\" Y=\"10\" "
                              "Width=\"1024\" Height=\"768\">";
    // Four records: one with a vanished module, one with two of them, one with no tabs at all and
    // one with LocalLog. The second and third open no window, so the fourth ends up at index 1.
    WriteFile("ClientRestore.xml", "<ClientRestoreConfig>" + views +
                                       "<View FrameID=\"Gone\" PluginPID=\"GonePlugin\"/></Views>" + views +
                                       "<View FrameID=\"Vanished\" PluginPID=\"OldPlugin\"/>"
                                       "<View FrameID=\"Gone\" PluginPID=\"\"/></Views>" +
                                       views + "</Views>" + views +
                                       "<View FrameID=\"LocalLog\" PluginPID=\"\"/></Views></ClientRestoreConfig>");
    // If the hand-written XML were not accepted, the rest would test a start-up without restore
    // data.
    ASSERT_TRUE(Restore()->IsLoadSuccess());
    Tessel::CInitGuiObject gui(nullptr);
    ASSERT_TRUE(gui.InitGui());
    // Declared outside the inner block, so the window and its frames are gone before the GUI is
    // taken down.
    CScopeGuard uninit([&gui] { gui.UnititGui(); });
    {
        Tessel::CMainWindow window(nullptr);
        // Declared after the window and therefore run before its destructor: the restored frames
        // are cleared while the main window still exists.
        CScopeGuard closeFrames([] { Restore()->Clear(); });
        window.show();
        window.InitTabOnceAfterShow();
        // The second window need not exist when the call above returns, so the test waits for it.
        ASSERT_TRUE(WaitFor([] { return Restore()->GetWndByValue("LocalLog", "") != nullptr; }));
        // Delivers events that are still queued before the windows are counted.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(Restore()->GetWndByValue("ControlPanel", ""), Restore()->GetWndByIndex(0));
        EXPECT_EQ(Restore()->GetWndByValue("LocalLog", ""), Restore()->GetWndByIndex(1));
        EXPECT_EQ(Restore()->GetWndByIndex(2), nullptr) << "a record left without tabs opens no window";
        // ControlPanel was not in the file, yet it takes the first window in place of the dropped
        // tab and is saved with it.
        EXPECT_EQ(SavedTabs(), std::vector<std::vector<std::string>>({{"ControlPanel"}, {"LocalLog"}}));
    }
}
} // namespace
} // namespace tessel::test
