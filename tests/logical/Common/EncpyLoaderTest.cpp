#include "logical/Common/EncpyLoader.h"

#include "tests/support/AppFolderTest.h"
#include "tests/support/LogCapture.h"

#include <OxelGUIToolkit/GUIToolkit.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace tessel::test
{
namespace
{
// 21 bytes each, and one byte, as Base64.
const char kProvisioning[] = "[EncpyKey]\n"
                             "Solution5=QUFBQUFBQUFBQUFBQUFBQUFBQUFB\n"
                             "Solution6=QkJCQkJCQkJCQkJCQkJCQkJCQkJC\n"
                             "Solution7=Q0NDQ0NDQ0NDQ0NDQ0NDQ0NDQ0ND\n"
                             "OneByteValue=Kg==\n";

class EncpyLoaderTest : public CAppFolderTest
{
protected:
    void Provision(std::filesystem::perms perms = std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::owner_write)
    {
        WriteFile("Provisioning.ini", kProvisioning);
        std::filesystem::permissions(PathOf("Provisioning.ini"), perms);
    }
    bool Load(const std::string& children)
    {
        WriteFile("config2.xml", "<Config>" + children + "</Config>");
        return EncpyLoader::Instance()->LoadKeyXml(OxelGUIToolkit::GetTargetPathFile("config2.xml"));
    }
};

TEST_F(EncpyLoaderTest, LowerCaseNameSelectsTheProvisionedSolution)
{
    Provision();
    EXPECT_TRUE(Load("<Other>5</Other><ep_solution>6</ep_solution>"));
    const EncpyKeyStruct key = EncpyLoader::Instance()->GetKeyConfig();
    EXPECT_EQ(key.mode, 0);
    EXPECT_EQ(key.key, QByteArray(21, 'B'));
}

struct SolutionCase
{
    const char* text;
    int mode;
    QByteArray key;
};

TEST_F(EncpyLoaderTest, EverySelectableSolutionGivesItsModeAndKey)
{
    Provision();
    const SolutionCase cases[] = {
        {"0", 0, QByteArray()},         {"1", 1, QByteArray()},         {"2", 2, QByteArray()},
        {"3", 3, QByteArray()},         {"5", 0, QByteArray(21, 'A')}, {"6", 0, QByteArray(21, 'B')},
        {"7", 0, QByteArray(21, 'C')},
    };
    for (const SolutionCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(Load(std::string("<EP_SOLUTION>") + c.text + "</EP_SOLUTION>"));
        const EncpyKeyStruct key = EncpyLoader::Instance()->GetKeyConfig();
        EXPECT_EQ(key.mode, c.mode);
        EXPECT_EQ(key.key, c.key);
    }
}

TEST_F(EncpyLoaderTest, UnacceptableTextsLeaveSolutionZero)
{
    Provision();
    for (const char* text : {"4", "8", "07", " 5", "", "x"})
    {
        SCOPED_TRACE(text);
        ASSERT_TRUE(Load("<EP_SOLUTION>3</EP_SOLUTION>"));
        EXPECT_FALSE(Load(std::string("<EP_SOLUTION>") + text + "</EP_SOLUTION>"));
        const EncpyKeyStruct key = EncpyLoader::Instance()->GetKeyConfig();
        EXPECT_EQ(key.mode, 0);
        EXPECT_TRUE(key.key.isEmpty());
    }
}

TEST_F(EncpyLoaderTest, LaterChildQualifiesAfterARefusedOne)
{
    EXPECT_TRUE(Load("<EP_SOLUTION>9</EP_SOLUTION><Ep_Solution>2</Ep_Solution>"));
    EXPECT_EQ(EncpyLoader::Instance()->GetKeyConfig().mode, 2);
}

TEST_F(EncpyLoaderTest, MissingOrBrokenFileSelectsZero)
{
    ASSERT_TRUE(Load("<EP_SOLUTION>1</EP_SOLUTION>"));
    EXPECT_FALSE(EncpyLoader::Instance()->LoadKeyXml(OxelGUIToolkit::GetTargetPathFile("none.xml")));
    EXPECT_EQ(EncpyLoader::Instance()->GetKeyConfig().mode, 0);
    WriteFile("config2.xml", "<Config><EP_SOLUTION>1</EP_SOLUTION>");
    EXPECT_FALSE(EncpyLoader::Instance()->LoadKeyXml(OxelGUIToolkit::GetTargetPathFile("config2.xml")));
}

TEST_F(EncpyLoaderTest, UnprovisionedKeyGivesNoKeyAndOneWarningWithoutBytes)
{
    CLogCapture log;
    EXPECT_TRUE(Load("<EP_SOLUTION>7</EP_SOLUTION>"));
    const EncpyKeyStruct key = EncpyLoader::Instance()->GetKeyConfig();
    EXPECT_EQ(key.mode, 0);
    EXPECT_TRUE(key.key.isEmpty());
    const auto warnings = log.LinesAt("WARN");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].message.find("7"), std::string::npos);
}

TEST_F(EncpyLoaderTest, ProvisioningReadableByOthersIsNotUsed)
{
    Provision(std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
              std::filesystem::perms::others_read);
    EXPECT_TRUE(Load("<EP_SOLUTION>5</EP_SOLUTION>"));
    EXPECT_TRUE(EncpyLoader::Instance()->GetKeyConfig().key.isEmpty());
}

TEST_F(EncpyLoaderTest, ClearEmptiesTheTableAndKeepsTheSelection)
{
    Provision();
    ASSERT_TRUE(Load("<EP_SOLUTION>5</EP_SOLUTION>"));
    EXPECT_EQ(EncpyLoader::Instance()->GetKeyConfig().key, QByteArray(21, 'A'));
    EncpyLoader::Instance()->Clear();
    const EncpyKeyStruct key = EncpyLoader::Instance()->GetKeyConfig();
    EXPECT_EQ(key.mode, 0);
    EXPECT_TRUE(key.key.isEmpty());
}
} // namespace
} // namespace tessel::test
