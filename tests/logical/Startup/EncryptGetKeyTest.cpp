#include "logical/Common/EncryptGetKey.h"

#include "tests/support/AppFolderTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace
{
std::string Encode(const std::string& data)
{
    char out[512] = {};
    const int n =
        Encrypt_Base64(reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()), out);
    return n < 0 ? std::string("<refused>") : std::string(out, static_cast<size_t>(n));
}

int SetWords(const unsigned char* block)
{
    int last = -1;
    for (int word = 0; word < 32; ++word)
    {
        unsigned int value = 0;
        std::memcpy(&value, block + 4 * word, 4);
        if (value != 0)
        {
            last = word;
        }
    }
    return last + 1;
}
} // namespace

TEST(EncryptGetKeyTest, Base64MatchesTheStandardAlphabetAndPadding)
{
    EXPECT_EQ(Encode("f"), "Zg==");
    EXPECT_EQ(Encode("fo"), "Zm8=");
    EXPECT_EQ(Encode("foo"), "Zm9v");
    EXPECT_EQ(Encode("foobar"), "Zm9vYmFy");
    EXPECT_EQ(Encrypt_Base64(nullptr, 3, nullptr), -1);
    // 61 bytes make 21 groups: a line break after the first 80 characters.
    const std::string longer = Encode(std::string(61, 'a'));
    EXPECT_EQ(longer.substr(80, 2), "\r\n");

    unsigned char decoded[128] = {};
    const std::string text = longer;
    EXPECT_EQ(Decrypt_Base64(text.c_str(), decoded, static_cast<int>(text.size())), 61);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(decoded)), std::string(61, 'a'));
}

TEST(EncryptGetKeyTest, RefusesShortSeedsAndBadBlocks)
{
    unsigned char block[128];
    std::memset(block, 0xAB, sizeof(block));
    const std::string seed20(20, 's');
    EXPECT_EQ(ENCRYPT_GetKey(seed20.c_str(), 20, block, 128), -1);
    EXPECT_EQ(block[0], 0xAB) << "a refused call leaves the block untouched";
    EXPECT_EQ(ENCRYPT_GetKey(seed20.c_str(), 21, nullptr, 128), -1);
    EXPECT_EQ(ENCRYPT_GetKey(seed20.c_str(), 21, block, 64), -1);
}

TEST(EncryptGetKeyTest, A21ByteSeedFillsElevenWordPairs)
{
    // 21 seed bytes and 10 time digits make 31 characters, 44 in Base64: 11 groups, words 0 to 21.
    const std::string seed(21, 'k');
    unsigned char block[128];
    std::memset(block, 0xFF, sizeof(block));
    ASSERT_EQ(ENCRYPT_GetKey(seed.c_str(), 21, block, 128), 0);
    EXPECT_EQ(SetWords(block), 22);
}

class EncryptGetKeyDefaultSeedTest : public tessel::test::CAppFolderTest
{
};

TEST_F(EncryptGetKeyDefaultSeedTest, NoSeedUsesTheProvisionedDefault)
{
    unsigned char block[128];
    std::memset(block, 0xAB, sizeof(block));
    EXPECT_EQ(ENCRYPT_GetKey(nullptr, 30, block, 128), -1) << "nothing provisioned";
    EXPECT_EQ(block[0], 0xAB);

    // "TesselLocalConfigSeed", 21 bytes: 11 word pairs, as a given seed of that length.
    WriteFile("Provisioning.ini", "[EncryptGetKey]\nDefaultSeed=VGVzc2VsTG9jYWxDb25maWdTZWVk\n");
    std::filesystem::permissions(PathOf("Provisioning.ini"),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_EQ(ENCRYPT_GetKey(nullptr, 30, block, 128), 0);
    EXPECT_EQ(SetWords(block), 22);
    std::memset(block, 0, sizeof(block));
    ASSERT_EQ(ENCRYPT_GetKey("", 0, block, 128), 0);
    EXPECT_EQ(SetWords(block), 22);
}
