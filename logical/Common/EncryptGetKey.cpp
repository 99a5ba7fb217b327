#include "logical/Common/EncryptGetKey.h"

#include "logical/Common/Provisioning.h"

#include <Tamber/Encrypt.h>
#include <Tamber/Log.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace
{
const char kLogCategory[] = "EncryptGetKey";

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The composed text and its encoded form each have 64 bytes: seeds up to 35 bytes fit.
const int kWorkArea = 64;
const int kTimeTextLength = 10;
const int kSeedSplit = 17;

// The installation's default seed (Provisioning.ini, "EncryptGetKey/DefaultSeed"), used only when a caller
// gives none; the client's own start-up always passes one. Empty when it is not provisioned.
std::string DefaultSeed()
{
    QByteArray text;
    std::string seed;
    if (!tessel::CProvisioning::GetText("EncryptGetKey", "DefaultSeed", text) ||
        !Tamber::Encrypt::Base64Decode(seed, text.toStdString()))
    {
        TLOG_ERROR(kLogCategory, "The default seed EncryptGetKey/DefaultSeed is not provisioned.");
        return std::string();
    }
    return seed;
}

int DecodeChar(char c)
{
    const char* found = std::strchr(kAlphabet, c);
    return (c != '\0' && found != nullptr) ? static_cast<int>(found - kAlphabet) : -1;
}
} // namespace

extern "C" int Encrypt_Base64(const unsigned char* data, int length, char* output)
{
    if (data == nullptr || output == nullptr || length <= 0)
    {
        return -1;
    }
    int written = 0;
    int groups = 0;
    for (int i = 0; i < length; i += 3)
    {
        const int remaining = length - i;
        const uint32_t triple = (static_cast<uint32_t>(data[i]) << 16) |
                                (remaining > 1 ? static_cast<uint32_t>(data[i + 1]) << 8 : 0) |
                                (remaining > 2 ? static_cast<uint32_t>(data[i + 2]) : 0);
        output[written++] = kAlphabet[(triple >> 18) & 0x3F];
        output[written++] = kAlphabet[(triple >> 12) & 0x3F];
        output[written++] = remaining > 1 ? kAlphabet[(triple >> 6) & 0x3F] : '=';
        output[written++] = remaining > 2 ? kAlphabet[triple & 0x3F] : '=';
        if (++groups == 20 && i + 3 < length)
        {
            output[written++] = '\r';
            output[written++] = '\n';
            groups = 0;
        }
    }
    return written;
}

extern "C" int Decrypt_Base64(const char* text, unsigned char* output, int length)
{
    if (text == nullptr || output == nullptr || length < 0)
    {
        return -1;
    }
    int decoded = 0;
    uint32_t bits = 0;
    int count = 0;
    for (int i = 0; i < length; ++i)
    {
        const char c = text[i];
        if (c == '\r' || c == '\n')
        {
            continue;
        }
        if (c == '=')
        {
            break;
        }
        const int value = DecodeChar(c);
        if (value < 0)
        {
            return -1;
        }
        bits = (bits << 6) | static_cast<uint32_t>(value);
        count += 6;
        if (count >= 8)
        {
            count -= 8;
            output[decoded++] = static_cast<unsigned char>((bits >> count) & 0xFF);
        }
    }
    output[decoded] = '\0';
    return decoded;
}

extern "C" int ENCRYPT_GetKey(const char* seed, int seedLength, unsigned char* block, int blockLength)
{
    if (block == nullptr || blockLength != 128 || (seedLength != 0 && seedLength <= 20))
    {
        return -1;
    }
    std::string defaultSeed;
    if (seed == nullptr || seedLength == 0)
    {
        defaultSeed = DefaultSeed();
        if (defaultSeed.size() <= 20)
        {
            return -1;
        }
        seed = defaultSeed.c_str();
        seedLength = static_cast<int>(defaultSeed.size());
    }
    // Longer seeds do not fit the work areas: they are refused rather than cut.
    if (seedLength + kTimeTextLength >= kWorkArea - 18)
    {
        return -1;
    }
    std::memset(block, 0, 128);

    char timeText[16];
    std::snprintf(timeText, sizeof(timeText), "%010d", static_cast<int>(std::time(nullptr)));

    char composed[kWorkArea] = {};
    std::memcpy(composed, seed, kSeedSplit);
    std::memcpy(composed + kSeedSplit, timeText, kTimeTextLength);
    std::memcpy(composed + kSeedSplit + kTimeTextLength, seed + kSeedSplit,
                static_cast<size_t>(seedLength - kSeedSplit));
    const int composedLength = static_cast<int>(std::strlen(composed));

    char encoded[kWorkArea] = {};
    const int encodedLength = Encrypt_Base64(reinterpret_cast<const unsigned char*>(composed), composedLength, encoded);
    if (encodedLength < 0)
    {
        return -1;
    }

    const int groups = (encodedLength + 3) / 4;
    for (int i = 0; i < groups && 2 * i + 1 < 32; ++i)
    {
        const uint32_t r = static_cast<uint32_t>(std::rand() % 2147483647) + 1;
        uint32_t group = 0;
        for (int b = 0; b < 4; ++b)
        {
            group |= static_cast<uint32_t>(static_cast<unsigned char>(encoded[4 * i + b])) << (8 * b);
        }
        const uint32_t first = r;
        const uint32_t second = (r & 0xFFFF) + group + static_cast<uint32_t>(i);
        std::memcpy(block + 8 * i, &first, 4);
        std::memcpy(block + 8 * i + 4, &second, 4);
    }
    return 0;
}
