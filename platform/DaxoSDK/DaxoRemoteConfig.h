#pragma once
// Device network library: standard configuration and control requests, and remote configurations whose
// records the device keeps sending through a callback until the configuration is stopped. Used here for
// the manual thermometry rules of a thermal channel (DaxoThermometry.h).

#include <DaxoSDK/DaxoThermometry.h>

#include <cstddef>
#include <cstdint>

constexpr unsigned int DAXO_GET_MANUALTHERM_INFO = 6706; // remote configuration: the rules' measurements
constexpr unsigned int DAXO_SET_MANUALTHERM = 6708;      // standard configuration: set or disable one rule
constexpr unsigned int DAXO_DEL_MANUALTHERM_RULE = 6778; // standard control: delete one rule

// The callback's type argument for a status (the session ended, or its outcome) and for a record of data.
constexpr unsigned int DAXO_CALLBACK_TYPE_STATUS = 0;
constexpr unsigned int DAXO_CALLBACK_TYPE_DATA = 2;

typedef void (*DAXO_RemoteConfigCallBack)(unsigned int type, void* buffer, unsigned int length, void* user);

// Condition of the manual thermometry remote configuration, 72 bytes.
struct tagDAXO_MANUALTHERM_COND
{
    std::uint32_t dwSize = 0; // 72
    std::uint32_t dwChannel = 0;
    std::uint8_t byRes[64] = {};
};
static_assert(sizeof(tagDAXO_MANUALTHERM_COND) == 72, "remote configuration condition of 72 bytes");
static_assert(offsetof(tagDAXO_MANUALTHERM_COND, dwChannel) == 4, "channel at 4");

// Condition of a rule deletion, 72 bytes.
struct tagDAXO_MANUALTHERM_DELETE
{
    std::uint32_t dwSize = 0; // 72
    std::uint32_t dwChannel = 0;
    std::uint8_t byRuleID = 0;
    std::uint8_t byRes[63] = {};
};
static_assert(sizeof(tagDAXO_MANUALTHERM_DELETE) == 72, "rule deletion record of 72 bytes");
static_assert(offsetof(tagDAXO_MANUALTHERM_DELETE, dwChannel) == 4, "channel at 4");
static_assert(offsetof(tagDAXO_MANUALTHERM_DELETE, byRuleID) == 8, "rule ID at 8");

// A standard configuration request: the condition names what is configured, the input is written, the output
// (when wanted) is read back. 104 bytes with 8-byte pointers; unused buffers are null, other bytes zero.
struct tagDAXO_STD_CONFIG
{
    void* lpCondBuffer = nullptr;
    std::uint32_t dwCondSize = 0;
    void* lpInBuffer = nullptr;
    std::uint32_t dwInSize = 0;
    void* lpOutBuffer = nullptr;
    std::uint32_t dwOutSize = 0;
    void* lpStatusBuffer = nullptr;
    std::uint32_t dwStatusSize = 0;
    void* lpXmlBuffer = nullptr;
    std::uint32_t dwXmlSize = 0;
    std::uint8_t byDataType = 0;
    std::uint8_t byRes[23] = {};
};
static_assert(sizeof(void*) != 8 || sizeof(tagDAXO_STD_CONFIG) == 104, "standard configuration of 104 bytes");
static_assert(sizeof(void*) != 8 || offsetof(tagDAXO_STD_CONFIG, lpInBuffer) == 16, "input at 16");
static_assert(sizeof(void*) != 8 || offsetof(tagDAXO_STD_CONFIG, lpOutBuffer) == 32, "output at 32");
static_assert(sizeof(void*) != 8 || offsetof(tagDAXO_STD_CONFIG, lpXmlBuffer) == 64, "XML at 64");
static_assert(sizeof(void*) != 8 || offsetof(tagDAXO_STD_CONFIG, byDataType) == 76, "data type at 76");

// A standard control request: the condition says what to do. 104 bytes with 8-byte pointers.
struct tagDAXO_STD_CONTROL
{
    void* lpCondBuffer = nullptr;
    std::uint32_t dwCondSize = 0;
    void* lpStatusBuffer = nullptr;
    std::uint32_t dwStatusSize = 0;
    void* lpXmlBuffer = nullptr;
    std::uint32_t dwXmlSize = 0;
    std::uint8_t byDataType = 0;
    std::uint8_t byRes[55] = {};
};
static_assert(sizeof(void*) != 8 || sizeof(tagDAXO_STD_CONTROL) == 104, "standard control of 104 bytes");
static_assert(sizeof(void*) != 8 || offsetof(tagDAXO_STD_CONTROL, lpStatusBuffer) == 16, "status at 16");
static_assert(sizeof(void*) != 8 || offsetof(tagDAXO_STD_CONTROL, lpXmlBuffer) == 32, "XML at 32");
static_assert(sizeof(void*) != 8 || offsetof(tagDAXO_STD_CONTROL, byDataType) == 44, "data type at 44");

// Returns the handle of the remote configuration, negative on failure. The callback runs on a thread of the
// library.
long DAXO_StartRemoteConfig(int loginID, unsigned int command, void* condBuffer, unsigned int condSize,
                            DAXO_RemoteConfigCallBack callBack, void* user);
// Returns once no callback of the handle runs any more (unless called from that callback).
bool DAXO_StopRemoteConfig(long handle);
// The state a polled remote configuration (one opened without a callback) reports now; false with the last
// error set when it cannot be read.
bool DAXO_GetRemoteConfigState(long handle, void* state);
bool DAXO_SetSTDConfig(int loginID, unsigned int command, tagDAXO_STD_CONFIG* config);
bool DAXO_STDControl(int loginID, unsigned int command, tagDAXO_STD_CONTROL* control);
