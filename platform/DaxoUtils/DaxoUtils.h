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

// The calling thread's code of the last failed operation (0 none); each failure sets it, and a success
// leaves it as it was. Codes of the utilities (module 17 of the system's error texts):
constexpr int NET_UTILS_NOERROR = 0;
constexpr int NET_UTILS_ERROR_PARAMETER = 1;     // an argument or record field the call cannot take
constexpr int NET_UTILS_ERROR_HANDLE = 2;        // no such handle
constexpr int NET_UTILS_ERROR_CONNECT = 3;       // the server was not reached
constexpr int NET_UTILS_ERROR_TIMEOUT = 4;       // the server did not answer in time
constexpr int NET_UTILS_ERROR_TLS = 5;           // no encrypted connection: handshake failed or certificate refused
constexpr int NET_UTILS_ERROR_PROTOCOL = 6;      // an answer the protocol does not allow there
constexpr int NET_UTILS_ERROR_NOT_SUPPORTED = 7; // the server offers no STARTTLS, or no login mechanism spoken here
constexpr int NET_UTILS_ERROR_AUTH = 8; // the server refused the user name and password, or asked for an unknown scheme
constexpr int NET_UTILS_ERROR_SENDER = 9;        // the server refused the sender
constexpr int NET_UTILS_ERROR_RECIPIENT = 10;    // the server refused a recipient
constexpr int NET_UTILS_ERROR_DATA = 11;         // the server refused the message
constexpr int NET_UTILS_ERROR_NO_RECIPIENT = 12; // a message without any recipient
constexpr int NET_UTILS_ERROR_CLOSED = 13;       // the server closed the connection
constexpr int NET_UTILS_ERROR_HTTP_STATUS = 14;  // the HTTP answer's status is not 2xx
constexpr int NET_UTILS_ERROR_REFUSED = 15;      // the server greeted with a refusal of its service
int NET_UTILS_GetLastError();

// SMTP client. A handle carries one message: its settings, recipients, attachments and body. Texts are
// NUL-terminated bytes in their fields; one that fills its field without a NUL is refused.
constexpr int NET_SMTP_ENCRYPT_NONE = 0;
constexpr int NET_SMTP_ENCRYPT_STARTTLS = 1;
constexpr int NET_SMTP_ENCRYPT_SSL = 2;

struct tagNET_UTILS_SMTP_PARAM
{
    int iEncryptType;          // NET_SMTP_ENCRYPT_*; encrypted connections verify the server's certificate
    unsigned int dwVersion;    // 1, the record's layout
    char szServer[256];        // host name or address
    unsigned short wPort;      // 0: 25, or 465 with SSL
    char szSender[256];        // the address of MAIL FROM and of the "From" header
    char szSubject[256];       // UTF-8
    char szUserName[256];      // used only with iServerAuth 1
    char szPassword[130];      // used only with iServerAuth 1; never journalled
    unsigned int dwAuthMethod; // 0: PLAIN when offered, else LOGIN
    int iServerAuth;           // 1: log in before sending
    unsigned char byRes1[128];
    unsigned int dwConnectTimeout; // milliseconds; 0: 30000
    unsigned int dwSendTimeout;
    unsigned int dwRecvTimeout;
    unsigned char byRes2[116];
};
static_assert(sizeof(tagNET_UTILS_SMTP_PARAM) == 1428, "SMTP parameter record of 1428 bytes");
static_assert(offsetof(tagNET_UTILS_SMTP_PARAM, szServer) == 8, "server at byte 8");
static_assert(offsetof(tagNET_UTILS_SMTP_PARAM, wPort) == 264, "port at byte 264");
static_assert(offsetof(tagNET_UTILS_SMTP_PARAM, szSender) == 266, "sender at byte 266");
static_assert(offsetof(tagNET_UTILS_SMTP_PARAM, szSubject) == 522, "subject at byte 522");
static_assert(offsetof(tagNET_UTILS_SMTP_PARAM, szUserName) == 778, "user name at byte 778");
static_assert(offsetof(tagNET_UTILS_SMTP_PARAM, szPassword) == 1034, "password at byte 1034");
static_assert(offsetof(tagNET_UTILS_SMTP_PARAM, dwAuthMethod) == 1164, "login mechanism at byte 1164");
static_assert(offsetof(tagNET_UTILS_SMTP_PARAM, iServerAuth) == 1168, "server authentication at byte 1168");
static_assert(offsetof(tagNET_UTILS_SMTP_PARAM, dwConnectTimeout) == 1300, "time-outs from byte 1300");

struct tagSMTP_MAIL_BODY
{
    unsigned int dwBodyType;   // 0: plain text, UTF-8
    const char* pBody;         // copied by SetMailBody
    unsigned int dwBodyLength; // byte length plus 1 for the terminating NUL
};
static_assert(offsetof(tagSMTP_MAIL_BODY, pBody) == 8, "body at byte 8");
static_assert(offsetof(tagSMTP_MAIL_BODY, dwBodyLength) == 16, "body length at byte 16");

constexpr int NET_SMTP_RECIPIENT_TO = 0;
// Text in memory: the length counts its terminating NUL, and the text ends at the first NUL.
constexpr int NET_SMTP_ATTACHMENT_TEXT = 1;
// Bytes in memory: exactly length bytes.
constexpr int NET_SMTP_ATTACHMENT_BYTES = 2;

// A new handle holding a copy of the record, -1 on failure.
int NET_SMTPCLIENT_Create(const tagNET_UTILS_SMTP_PARAM* param);
// type NET_SMTP_RECIPIENT_TO; reserved 0. An address holding a line break or angle bracket is refused.
bool NET_SMTPCLIENT_AddRecipient(int handle, int type, const char* address, int reserved);
bool NET_SMTPCLIENT_AddAttachment(int handle, int kind, const char* name, const char* content, int length);
bool NET_SMTPCLIENT_SetMailBody(int handle, const tagSMTP_MAIL_BODY* body);
// Sends the message and returns once the exchange with the server is over. mode and reserved: 0.
bool NET_SMTPCLIENT_SendMail(int handle, int mode, int reserved);
// Also from another thread: a send in flight on the handle then gives up within a moment, failing with
// NET_UTILS_ERROR_HANDLE, whatever the server does.
bool NET_SMTPCLIENT_Destroy(int handle);
// The server's reply behind the calling thread's last failed SMTP call, as the server sent it (code and text, the
// lines of a reply joined by blanks); empty when no reply of the server made that call fail. Valid until the
// thread's next failed SMTP call.
const char* NET_SMTPCLIENT_GetLastReply();

// One exchange of any method over "http://" or "https://". The caller zeroes the record and fills the
// URL and the method; the client sets the body (zero-terminated, valid until the next exchange or the
// handle's end) and the status. HTTPS verifies the server's certificate and host name.
constexpr unsigned char NET_HTTP_METHOD_GET = 0;
constexpr unsigned char NET_HTTP_METHOD_PUT = 1;
constexpr unsigned char NET_HTTP_METHOD_POST = 2;
constexpr unsigned char NET_HTTP_METHOD_DELETE = 3;

struct tagNET_UTILS_HTTP_SHORT_EXCHANGE_EX
{
    const char* pUrl;
    unsigned int dwUrlLen;
    unsigned char byRes1[4];
    const char* pRspBody;
    unsigned int dwRspBodyLen;
    unsigned int dwHttpStatus;
    unsigned char byMethod;
    unsigned char byRes2[31];
};
static_assert(sizeof(tagNET_UTILS_HTTP_SHORT_EXCHANGE_EX) == 64, "short exchange record of 64 bytes");
static_assert(offsetof(tagNET_UTILS_HTTP_SHORT_EXCHANGE_EX, dwUrlLen) == 8, "URL length at byte 8");
static_assert(offsetof(tagNET_UTILS_HTTP_SHORT_EXCHANGE_EX, pRspBody) == 16, "answer body at byte 16");
static_assert(offsetof(tagNET_UTILS_HTTP_SHORT_EXCHANGE_EX, dwHttpStatus) == 28, "HTTP status at byte 28");
static_assert(offsetof(tagNET_UTILS_HTTP_SHORT_EXCHANGE_EX, byMethod) == 32, "method at byte 32");

// 1 when an answer arrived, whatever its status; 0 otherwise (NET_UTILS_GetLastError tells why).
int NET_HTTPCLIENT_ShortLinkExchange(int handle, tagNET_UTILS_HTTP_SHORT_EXCHANGE_EX* exchange);
