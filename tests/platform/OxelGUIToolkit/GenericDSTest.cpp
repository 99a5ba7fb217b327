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
    QString Path() const { return QString::fromStdString(PathOf("tree.xml")); }
};

TEST_F(GenericDSTest, ABuiltTreeIsSavedWithItsAttributesInTheOrderSet)
{
    CGenericDS root;
    ASSERT_TRUE(root.CreateASRoot("Root"));
    CGenericDS child = root.CreateChild("Item");
    for (const char* name : {"Zeta", "Alpha", "Mid", "Beta"})
    {
        EXPECT_TRUE(child.SetAttribute(name, QString(name).toLower()));
    }
    // Setting an attribute again changes its value, not its place.
    EXPECT_TRUE(child.SetAttribute("Zeta", "last"));
    child.CreateChild("Leaf").SetAttribute("Text", "a \"quoted\" <b> & c");
    ASSERT_TRUE(root.SaveXML(Path()));

    const std::string text = ReadFile("tree.xml");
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
    EXPECT_EQ(text.front(), '<') << text;
    EXPECT_THAT(text, HasSubstr("<!--kept-->"));

    CGenericDS again;
    ASSERT_TRUE(again.LoadXML(Path()));
    EXPECT_EQ(again.GetAttribute("a"), "1");
    EXPECT_EQ(again.GetAttribute("b"), "2");
    EXPECT_EQ(again.GetChildByName("Name").GetValue(), "x & y");
    EXPECT_EQ(again.GetChildByName("Empty").GetAttribute("New"), "n");
}

TEST_F(GenericDSTest, ANullHandleBuildsNothing)
{
    CGenericDS none;
    EXPECT_TRUE(none.CreateChild("Item").IsNull());
    EXPECT_FALSE(none.SetAttribute("Name", "value"));
    EXPECT_FALSE(none.SaveXML(Path()));
}
} // namespace
} // namespace tessel::test
