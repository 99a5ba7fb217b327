// The project's module plug-in through the landed host: loaded from a plug-in list that names it, its edit-function
// entry found in the registry and shown as a tile, opened from the tile as a dialog, and unloaded with its entries.

#include "tests/ui/ControlPanel/ControlPanelTest.h"

#include "controller/Plugin/AbstractAppUI.h"
#include "controller/Plugin/ClientAppPluginAPI.h"
#include "controller/Plugin/PluginManager.h"
#include "ui/ControlPanel/OperationPanelFrameLayout.h"
#include "ui/ControlPanel/PanelFrame.h"
#include "ui/ControlPanel/PanelItemLabel.h"
#include "ui/MainWindow/AbstractDialog.h"
#include "ui/MainWindow/MainWindowManager.h"

#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtTest/QTest>

#include <gmock/gmock.h>

namespace tessel::test
{
namespace
{
CPluginManager* Plugins()
{
    return Tamber::CSingleton<CPluginManager>::Instance();
}

class ModulePluginTest : public CControlPanelTest
{
protected:
    void SetUp() override
    {
        CControlPanelTest::SetUp();
        // The plug-in is built beside the client.
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/../bin/ModulePlugin.so",
                                QString::fromStdString(PathOf("ModulePlugin.so"))));
        WriteFile("Plugin.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PluginList>\n"
                                "    <Plugin id=\"ModulePlugin\" type=\"application\">ModulePlugin.so</Plugin>\n"
                                "</PluginList>\n");
        Plugins()->Init();
        Facade()->InitController(&m_system, nullptr, nullptr, nullptr);
        Windows()->SetMainWindow(&m_window);
    }

    void TearDown() override
    {
        Windows()->SetMainWindow(nullptr);
        CViewElementSet::Elements()->Init({}, {}, {});
        CViewElementSet::Registry()->UnInit();
        Plugins()->Uninit();
        Facade()->UninitController();
        CControlPanelTest::TearDown();
    }

    static Tessel::CMainWindowManager* Windows()
    {
        return OxelGUIToolkit::CUiSingleton<Tessel::CMainWindowManager>::Instance();
    }

    CFakeUserConfig m_users{1, "admin", UserRole::ADMINISTRATOR, true};
    CUsersSystemManager m_system{&m_users};
    QWidget m_window;
};

TEST_F(ModulePluginTest, ItsEditFunctionEntryBecomesATileThatOpensTheDialog)
{
    std::vector<IClientAppPluginAPI*> plugins;
    std::vector<PluginAppParam> params;
    Plugins()->GetAppPlugins(plugins, params);
    ASSERT_EQ(plugins.size(), 1u);
    EXPECT_EQ(plugins.front()->GetPluginID(), "ModulePlugin");
    IAbstractAppUI* view = plugins.front()->GetModuleProvider();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetAuxiliaryName().isEmpty());
    // The companion-client entries are not handed out.
    EXPECT_EQ(view->CreateWidget("ACS Client"), nullptr);
    EXPECT_EQ(view->CreateWidget("VideoWall Client"), nullptr);
    EXPECT_EQ(view->CreateWidget("EditFunction"), view->GetWidget());

    CViewElementSet::Registry()->Init();
    IAbstractWidget* entry = CViewElementSet::Registry()->GetAbstractWidget("EditFunction", "ModulePlugin");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry, view->GetWidget());
    EXPECT_NE(dynamic_cast<Tessel::CAbstractDialog*>(entry), nullptr);
    EXPECT_EQ(entry->GetPanelDescription(), "ADD/Delete common functions.");

    CViewElementSet::Elements()->Init();
    Support({Device::ENCODE_DEVICE});
    Tessel::CPanelFrame frame;
    frame.SetControlPanelManager(OxelGUIToolkit::CObjectSingleton<Tessel::CControlPanelManager>::Instance());
    std::vector<Tessel::CPanelItemLabel*> tiles;
    const QGridLayout& layout = *frame.GetOperationLayout();
    for (int index = 0; index < layout.count(); ++index)
    {
        if (auto* tile = qobject_cast<Tessel::CPanelItemLabel*>(layout.itemAt(index)->widget()))
        {
            tiles.push_back(tile);
        }
    }
    // The module's face comparison and target capture entries join the operation list before its edit-function tile.
    ASSERT_EQ(tiles.size(), 4u);
    const char* const frames[] = {"AlarmFaceContrast", "AlarmHumanSnap", "EditFunction"};
    for (int index = 0; index < 3; ++index)
    {
        EXPECT_EQ(tiles[index]->GetPairData(Tessel::CPanelItemLabel::kFrameIDKey).toString(), frames[index]);
        EXPECT_EQ(tiles[index]->GetPairData(Tessel::CPanelItemLabel::kPluginIDKey).toString(), "ModulePlugin");
    }
    EXPECT_EQ(tiles[3]->GetPairData(Tessel::CPanelItemLabel::kFrameIDKey).toString(), "AlarmEvent");

    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    QTest::mouseClick(tiles[2], Qt::LeftButton);
    const auto shown = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().title, "Edit Function");
    frame.SetControlPanelManager(nullptr);
}
} // namespace
} // namespace tessel::test
