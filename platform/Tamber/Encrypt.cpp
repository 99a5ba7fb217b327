/*
 * Encrypts text with AES-256-CBC into Base64 and back, and offers plain Base64 and a repeated
 * SHA-256 digest. Encoding appends a short hash of the text, encrypts both and writes Base64;
 * decoding runs the same steps backwards and accepts the text only when the hash matches. The key
 * and IV pair is shared by the process behind a mutex, and the overloads without a pair work on a
 * copy of it, so text decodes only under the pair it was encoded with. Outputs are assigned only
 * on success.
 */
#include <Tamber/Encrypt.h>

#include <Journal/Reset.h>

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <mutex>

namespace Tamber
{
namespace Encrypt
{
namespace
{
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kIvSize = 16;
// Part of the stored format: another size would make text encoded earlier fail to decode.
constexpr std::size_t kCheckSize = 4; // leading bytes of SHA-256(plain) appended before encryption

// The built-in default pair; start-up replaces it with SetAESParams.
constexpr char kDefaultKey[] = "Tamber-AES256-Default-Key-000001";
constexpr char kDefaultIv[] = "Tamber-IV-000001";
// The minus 1 leaves out the terminating zero of the literals.
static_assert(sizeof(kDefaultKey) - 1 == kKeySize && sizeof(kDefaultIv) - 1 == kIvSize);

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// A local static exists from its first use, so code running during static initialisation can
// already lock it.
std::mutex& ParamsMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Hands out the shared pair itself, so callers hold ParamsMutex for as long as they use the
// reference.
AESParams& CurrentParams()
{
    static AESParams params = DefaultAESParams();
    return params;
}

// Tests that run one after another in one process each start with the default pair.
const bool kParamsReset = (Journal::AtResetState(
                               []
                               {
                                   std::lock_guard<std::mutex> lock(ParamsMutex());
                                   CurrentParams() = DefaultAESParams();
                               }),
                           true);

using Digest = std::array<unsigned char, 32>;

bool Sha256(Digest& digest, const unsigned char* data, std::size_t length)
{
    unsigned int size = 0;
    return EVP_Digest(data, length, digest.data(), &size, EVP_sha256(), nullptr) == 1 && size == digest.size();
}

bool Sha256(Digest& digest, const std::string& data)
{
    return Sha256(digest, reinterpret_cast<const unsigned char*>(data.data()), data.size());
}

// Both directions share this path. OpenSSL pads by default, adding 1 to 16 bytes: 16 bytes of
// input become 32 of cipher. When decrypting, the final call fails on broken padding or an
// incomplete block.
bool AesCbc(std::string& out, const std::string& in, const AESParams& params, bool encrypt)
{
    // OpenSSL gets bare pointers and reads 32 and 16 bytes from them, so shorter strings would be
    // read past their end.
    if (params.key.size() != kKeySize || params.iv.size() != kIvSize)
    {
        return false;
    }
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr,
                                      reinterpret_cast<const unsigned char*>(params.key.data()),
                                      reinterpret_cast<const unsigned char*>(params.iv.data()), encrypt ? 1 : 0) != 1)
    {
        return false;
    }
    // The spare block leaves room for the padding; the resize below cuts the buffer to the bytes
    // really written.
    std::string result(in.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int updated = 0;
    int finished = 0;
    auto* target = reinterpret_cast<unsigned char*>(result.data());
    if (EVP_CipherUpdate(context.get(), target, &updated, reinterpret_cast<const unsigned char*>(in.data()),
                         static_cast<int>(in.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), target + updated, &finished) != 1)
    {
        return false;
    }
    result.resize(static_cast<std::size_t>(updated + finished));
    out.swap(result);
    return true;
}

// The inverse of kAlphabet, so both must keep the same order. The padding sign gives -1 like any
// other foreign character.
int Base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
    {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z')
    {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9')
    {
        return c - '0' + 52;
    }
    if (c == '+')
    {
        return 62;
    }
    if (c == '/')
    {
        return 63;
    }
    return -1;
}
} // namespace

const AESParams& DefaultAESParams()
{
    static const AESParams params{kDefaultKey, kDefaultIv};
    return params;
}

// Returns the replaced pair so that a caller can put it back. Lengths are not checked until
// AesCbc, where a pair of the wrong size makes encoding and decoding return false.
AESParams SetAESParams(const AESParams& params)
{
    std::lock_guard<std::mutex> lock(ParamsMutex());
    AESParams previous = CurrentParams();
    CurrentParams() = params;
    return previous;
}

// Returns a copy, since a reference would be read after the lock is released.
AESParams GetAESParams()
{
    std::lock_guard<std::mutex> lock(ParamsMutex());
    return CurrentParams();
}

bool Base64AndAESEncode(std::string& out, const std::string& in)
{
    return Base64AndAESEncode(out, in, GetAESParams());
}

// A text of 5 bytes grows to 9 with the check, 16 after encryption and 24 Base64 characters. An
// empty text also gives 24.
bool Base64AndAESEncode(std::string& out, const std::string& in, const AESParams& params)
{
    Digest check{};
    if (!Sha256(check, in))
    {
        return false;
    }
    std::string plain = in;
    plain.append(reinterpret_cast<const char*>(check.data()), kCheckSize);
    std::string cipher;
    if (!AesCbc(cipher, plain, params, true))
    {
        return false;
    }
    return Base64Encode(out, cipher);
}

bool AESBase64Decode(std::string& out, const std::string& in)
{
    return AESBase64Decode(out, in, GetAESParams());
}

bool AESBase64Decode(std::string& out, const std::string& in, const AESParams& params)
{
    std::string cipher;
    std::string plain;
    // An empty input is valid Base64 but never comes from the encoder, hence the test for an empty
    // cipher. The length test keeps the subtraction below from wrapping.
    if (!Base64Decode(cipher, in) || cipher.empty() || !AesCbc(plain, cipher, params, false) ||
        plain.size() < kCheckSize)
    {
        return false;
    }
    const std::string text = plain.substr(0, plain.size() - kCheckSize);
    Digest check{};
    // A wrong key can still leave valid padding by chance; comparing the hash bytes catches that.
    if (!Sha256(check, text) ||
        plain.compare(text.size(), kCheckSize, reinterpret_cast<const char*>(check.data()), kCheckSize) != 0)
    {
        return false;
    }
    out = text;
    return true;
}

bool Base64Encode(std::string& out, const std::string& in)
{
    return Base64EncodeEx(out, reinterpret_cast<const unsigned char*>(in.data()), in.size());
}

// A null pointer is accepted only with length 0, which gives an empty string.
bool Base64EncodeEx(std::string& out, const unsigned char* data, std::size_t length)
{
    if (data == nullptr && length != 0)
    {
        return false;
    }
    std::string result;
    // Four characters for each started group of three bytes: 5 bytes give 7 / 3 * 4 = 8.
    result.reserve((length + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= length; i += 3)
    {
        const unsigned value = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        result += kAlphabet[(value >> 18) & 63];
        result += kAlphabet[(value >> 12) & 63];
        result += kAlphabet[(value >> 6) & 63];
        result += kAlphabet[value & 63];
    }
    if (length - i == 1)
    {
        // One byte left gives two characters and two padding signs: "M" (0x4D) becomes "TQ==".
        const unsigned value = data[i] << 16;
        result += kAlphabet[(value >> 18) & 63];
        result += kAlphabet[(value >> 12) & 63];
        result += "==";
    }
    else if (length - i == 2)
    {
        const unsigned value = (data[i] << 16) | (data[i + 1] << 8);
        result += kAlphabet[(value >> 18) & 63];
        result += kAlphabet[(value >> 12) & 63];
        result += kAlphabet[(value >> 6) & 63];
        result += '=';
    }
    out.swap(result);
    return true;
}

bool Base64Decode(std::string& out, const std::string& in)
{
    // Whole groups of four only, so unpadded text and stray line breaks are refused; an empty text
    // decodes to an empty result.
    if (in.size() % 4 != 0)
    {
        return false;
    }
    std::string result;
    result.reserve(in.size() / 4 * 3);
    for (std::size_t i = 0; i < in.size(); i += 4)
    {
        const bool last = i + 4 == in.size();
        int values[4];
        int padding = 0;
        for (int j = 0; j < 4; ++j)
        {
            const char c = in[i + j];
            // Padding counts only in the last two places of the last group; elsewhere it falls
            // through to Base64Value and is refused.
            if (c == '=' && last && j >= 2)
            {
                values[j] = 0;
                ++padding;
                continue;
            }
            if (padding > 0)
            {
                return false; // data after padding
            }
            values[j] = Base64Value(c);
            if (values[j] < 0)
            {
                return false;
            }
        }
        // "TQ==" gives 0x4D0000 and passes as one byte, while "TR==" gives 0x4D1000 and is
        // refused, so no two texts decode to the same bytes.
        const unsigned value = (values[0] << 18) | (values[1] << 12) | (values[2] << 6) | values[3];
        // Only the canonical form: the bits dropped by the padding must be zero.
        if ((padding == 1 && (value & 0xFF) != 0) || (padding == 2 && (value & 0xFFFF) != 0))
        {
            return false;
        }
        result += static_cast<char>((value >> 16) & 0xFF);
        if (padding < 2)
        {
            result += static_cast<char>((value >> 8) & 0xFF);
        }
        if (padding < 1)
        {
            result += static_cast<char>(value & 0xFF);
        }
    }
    out.swap(result);
    return true;
}

// Hashes count times in all. Later rounds take the raw 32 bytes of the digest before, not its
// Base64 form, and only the last one is encoded, always to 44 characters.
bool Sha256AndBase64(std::string& out, const std::string& in, int count)
{
    if (count < 1)
    {
        return false;
    }
    Digest digest{};
    if (!Sha256(digest, in))
    {
        return false;
    }
    for (int i = 1; i < count; ++i)
    {
        Digest next{};
        if (!Sha256(next, digest.data(), digest.size()))
        {
            return false;
        }
        digest = next;
    }
    return Base64EncodeEx(out, digest.data(), digest.size());
}
} // namespace Encrypt
} // namespace Tamber
