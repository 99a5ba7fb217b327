// The toolkit's XML tree: documents built from scratch, and loaded ones saved again.
#include <OxelGUIToolkit/GenericDS.h>

#include "tests/support/AppFolderTest.h"

#include <gmock/gmock.h>

namespace tessel::test
{
namespace
{
using OxelGUIToolkit::CGenericDS;
using ::testing::HasSubstr;

class GenericDSTest : public CAppFolderTest
{
protected:
    // The same file that WriteFile and ReadFile reach as "tree.xml", so a test can write raw text
    // and load it, or save a tree and read its bytes.
    QString Path() const { return QString::fromStdString(PathOf("tree.xml")); }
};

TEST_F(GenericDSTest, ABuiltTreeIsSavedWithItsAttributesInTheOrderSet)
{
    CGenericDS root;
    ASSERT_TRUE(root.CreateASRoot("Root"));
    CGenericDS child = root.CreateChild("Item");
    // The names are in neither rising nor falling order, so storage that sorted them would show up
    // in the saved text.
    for (const char* name : {"Zeta", "Alpha", "Mid", "Beta"})
    {
        EXPECT_TRUE(child.SetAttribute(name, QString(name).toLower()));
    }
    // Setting an attribute again changes its value, not its place.
    EXPECT_TRUE(child.SetAttribute("Zeta", "last"));
    child.CreateChild("Leaf").SetAttribute("Text", "a \"quoted\" <b> & c");
    ASSERT_TRUE(root.SaveXML(Path()));

    const std::string text = ReadFile("tree.xml");
    // Searching backwards from position 0 can match at the very start and nowhere else, so this is
    // a "starts with" check.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0U) << text;
    EXPECT_THAT(text, HasSubstr("<Item Zeta=\"last\" Alpha=\"alpha\" Mid=\"mid\" Beta=\"beta\">"));

    CGenericDS loaded;
    ASSERT_TRUE(loaded.LoadXML(Path()));
    EXPECT_EQ(loaded.GetName(), "Root");
    ASSERT_EQ(loaded.GetChildrenCount(), 1);
    EXPECT_EQ(loaded.GetChild(0).GetAttribute("Mid"), "mid");
    EXPECT_EQ(loaded.GetChild(0).GetChild(0).GetAttribute("Text"), "a \"quoted\" <b> & c");
    EXPECT_EQ(loaded.GetChild(0).GetAttribute("Missing", "-1"), "-1");
}

TEST_F(GenericDSTest, ALoadedDocumentKeepsItsContentWhenSavedAgain)
{
    WriteFile("tree.xml", "<Config b=\"2\" a=\"1\"><!--kept--><Name>x &amp; y</Name><Empty/></Config>");
    CGenericDS root;
    ASSERT_TRUE(root.LoadXML(Path()));
    EXPECT_TRUE(root.GetChildByName("Empty").SetAttribute("New", "n"));
    ASSERT_TRUE(root.SaveXML(Path()));
    const std::string text = ReadFile("tree.xml");
    // The input has no XML declaration; whatever the save writes, no byte order mark or blank may
    // come first.
    EXPECT_EQ(text.front(), '<') << text;
    EXPECT_THAT(text, HasSubstr("<!--kept-->"));

    CGenericDS again;
    ASSERT_TRUE(again.LoadXML(Path()));
    EXPECT_EQ(again.GetAttribute("a"), "1");
    EXPECT_EQ(again.GetAttribute("b"), "2");
    EXPECT_EQ(again.GetChildByName("Name").GetValue(), "x & y");
    EXPECT_EQ(again.GetChildByName("Empty").GetAttribute("New"), "n");
}

// A default-constructed handle refers to no element. Building on it reports failure through a null
// child or false, so a chain of calls may run through it and be checked at the end.
TEST_F(GenericDSTest, ANullHandleBuildsNothing)
{
    CGenericDS none;
    EXPECT_TRUE(none.CreateChild("Item").IsNull());
    EXPECT_FALSE(none.SetAttribute("Name", "value"));
    EXPECT_FALSE(none.SaveXML(Path()));
}
// Nested(2) gives "<a><a></a></a>": the depth counts open elements, the root included.
std::string Nested(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
    {
        text += "<a>";
    }
    for (int i = 0; i < depth; ++i)
    {
        text += "</a>";
    }
    return text;
}

// The DOM parser recurses per level; past the bound a file is refused before it gets there.
TEST_F(GenericDSTest, ADocumentNestedPastTheBoundIsRefusedAndOneAtTheBoundLoads)
{
    CGenericDS document;
    WriteFile("tree.xml", Nested(256));
    EXPECT_TRUE(document.LoadXML(Path()));
    WriteFile("tree.xml", Nested(257));
    EXPECT_FALSE(document.LoadXML(Path()));
    // A refused load also drops the document loaded before it, so the handle does not go on
    // showing the old tree.
    EXPECT_TRUE(document.IsNull());
    WriteFile("tree.xml", Nested(200000));
    EXPECT_FALSE(document.LoadXML(Path()));
    // Markup that opens no element does not count.
    std::string opens;
    for (int i = 0; i < 300; ++i)
    {
        opens += "<a>";
    }
    // The 300 tags sit in a comment and in a CDATA section and would pass the bound of 256 if
    // counted, while the true depth is 2. The attribute values hold "/>" and ">", which must not
    // end the tag early. The CDATA text is not counted as a child, hence 2 children.
    WriteFile("tree.xml", "<?xml version=\"1.0\"?><!-- " + opens + " --><r x=\"a/>b\" y='>'><![CDATA[" + opens +
                              "]]><e/><e></e></r>");
    EXPECT_TRUE(document.LoadXML(Path()));
    EXPECT_EQ(document.GetChildrenCount(), 2);
}

TEST_F(GenericDSTest, ChildrenReadInOrderAndOutOfOrderAfterAChange)
{
    CGenericDS root;
    ASSERT_TRUE(root.CreateASRoot("Root"));
    for (int i = 0; i < 5; ++i)
    {
        root.CreateChild(QString("C%1").arg(i));
    }
    // Reads forwards, then back, then past both ends, so a position remembered from the last read
    // must not be trusted blindly. The child added below has to be found after such reads too.
    EXPECT_EQ(root.GetChild(3).GetName(), "C3");
    EXPECT_EQ(root.GetChild(4).GetName(), "C4");
    EXPECT_EQ(root.GetChild(1).GetName(), "C1");
    EXPECT_TRUE(root.GetChild(-1).IsNull());
    EXPECT_TRUE(root.GetChild(5).IsNull());
    root.CreateChild("C5");
    EXPECT_EQ(root.GetChild(5).GetName(), "C5");
    // Setting a value replaces the children by text, so indexes that were good before now give
    // null handles.
    ASSERT_TRUE(root.SetValue("text"));
    EXPECT_TRUE(root.GetChild(2).IsNull());
    EXPECT_EQ(root.GetChildrenCount(), 0);
}
} // namespace
} // namespace tessel::test
