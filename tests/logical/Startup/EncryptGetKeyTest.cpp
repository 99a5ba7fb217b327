#include "logical/Common/EncryptGetKey.h"

#include "tests/support/AppFolderTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ctime>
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

// Reads the encoded text back out of the word pairs: word 2i + 1 is (word 2i & 0xFFFF) + group i + i.
std::string EncodedTextOf(const unsigned char* block)
{
    std::string text;
    for (uint32_t i = 0; i < 16; ++i)
    {
        uint32_t random = 0;
        uint32_t mixed = 0;
        std::memcpy(&random, block + 8 * i, 4);
        std::memcpy(&mixed, block + 8 * i + 4, 4);
        if (random == 0)
        {
            break;
        }
        EXPECT_LE(random, 2147483647u) << "pair " << i;
        const uint32_t group = mixed - (random & 0xFFFF) - i;
        for (int b = 0; b < 4; ++b)
        {
            const char c = static_cast<char>((group >> (8 * b)) & 0xFF);
            if (c != '\0')
            {
                text += c;
            }
        }
    }
    return text;
}

TEST(EncryptGetKeyTest, EachWordPairCarriesTheSeedWithTheTimeAfterItsSeventeenthByte)
{
    const std::string seeds[] = {
        "abcdefghijklmnopqrstu",                 // 21 bytes: the shortest accepted
        "The-Seed-Of-This-Installation-0123456", // cut below to 35 bytes: the longest that fits
    };
    for (std::string seed : seeds)
    {
        seed = seed.substr(0, 35);
        SCOPED_TRACE(seed);
        unsigned char block[128] = {};
        const long before = static_cast<long>(std::time(nullptr));
        ASSERT_EQ(ENCRYPT_GetKey(seed.c_str(), static_cast<int>(seed.size()), block, 128), 0);
        const long after = static_cast<long>(std::time(nullptr));

        const std::string encoded = EncodedTextOf(block);
        unsigned char decoded[128] = {};
        const int length = Decrypt_Base64(encoded.c_str(), decoded, static_cast<int>(encoded.size()));
        ASSERT_EQ(length, static_cast<int>(seed.size()) + 10);
        const std::string composed(reinterpret_cast<const char*>(decoded), static_cast<size_t>(length));
        EXPECT_EQ(composed.substr(0, 17), seed.substr(0, 17));
        EXPECT_EQ(composed.substr(27), seed.substr(17));
        const std::string time = composed.substr(17, 10);
        ASSERT_EQ(time.find_first_not_of("0123456789"), std::string::npos) << time;
        EXPECT_GE(std::stol(time), before);
        EXPECT_LE(std::stol(time), after);
    }
}

TEST(EncryptGetKeyTest, ASeedTooLongForTheWorkAreasIsRefusedNotCut)
{
    const std::string seed(36, 'x');
    unsigned char block[128];
    std::memset(block, 0xAB, sizeof(block));
    EXPECT_EQ(ENCRYPT_GetKey(seed.c_str(), 36, block, 128), -1);
    EXPECT_EQ(block[0], 0xAB);
    EXPECT_EQ(ENCRYPT_GetKey(seed.c_str(), 35, block, 128), 0);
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
