/*
 * Round trips and fixed tables check AES encryption to Base64 text, plain Base64, repeated SHA-256
 * and password grading. The AES parameters are shared state: SetAESParams swaps in a new set and
 * returns the one it replaces, and later encoding and decoding use whatever is installed. No test
 * puts the earlier parameters back, so a test that depends on a particular set installs it first.
 * Refused decodes must leave the caller's output string as it was, which the tests detect by
 * filling it beforehand.
 */
#include <Tamber/Encrypt.h>
#include <Tamber/EncryptLevel.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Thirty-two bytes make an AES-256 key and sixteen fill one AES block for the IV. The two sets
// differ only in the key, so when text made under one fails under the other, the key is the cause.
const Tamber::Encrypt::AESParams kTestParams{std::string(32, 'k'), std::string(16, 'v')};
const Tamber::Encrypt::AESParams kOtherParams{std::string(32, 'o'), std::string(16, 'v')};
} // namespace

TEST(EncryptTest, AESRoundTripsUnderTheInstalledParameters)
{
    Tamber::Encrypt::SetAESParams(kTestParams);
    // The samples include empty input, exactly one 16-byte block, and 1000 bytes, which is 62
    // blocks and 8 bytes over. The explicit length 10 keeps the zero byte and what follows it in
    // the string.
    for (const std::string& plain : {std::string(), std::string("admin"), std::string(16, 'x'),
                                     std::string("p\0ss\xff word", 10), std::string(1000, 'q')})
    {
        std::string encoded;
        ASSERT_TRUE(Tamber::Encrypt::Base64AndAESEncode(encoded, plain));
        std::string base64Checked;
        EXPECT_TRUE(Tamber::Encrypt::Base64Decode(base64Checked, encoded)) << "encoded text is Base64";
        // For the empty sample this means that encoding nothing still yields some text.
        EXPECT_NE(encoded, plain);
        std::string decoded = "untouched";
        ASSERT_TRUE(Tamber::Encrypt::AESBase64Decode(decoded, encoded));
        EXPECT_EQ(decoded, plain);
    }
}

TEST(EncryptTest, DecodingTextTheEncoderDidNotMakeFailsAndLeavesTheOutput)
{
    Tamber::Encrypt::SetAESParams(kTestParams);
    std::string encodedElsewhere;
    // The other key is installed just for this one encoding, then replaced, so the loop below
    // decodes under a key that did not make the text.
    Tamber::Encrypt::SetAESParams(kOtherParams);
    ASSERT_TRUE(Tamber::Encrypt::Base64AndAESEncode(encodedElsewhere, "secret"));
    Tamber::Encrypt::SetAESParams(kTestParams);

    // Thirty-two bytes are two whole AES blocks in valid Base64, so neither the alphabet nor the
    // length gives this text away; it has to be refused by what decryption yields.
    std::string randomBlocks;
    Tamber::Encrypt::Base64Encode(randomBlocks, std::string("0123456789abcdef0123456789abcdef"));
    // "admin" has five characters, not a multiple of four, while "YWJj" is valid Base64 but
    // decodes to three bytes, less than a block. The empty text fails too, since even an empty
    // plain text encodes to something.
    for (const std::string& text : {std::string("admin"), std::string("not base64!"), std::string("YWJj"), randomBlocks,
                                    encodedElsewhere, std::string()})
    {
        std::string out = "untouched";
        EXPECT_FALSE(Tamber::Encrypt::AESBase64Decode(out, text)) << text;
        EXPECT_EQ(out, "untouched");
    }
}

TEST(EncryptTest, TheProcessStartsWithTheDefaultParameters)
{
    // This holds only while nothing in the process has called SetAESParams yet, because installed
    // parameters outlast the test that set them.
    EXPECT_EQ(Tamber::Encrypt::GetAESParams().key, Tamber::Encrypt::DefaultAESParams().key);
    EXPECT_EQ(Tamber::Encrypt::GetAESParams().iv, Tamber::Encrypt::DefaultAESParams().iv);
    std::string encoded;
    std::string decoded;
    ASSERT_TRUE(Tamber::Encrypt::Base64AndAESEncode(encoded, "value"));
    ASSERT_TRUE(Tamber::Encrypt::AESBase64Decode(decoded, encoded));
    EXPECT_EQ(decoded, "value");
}

TEST(EncryptTest, UnusableParametersMakeEncodingFailAndAreReportedBackWhenReplaced)
{
    Tamber::Encrypt::SetAESParams(kOtherParams);
    // Unusable parameters are still installed; the failure shows only when encoding is tried, and
    // the next swap hands "short" back.
    EXPECT_EQ(Tamber::Encrypt::SetAESParams({"short", "iv"}).key, kOtherParams.key);
    std::string out = "untouched";
    EXPECT_FALSE(Tamber::Encrypt::Base64AndAESEncode(out, "value"));
    EXPECT_EQ(out, "untouched");
    EXPECT_EQ(Tamber::Encrypt::SetAESParams(kTestParams).key, "short");
    EXPECT_EQ(Tamber::Encrypt::GetAESParams().key, kTestParams.key);
}

TEST(EncryptTest, Base64FollowsTheStandardAndDecodesOnlyItsOwnForm)
{
    const std::vector<std::pair<std::string, std::string>> table = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : table)
    {
        std::string out;
        ASSERT_TRUE(Tamber::Encrypt::Base64Encode(out, plain));
        EXPECT_EQ(out, encoded);
        ASSERT_TRUE(Tamber::Encrypt::Base64Decode(out, encoded));
        EXPECT_EQ(out, plain);
    }
    // "Zh==" would give the byte of "f" like "Zg==", but h is 33, binary 100001, and leaves a set
    // bit among the four unused ones, so it is not the form the encoder writes. The others have
    // wrong padding, a foreign character, padding before the end, or a space.
    for (const std::string bad : {"Zg=", "Zh==", "Z===", "Zm9v!", "Zg==Zg==", "Zm 9v"})
    {
        std::string out = "untouched";
        EXPECT_FALSE(Tamber::Encrypt::Base64Decode(out, bad)) << bad;
        EXPECT_EQ(out, "untouched");
    }
}

TEST(EncryptTest, Sha256AndBase64IteratesTheDigestCountTimes)
{
    std::string digest;
    ASSERT_TRUE(Tamber::Encrypt::Sha256AndBase64(digest, "abc", 1));
    EXPECT_EQ(digest, "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
    // The second round hashes the 32 raw digest bytes, not their Base64 text; Base64 is applied
    // once, after the last round.
    ASSERT_TRUE(Tamber::Encrypt::Sha256AndBase64(digest, "abc", 2));
    EXPECT_EQ(digest, "T4tCwi3TcptRm6b2jS2nzFstYG0F2u1a1RKMwD5sY1g=");
    ASSERT_TRUE(Tamber::Encrypt::Sha256AndBase64(digest, "admin", 100));
    EXPECT_EQ(digest, "+WbEM9ab4XBBQiJFRnWtBkX13R4Tp6i/z5jyPp65c3o=");
    EXPECT_FALSE(Tamber::Encrypt::Sha256AndBase64(digest, "abc", 0));
}

TEST(EncryptLevelTest, RefusedPasswordsAreLevelZeroAndKindsRaiseTheLevel)
{
    // An accepted password scores its number of character kinds minus one. "operator1" has two
    // kinds and would score 1, but matching the user name brings it to 0. Sixteen characters pass
    // and seventeen do not.
    const std::vector<std::pair<std::string, int>> table = {
        {"abc12", 0},             // too short
        {"abcdefgh12345678X", 0}, // too long
        {"abcdefghij", 0},        // one kind
        {"operator1", 0},         // the user name
        {"1rotarepo", 0},         // the user name reversed
        {"abcdefg1", 1},          // two kinds
        {"abcdefG1", 2},          // three kinds
        {"abcdeF1!", 3},          // four kinds
        {"abcdefgh1234567X", 2},  // 16 characters
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "1234",
         1}, // 8 characters of 12 bytes: other and digits
    };
    for (const auto& [password, level] : table)
    {
        EXPECT_EQ(Tamber::EncryptLevel::GetEnCryptLevel("operator1", password), level) << password;
    }
}
