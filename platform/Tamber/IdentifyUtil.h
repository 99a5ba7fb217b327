#pragma once
// The identify functions: the authentication settings that the client shares with the server components.
// The store is the file "IdentifyStore.dat" in the executable's folder, readable and writable by its owner
// only. Results: 0 on success, else one of the codes below.

#include <cstddef>

struct tagRegCfgInfo
{
    char szEncryptName[20];
    char szEncryptMode[20];
    char szDigest[20];
    char szSaltKey[17];
    char szSecretKey[17];
    unsigned char byRes[2];
    int iKeyLength;
    int iAuthenType;
    int iSecurityLevel;
    int iPadding;
};
static_assert(sizeof(tagRegCfgInfo) == 112, "settings record of 112 bytes");
static_assert(offsetof(tagRegCfgInfo, szEncryptMode) == 20, "mode at byte 20");
static_assert(offsetof(tagRegCfgInfo, szDigest) == 40, "digest at byte 40");
static_assert(offsetof(tagRegCfgInfo, szSaltKey) == 60, "salt key at byte 60");
static_assert(offsetof(tagRegCfgInfo, szSecretKey) == 77, "secret key at byte 77");
static_assert(offsetof(tagRegCfgInfo, iKeyLength) == 96, "key length at byte 96");
static_assert(offsetof(tagRegCfgInfo, iAuthenType) == 100, "authentication type at byte 100");
static_assert(offsetof(tagRegCfgInfo, iSecurityLevel) == 104, "security level at byte 104");
static_assert(offsetof(tagRegCfgInfo, iPadding) == 108, "padding at byte 108");

namespace Tamber
{
namespace IdentifyUtil
{
constexpr int IDENTIFY_ERROR_PARAMETER = static_cast<int>(0x80000001u); // a null record
constexpr int IDENTIFY_ERROR_NOT_INIT = static_cast<int>(0x80000002u);  // release without an initialisation
constexpr int IDENTIFY_ERROR_STORE = static_cast<int>(0x80000003u);     // the store cannot be read or written
constexpr int IDENTIFY_ERROR_NO_CONFIG = static_cast<int>(0x8000000Eu); // the store holds no settings

// 0 when the store holds settings; IDENTIFY_ERROR_NO_CONFIG while it is missing.
int InitIdentifyLib();
int ReleaseIdentifyLib();
// Fills the record from the store.
int ReadIdentifyInfo(tagRegCfgInfo* info);
// Replaces the stored settings; the file is owner-only from its first byte.
int WriteIdenteifyInfo(tagRegCfgInfo* info);
} // namespace IdentifyUtil
} // namespace Tamber
