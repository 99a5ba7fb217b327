#pragma once
// AES-256-CBC (PKCS#7 padding) with Base64 text, Base64 alone and iterated SHA-256, over OpenSSL.
//
// The AES functions use one process-wide parameter pair. It starts as DefaultAESParams(), the built-in
// default; the application's start-up installs its own pair with SetAESParams before anything is
// encrypted. Encoded texts carry a short check of the plain text, so decoding text that the encoder
// did not make under the same pair fails instead of giving garbage.

#include <cstddef>
#include <string>

namespace Tamber
{
namespace Encrypt
{
struct AESParams
{
    std::string key; // 32 bytes
    std::string iv;  // 16 bytes
};

// The built-in pair, the one setting the whole process shares until start-up replaces it.
const AESParams& DefaultAESParams();
// Installs the pair process-wide and returns the one it replaces. A pair whose key is not 32 bytes or
// whose iv is not 16 bytes is installed too, and makes every AES call fail until a valid one comes.
AESParams SetAESParams(const AESParams& params);
AESParams GetAESParams();

// out = Base64(AES(in)). False (out untouched) when the installed pair is unusable.
bool Base64AndAESEncode(std::string& out, const std::string& in);
// The reverse. False (out untouched) for text that is not Base64 or does not decrypt under the pair.
bool AESBase64Decode(std::string& out, const std::string& in);

// Standard Base64 with padding; decoding accepts only that form (no white space).
bool Base64Encode(std::string& out, const std::string& in);
bool Base64EncodeEx(std::string& out, const unsigned char* data, std::size_t length);
bool Base64Decode(std::string& out, const std::string& in);

// out = Base64(SHA-256 applied count times: d1 = H(in), dn = H(d(n-1))). False for count < 1.
bool Sha256AndBase64(std::string& out, const std::string& in, int count);
// The same under the given pair, leaving the process-wide one alone: for callers whose texts belong to
// a pair of their own while other threads encrypt under the installed one.
bool Base64AndAESEncode(std::string& out, const std::string& in, const AESParams& params);
bool AESBase64Decode(std::string& out, const std::string& in, const AESParams& params);
} // namespace Encrypt
} // namespace Tamber
