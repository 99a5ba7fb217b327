#pragma once
// Network utilities of the device libraries.

#include <cstddef>

bool NET_UTILS_Init();
// Folder from which the utilities load their companion library of the given kind.
bool NET_UTILS_SetDllLoadPath(int kind, const char* path);
bool NET_UTILS_SetLogToFile(int level, const char* folder, bool autoDelete);
bool NET_UTILS_Fini();

// HTTP client. A handle carries the settings of its exchanges and owns the answer of the last one.
constexpr int NET_HTTPCLIENT_PARAM_AUTH = 1;     // values: user name, password (answered to a 401 challenge)
constexpr int NET_HTTPCLIENT_PARAM_GET = 2;      // no values: exchanges are GET requests without a body
constexpr int NET_HTTPCLIENT_PARAM_MAX_BODY = 3; // value 1: unsigned int, the largest answer body taken
constexpr int NET_HTTPCLIENT_PARAM_TIMEOUT = 4;  // value 1: unsigned int, milliseconds for a whole exchange

// One exchange: the caller fills the URL, the client the answer body (valid until the next exchange or
// the handle's end). Only "http://" URLs are spoken; redirects are answers like any other failure.
struct NET_HTTPCLIENT_EXCHANGE
{
    const char* pUrl;
    unsigned int dwUrlLen;
    unsigned char byRes1[4];
    const unsigned char* pAnswer;
    unsigned int dwAnswerLen;
    unsigned char byRes2[4];
    unsigned char byFlag;
    unsigned char byRes3[15];
};
static_assert(sizeof(NET_HTTPCLIENT_EXCHANGE) == 48, "exchange record of 48 bytes");
static_assert(offsetof(NET_HTTPCLIENT_EXCHANGE, dwUrlLen) == 8, "URL length at byte 8");
static_assert(offsetof(NET_HTTPCLIENT_EXCHANGE, pAnswer) == 16, "answer at byte 16");
static_assert(offsetof(NET_HTTPCLIENT_EXCHANGE, dwAnswerLen) == 24, "answer length at byte 24");
static_assert(offsetof(NET_HTTPCLIENT_EXCHANGE, byFlag) == 32, "flag at byte 32");

// A new handle, negative on failure.
int NET_HTTPCLIENT_Create();
bool NET_HTTPCLIENT_SetParam(int handle, int type, const void* value1, unsigned int length1, const void* value2,
                             unsigned int length2);
// True for an answer of status 2xx, whose body is then in the record.
bool NET_HTTPCLIENT_ShortLinkExchange(int handle, NET_HTTPCLIENT_EXCHANGE* exchange);
bool NET_HTTPCLIENT_Destroy(int handle);
