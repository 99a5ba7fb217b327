// The control panel's module entries: their names, texts and pictures, the control panel entry over the layout's
// panel, the edit-function entry's dialog and the two companion-client entries.

#include "tests/ui/ControlPanel/ControlPanelTest.h"

#include "logical/ProcessComm/VideoWallProcessCommMgr.h"
#include "ui/ControlPanel/ACSClientInterface.h"
#include "ui/ControlPanel/ControlPanelFrame.h"
#include "ui/ControlPanel/EditFunctionInterface.h"
#include "ui/ControlPanel/PanelFrame.h"
#include "ui/ControlPanel/VideoWallClientInterface.h"
#include "ui/OxelApplication/Layout/DefaultClientControlPanelAPI.h"

#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QDialog>

#include <gmock/gmock.h>

#include <memory>

namespace tessel::test
{
namespace
{
using ::testing::IsEmpty;

struct EntryCase
{
    std::shared_ptr<IAbstractWidget> entry;
    const char* frameID;
    const char* name;
    const char* description;
    bool panelIcon;
};

using ModuleEntriesTest = CControlPanelTest;

TEST_F(ModuleEntriesTest, EachEntryAnswersItsNamesTextsAndPictures)
{
    const EntryCase cases[] = {
        {std::make_shared<Tessel::CControlPanelFrame>(), "ControlPanel", "ControlPanel", "", false},
        {std::make_shared<Tessel::CEditFunctionInterface>(), "EditFunction", "EditFunction",
         "ADD/Delete common functions.", true},
        {std::make_shared<Tessel::CACSClientInterface>(), "ACS Client", "ACS Client",
         "All ACS Client Operation, include ACSClinet Manager,Alarm,Event Manager", true},
        {std::make_shared<Tessel::CVideoWallClientInterface>(), "VideoWall Client", "VideoWall Client",
         "All VideoWall Client Operation, include VideoWallClinet Manager,Alarm,Event Manager", true},
    };
    for (const EntryCase& c : cases)
    {
        SCOPED_TRACE(c.frameID);
        IAbstractWidget& entry = *c.entry;
        EXPECT_EQ(entry.GetFrameID(), c.frameID);
        EXPECT_EQ(entry.GetPanelName(), c.name);
        EXPECT_EQ(entry.GetTabName(), c.name);
        EXPECT_EQ(entry.GetMenuName(), c.name);
        EXPECT_EQ(entry.GetPanelDescription(), c.description);
        EXPECT_EQ(entry.GetPanelIcon().isNull(), !c.panelIcon);
        EXPECT_FALSE(entry.GetTabIcon().isNull());
        EXPECT_FALSE(entry.GetMenuIcon().isNull());
        EXPECT_TRUE(entry.ShowView());
        EXPECT_FALSE(entry.IsWorking());
        EXPECT_THAT(entry.GetWorkInfomation().toStdString(), IsEmpty());
        entry.HideView();
        entry.UpdateAfterSwitchUser();
        entry.StopWorking();
        if (std::string(c.frameID) != "ControlPanel")
        {
            EXPECT_NE(dynamic_cast<Tessel::CAbstractDialog*>(&entry), nullptr);
            EXPECT_EQ(entry.GetOperatorView(), nullptr);
            entry.InitUi();
            entry.Close();
        }
    }
}

// The disk pictures are Disk Management's: the edit function's tile, tab and menu entry show pictures of their own,
// while the companion clients keep the disk.
TEST_F(ModuleEntriesTest, TheEditFunctionShowsPicturesOfItsOwnAndNotDiskManagements)
{
    const Tessel::CEditFunctionInterface edit;
    const Tessel::CACSClientInterface client;
    const QImage disks[] = {QPixmap(":/Tessel/ControlPanel/Images/ControlPanel/Disk.png").toImage(),
                            QPixmap(":/Tessel/Navigate/Images/Public/Component/Navigate/disk.png").toImage(),
                            QPixmap(":/Tessel/Menu/Images/System/Menu/disk.png").toImage()};
    const QImage own[] = {edit.GetPanelIcon().toImage(), edit.GetTabIcon().toImage(), edit.GetMenuIcon().toImage()};
    const QImage kept[] = {client.GetPanelIcon().toImage(), client.GetTabIcon().toImage(),
                           client.GetMenuIcon().toImage()};
    for (int n = 0; n < 3; ++n)
    {
        SCOPED_TRACE(n);
        ASSERT_FALSE(disks[n].isNull());
        ASSERT_FALSE(own[n].isNull());
        EXPECT_NE(own[n], disks[n]);
        EXPECT_EQ(kept[n], disks[n]);
    }
}

TEST_F(ModuleEntriesTest, TheControlPanelEntryShowsTheLayoutsPanelUntilItIsClosed)
{
    Tessel::CControlPanelFrame entry;
    QWidget* panel = entry.GetOperatorView();
    ASSERT_NE(qobject_cast<Tessel::CPanelFrame*>(panel), nullptr);
    EXPECT_EQ(panel, Tessel::CDefaultClientControlPanelAPI::Instance()->GetControlPanelWidget());
    entry.InitUi();
    EXPECT_EQ(entry.GetOperatorView(), panel);

    const QPointer<QWidget> watched = panel;
    entry.Close();
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(entry.GetOperatorView(), nullptr);
}

TEST_F(ModuleEntriesTest, TheDialogEntriesRunTheirDialogAskForTheVideoWallProcessOrDoNothing)
{
    Tessel::CEditFunctionInterface edit;
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    QWidget parent;
    edit.ShowDialog(&parent);
    const auto shown = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().title, "Edit Function");
    EXPECT_TRUE(parent.findChildren<QDialog*>().isEmpty());

    OxelGUIToolkitSim::Reset();
    Tessel::CACSClientInterface access;
    access.ShowDialog(&parent);
    EXPECT_THAT(OxelGUIToolkitSim::ShownItems(), IsEmpty());

    auto* channel = Tamber::CSingleton<Tessel::CVideoWallProcessCommMgr>::Instance();
    EXPECT_EQ(channel->GetVideoWallProcess(), nullptr);
    Tessel::CVideoWallClientInterface wall;
    wall.ShowDialog(&parent);
    const Tessel::CVideoWallProcessCommMgr::VideoWallProcess* process = channel->GetVideoWallProcess();
    ASSERT_NE(process, nullptr);
    wall.ShowDialog(&parent);
    EXPECT_EQ(channel->GetVideoWallProcess(), process);
    EXPECT_TRUE(channel->CreateVideoWallProcess());
    EXPECT_THAT(OxelGUIToolkitSim::ShownItems(), IsEmpty());
}
} // namespace
} // namespace tessel::test
