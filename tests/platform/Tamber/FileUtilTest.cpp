#include "tests/support/AppFolderTest.h"

#include <Tamber/DiskDriveUtil.h>
#include <Tamber/FileUtil.h>
#include <Tamber/GuidUtil.h>
#include <Tamber/NetDriveUtil.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

using FileUtilTest = tessel::test::CAppFolderTest;

TEST_F(FileUtilTest, ExeDirFollowsTheOverrideAndGoesBackToTheRealFolder)
{
    EXPECT_EQ(Tamber::FileUtil::GetCurExeDir(), AppFolder());
    EXPECT_EQ(Tamber::FileUtil::GetCurExeDirUtf8(), AppFolder());

    // The path is given without a closing slash, and the getter returns it with one.
    Tamber::FileUtil::InitCurExeDirUtf8(AppFolder() + "sub");
    EXPECT_EQ(Tamber::FileUtil::GetCurExeDir(), AppFolder() + "sub/");

    // An empty string drops the override, and the folder falls back to that of the running
    // program, which Linux exposes through the /proc/self/exe link.
    Tamber::FileUtil::SetCurExeDir(std::string());
    const std::string real = Tamber::FileUtil::GetCurExeDir();
    EXPECT_EQ(real, std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/");
    Tamber::FileUtil::SetCurExeDir(AppFolder());
}

TEST_F(FileUtilTest, CreateAndDeleteFolders)
{
    const std::string nested = PathOf("a/b/c");
    EXPECT_FALSE(Tamber::FileUtil::IsFileExist(nested));
    ASSERT_TRUE(Tamber::FileUtil::CreateDir(nested));
    // A folder that already exists counts as success, just as deleting an absent one does below.
    EXPECT_TRUE(Tamber::FileUtil::CreateDir(nested));
    WriteFile("a/b/c/file.txt", "x");
    EXPECT_TRUE(Tamber::FileUtil::IsFileExist(PathOf("a/b/c/file.txt")));

    // A link inside goes, not what it points to.
    WriteFile("keep/kept.txt", "y");
    std::filesystem::create_directory_symlink(PathOf("keep"), PathOf("a/link"));
    // Deletion takes the whole tree, contents included, and accepts a trailing slash.
    ASSERT_TRUE(Tamber::FileUtil::DeleteDir(PathOf("a/")));
    EXPECT_FALSE(Tamber::FileUtil::IsFileExist(PathOf("a")));
    EXPECT_TRUE(Tamber::FileUtil::IsFileExist(PathOf("keep/kept.txt")));

    EXPECT_TRUE(Tamber::FileUtil::DeleteDir(PathOf("never-there")));
    EXPECT_FALSE(Tamber::FileUtil::DeleteDir(""));
    EXPECT_FALSE(Tamber::FileUtil::CreateDir(""));
}

TEST(GuidUtilTest, CreateGuidGivesNewUpperCaseVersion4Texts)
{
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i)
    {
        const std::string guid = Tamber::GuidUtil::CreateGuid();
        ASSERT_EQ(guid.size(), 36u);
        for (std::size_t j = 0; j < guid.size(); ++j)
        {
            if (j == 8 || j == 13 || j == 18 || j == 23)
            {
                EXPECT_EQ(guid[j], '-');
            }
            else
            {
                EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(guid[j])) &&
                            !std::islower(static_cast<unsigned char>(guid[j])))
                    << guid;
            }
        }
        // With groups of 8, 4, 4, 4 and 12 digits, index 14 opens the third group and holds the
        // version. Index 19 opens the fourth, whose top two bits are 10 in the standard variant,
        // leaving 8, 9, A or B.
        EXPECT_EQ(guid[14], '4');
        EXPECT_NE(std::string("89AB").find(guid[19]), std::string::npos);
        seen.insert(guid);
    }
    // A set drops duplicates, so a full hundred means that no GUID was repeated.
    EXPECT_EQ(seen.size(), 100u);
}

TEST(DiskDriveUtilTest, RootFileSystemReportsItsSpace)
{
    Tamber::U_LARGE_PART total = 0;
    Tamber::U_LARGE_PART free = 0;
    // The call returns 0 on success and -1 for a path that does not exist; the sizes come back
    // through the last two arguments.
    ASSERT_EQ(Tamber::DiskDriveUtil::GetLocalDriveSpace("/", total, free), 0);
    EXPECT_GT(total, 0u);
    EXPECT_LE(free, total);
    EXPECT_EQ(Tamber::DiskDriveUtil::GetLocalDriveSpace("/no/such/folder", total, free), -1);
}

TEST(NetDriveUtilTest, NumericAddressesAndLocalhostResolve)
{
    // A numeric address, IPv4 or IPv6, comes back unchanged as the only entry.
    EXPECT_EQ(Tamber::NetDriveUtil::GetAddressByName("192.0.2.7"), std::vector<std::string>{"192.0.2.7"});
    EXPECT_EQ(Tamber::NetDriveUtil::GetAddressByName("::1"), std::vector<std::string>{"::1"});
    const std::vector<std::string> local = Tamber::NetDriveUtil::GetAddressByName("localhost");
    // Hosts differ in mapping localhost to IPv4, IPv6 or both, so either loopback address is
    // enough.
    EXPECT_TRUE(std::find(local.begin(), local.end(), "127.0.0.1") != local.end() ||
                std::find(local.begin(), local.end(), "::1") != local.end());
    EXPECT_TRUE(Tamber::NetDriveUtil::GetAddressByName("").empty());
}
