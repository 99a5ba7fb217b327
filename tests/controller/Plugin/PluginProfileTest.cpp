#include "controller/Plugin/PluginProfile.h"

#include "logical/Common/DamagedFiles.h"
#include "tests/support/AppFolderTest.h"

#include <Journal/Journal.h>

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace tessel
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
struct Lists
{
    std::vector<std::string> apps;
    std::vector<bool> drags;
    std::vector<std::string> managers;
};
} // namespace

class PluginProfileTest : public test::CAppFolderTest
{
protected:
    Lists Read(const std::string& content)
    {
        WriteFile("Plugin.xml", content);
        return ReadPath(PathOf("Plugin.xml"));
    }

    static Lists ReadPath(const std::string& path)
    {
        CPluginProfile profile(path);
        Lists lists;
        std::vector<PluginAppParam> params;
        profile.GetPlugins(lists.apps, params, lists.managers);
        for (const PluginAppParam& param : params)
        {
            lists.drags.push_back(param.drag);
        }
        return lists;
    }

    static std::string List(const std::string& entries)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PluginList>\n" + entries + "</PluginList>\n";
    }
};

TEST_F(PluginProfileTest, ReadsEntriesInDocumentOrder)
{
    const Lists lists = Read(List("  <Plugin id=\"1\" type=\"manager\">Norv.so</Plugin>\n"
                                  "  <Other id=\"9\" type=\"manager\">Skip.so</Other>\n"
                                  "  <Plugin id=\"2\" type=\"application\" drag=\"0\">Map.so</Plugin>\n"
                                  "  <Plugin id=\"3\" type=\"application\" drag=\"\">Wall.so</Plugin>\n"
                                  "  <Plugin id=\"4\" type=\"application\" drag=\"yes\">Wall.so</Plugin>\n"
                                  "  <Plugin id=\"5\" type=\"application\">Log.so</Plugin>\n"
                                  "  <Plugin id=\"6\" type=\"application\" size=\"0\">Pad.so</Plugin>\n"
                                  "  <Plugin id=\"7\" type=\"manager\">Quelt.so</Plugin>\n"));
    EXPECT_THAT(lists.apps, ElementsAre("Map.so", "Wall.so", "Wall.so", "Log.so", "Pad.so"));
    EXPECT_THAT(lists.drags, ElementsAre(false, true, true, false, false));
    EXPECT_THAT(lists.managers, ElementsAre("Norv.so", "Quelt.so"));
}

TEST_F(PluginProfileTest, IgnoresMalformedEntries)
{
    const Lists lists = Read(List("<Plugin type=\"manager\" id=\"1\">Swapped.so</Plugin>\n"
                                  "<Plugin id=\"1\">NoType.so</Plugin>\n"
                                  "<Plugin name=\"1\" type=\"manager\">NoId.so</Plugin>\n"
                                  "<Plugin id=\"1\" type=\"Manager\">Case.so</Plugin>\n"
                                  "<Plugin id=\"1\" type=\"APPLICATION\" drag=\"1\">Case.so</Plugin>\n"
                                  "<Plugin id=\"1\" type=\"\">Empty.so</Plugin>\n"
                                  "<Plugin id=\"1\" type=\"device\">Unknown.so</Plugin>\n"
                                  "<Plugin id=\"1\" type=\"application\" drag=\"1\"></Plugin>\n"
                                  "<Plugin id=\"1\" type=\"manager\"/>\n"
                                  "<Plugin id=\"1\" type=\"manager\">Kept.so</Plugin>\n"));
    EXPECT_THAT(lists.apps, IsEmpty());
    EXPECT_THAT(lists.drags, IsEmpty());
    EXPECT_THAT(lists.managers, ElementsAre("Kept.so"));
}

TEST_F(PluginProfileTest, UnreadableFilesGiveEmptyLists)
{
    const std::vector<std::string> contents = {
        "<PluginList><Plugin id=\"1\" type=\"manager\">Norv.so</Plugin>",
        "<Plugins><Plugin id=\"1\" type=\"manager\">Norv.so</Plugin></Plugins>",
        "",
    };
    for (const std::string& content : contents)
    {
        SCOPED_TRACE(content);
        const Lists lists = Read(content);
        EXPECT_THAT(lists.apps, IsEmpty());
        EXPECT_THAT(lists.managers, IsEmpty());
    }
    EXPECT_THAT(ReadPath(PathOf("Missing.xml")).managers, IsEmpty());
}

// A well-formed file that is no plug-in list loads nothing, as a broken one does, and is told as one; an empty
// list is a list.
TEST_F(PluginProfileTest, AFileWithAnotherRootIsNoticedAsUnusable)
{
    (void)CDamagedFiles::TakeNotices();
    const Lists lists = Read("<Plugins><Plugin id=\"1\" type=\"manager\">Norv.so</Plugin></Plugins>");
    EXPECT_THAT(lists.managers, IsEmpty());
    EXPECT_THAT(CDamagedFiles::TakeNotices(),
                ElementsAre(QString::fromStdString("The plug-in list " + PathOf("Plugin.xml") +
                                                   " cannot be used (it holds no PluginList); no device plug-in was "
                                                   "loaded.")));

    EXPECT_THAT(Read(List("")).managers, IsEmpty());
    EXPECT_THAT(CDamagedFiles::TakeNotices(), IsEmpty());
}

TEST_F(PluginProfileTest, OnlyTheVideoIntercomManagerRaisesItsFlag)
{
    Journal::Clear();
    Read(List("<Plugin id=\"1\" type=\"manager\">VideoIntercomDevicePlugin.so</Plugin>\n"
              "<Plugin id=\"2\" type=\"application\">VideoIntercomDevicePlugin.dll</Plugin>\n"));
    EXPECT_THAT(Journal::Names(), IsEmpty());

    for (const std::string name : {"VideoIntercomDevicePlugin.dll", "VideoIntercomDevicePlugin_D.dll"})
    {
        SCOPED_TRACE(name);
        Journal::Clear();
        const Lists lists = Read(List("<Plugin id=\"1\" type=\"manager\">" + name + "</Plugin>\n"));
        EXPECT_THAT(lists.managers, ElementsAre(name));
        EXPECT_THAT(Journal::Names(), ElementsAre("SetHasVideoIntercomPlugin"));
    }
}
} // namespace tessel
