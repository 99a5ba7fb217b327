#include "controller/ClientUpdate/ClientUpdateManager.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"

#include <DaxoUtils/DaxoUtils.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/CustomConfigMgr.h>

#include <json/json.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>

#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <list>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

namespace tessel
{
namespace
{
const char kLogCategory[] = "ClientUpdateManager";
const char kDefaultVersion[] = "V2.0.0.12";
const int kClientUpdateCheckItem = 3;
const int kEditionVersionKey = 5;
const int kDateLength = 8;

std::string Hex8(unsigned int value)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%08x", value);
    return text;
}

const Json::Value* Member(const Json::Value& object, const char* name)
{
    return object.find(name, name + std::strlen(name));
}

// The member's text, or empty when it is missing or no text.
std::string TextMember(const Json::Value& object, const char* name)
{
    const Json::Value* value = Member(object, name);
    return value != nullptr && value->isString() ? value->asString() : std::string();
}

// The member when it is an object with members, else null.
const Json::Value* ObjectMember(const Json::Value& object, const char* name)
{
    const Json::Value* value = Member(object, name);
    return value != nullptr && value->isObject() && !value->empty() ? value : nullptr;
}
} // namespace

struct ClientUpdateManager::Workers
{
    void WaitForAll();
    void JoinEnded();
    // Takes the list under `lock`, which it releases, and joins what it took.
    void JoinTaken(std::unique_lock<std::mutex>& lock);

    std::mutex mutex;
    std::condition_variable finished;
    int running = 0;
    // Joined, not detached: a thread that said it is done still ends its thread-local state (the TLS library's)
    // afterwards, and the process must not end before it.
    std::list<std::thread> threads;
};

void ClientUpdateManager::Workers::WaitForAll()
{
    std::unique_lock<std::mutex> lock(mutex);
    finished.wait(lock, [this] { return running == 0; });
    JoinTaken(lock);
}

void ClientUpdateManager::Workers::JoinEnded()
{
    std::unique_lock<std::mutex> lock(mutex);
    if (running == 0)
    {
        JoinTaken(lock);
    }
}

void ClientUpdateManager::Workers::JoinTaken(std::unique_lock<std::mutex>& lock)
{
    // Joined outside the lock: an ending thread takes it once more to say it is done.
    std::list<std::thread> ended;
    ended.swap(threads);
    lock.unlock();
    for (std::thread& thread : ended)
    {
        thread.join();
    }
}

ClientUpdateManager::ClientUpdateManager() : m_workers(std::make_shared<Workers>())
{
    // A check still running at the end of the application uses singletons that die at process exit:
    // it ends (within the HTTP client's time-out) while they all still live.
    if (QCoreApplication::instance() != nullptr)
    {
        const std::shared_ptr<Workers> workers = m_workers;
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                [workers] { workers->WaitForAll(); });
    }
}

ClientUpdateManager::~ClientUpdateManager()
{
    m_workers->WaitForAll();
}

void ClientUpdateManager::SetQueltAddrReader(std::function<std::string()> reader)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queltAddrReader = std::move(reader);
}

void ClientUpdateManager::AsyncCheckNewVersion()
{
    const std::shared_ptr<Workers> workers = m_workers;
    // The threads of earlier checks, all done, are ended here rather than kept to the end.
    workers->JoinEnded();
    {
        std::lock_guard<std::mutex> lock(workers->mutex);
        ++workers->running;
    }
    try
    {
        std::thread worker(
            [this, workers]
            {
                SyncCheckNewVersion();
                // Notified under the lock: once it is released, the destructor may end the object.
                std::lock_guard<std::mutex> lock(workers->mutex);
                --workers->running;
                workers->finished.notify_all();
            });
        std::lock_guard<std::mutex> lock(workers->mutex);
        workers->threads.push_back(std::move(worker));
    }
    catch (const std::system_error&)
    {
        // No thread: no check.
        std::lock_guard<std::mutex> lock(workers->mutex);
        --workers->running;
    }
}

void ClientUpdateManager::SyncCheckNewVersion()
{
    if (!FormTesselFirmwareCode() || !IsNewVersionExist())
    {
        return;
    }
    const CSystemConfig* config = Tamber::CSingleton<CSystemManager>::Instance()->GetSystemConfig();
    if (config == nullptr || config->GetInitiativePromptClientUpdate())
    {
        Q_EMIT SignalPromptUpdate();
    }
}

bool ClientUpdateManager::FormTesselFirmwareCode()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bFirmwareCodeFormed)
    {
        return true;
    }
    auto* clientConfig = OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance();
    const auto item = clientConfig->GetClientConfig(kClientUpdateCheckItem);
    if (item == nullptr)
    {
        return false;
    }
    bool number = false;
    const int itemValue = item->strValue.trimmed().toInt(&number);
    if (!number || (itemValue != 0 && itemValue != 1))
    {
        return false;
    }
    const unsigned int configFlag = itemValue == 1 ? 1 : 2;

    const QList<int> languages = clientConfig->GetClientLanguages();
    unsigned int languageSet = 0;
    if (languages.size() == 1)
    {
        if (languages.front() == 0)
        {
            languageSet = 1;
        }
        else if (languages.front() == 1)
        {
            languageSet = 2;
        }
        else
        {
            return false;
        }
    }
    else if (languages.size() >= 2)
    {
        languageSet = 3;
    }
    else
    {
        return false;
    }

    std::string buildDate = GetCompileDate();
    QString version = QString::fromLatin1(kDefaultVersion);
    const QVariant edition =
        Tamber::CSingleton<Vistrel::CCustomConfigMgr>::Instance()->GetCustomValue(kEditionVersionKey);
    if (!edition.isNull())
    {
        const QString text = OxelGUIToolkit::ConvertToUnicode(edition.toByteArray().constData());
        const int build = text.indexOf(QStringLiteral("build"));
        if (build < 0)
        {
            return false;
        }
        QString rest = text.mid(build + 5);
        bool found = false;
        for (int attempt = 0; attempt < 3 && !found; ++attempt)
        {
            if (rest.size() < kDateLength)
            {
                return false;
            }
            if (rest.at(0) == QLatin1Char('2'))
            {
                buildDate = OxelGUIToolkit::ConvertFromUnicode(rest.left(kDateLength));
                found = true;
            }
            else
            {
                rest.remove(0, 1);
            }
        }
        if (!found)
        {
            return false;
        }
        version = text.left(build);
    }
    if (!buildDate.empty())
    {
        buildDate[0] = '0';
    }

    static const QRegularExpression pattern(QStringLiteral("(\\d+)\\.(\\d+)\\.(\\d+)\\.(\\d+)"));
    const QRegularExpressionMatch match = pattern.match(version);
    if (!match.hasMatch())
    {
        return false;
    }
    char digits[64];
    std::snprintf(digits, sizeof(digits), "%02d%02d%02d%02d", match.captured(1).toInt(), match.captured(2).toInt(),
                  match.captured(3).toInt(), match.captured(4).toInt());
    const std::string versionDigits = std::string(digits).substr(0, 8);

    m_strFirmwareCode = Hex8(2) + Hex8(0x900) + Hex8(1) + Hex8(2) + Hex8(languageSet) + Hex8(1) + Hex8(configFlag) +
                        Hex8(0xFFFFFFFFu) + versionDigits + buildDate + Hex8(0xFFFFFFFFu);
    m_bFirmwareCodeFormed = true;
    return true;
}

bool ClientUpdateManager::IsNewVersionExist()
{
    std::string code;
    std::function<std::string()> addrReader;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bFirmwareCodeFormed)
        {
            return false;
        }
        code = m_strFirmwareCode;
        addrReader = m_queltAddrReader;
    }
    if (code.empty())
    {
        return false;
    }
    std::string address;
    if (addrReader)
    {
        std::lock_guard<std::mutex> lock(m_readerMutex);
        address = addrReader();
    }
    QUELT_DEVICEPACKAGE_REQPARAM request;
    request.strUrl = "https://" + address + "/v3/packages/" + code + "/111111111";
    TLOG_INFO(kLogCategory, "Requst Quelt for check new client version, url\xEF\xBC\x9A%s.", request.strUrl.c_str());

    QUELT_DEVICEPACKAGE_RSPPARAM response;
    if (!GetClientUpdatePackageInfo(request, response))
    {
        return false;
    }
    if (response.iCode == 200)
    {
        if (response.strPackageUrl.empty())
        {
            return false;
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_strNewVersion = QString::fromUtf8(response.strVersion.c_str());
            m_strPackageUrl = QString::fromUtf8(response.strPackageUrl.c_str());
        }
        TLOG_INFO(kLogCategory, "New Version %s\r\n Package url:%s", response.strVersion.c_str(),
                  response.strPackageUrl.c_str());
        return true;
    }
    TLOG_WARN(kLogCategory, "Client check update return %s\r\n check url:%s", response.strMessage.c_str(),
              request.strUrl.c_str());
    return false;
}

bool ClientUpdateManager::GetClientUpdatePackageInfo(const QUELT_DEVICEPACKAGE_REQPARAM& request,
                                                     QUELT_DEVICEPACKAGE_RSPPARAM& response)
{
    const int handle = NET_HTTPCLIENT_Create();
    if (handle < 0)
    {
        TLOG_ERROR(kLogCategory, "NET_HTTPCLIENT_Create FAILED");
        return false;
    }
    tagNET_UTILS_HTTP_SHORT_EXCHANGE_EX exchange;
    std::memset(&exchange, 0, sizeof(exchange));
    SetExchangeParam(exchange, "GET", request.strUrl.c_str());
    bool result = false;
    if (NET_HTTPCLIENT_ShortLinkExchange(handle, &exchange) == 1)
    {
        if (exchange.dwHttpStatus == 200)
        {
            response.strUrl = request.strUrl;
            response.strReserved = request.strReserved;
            std::vector<char> body(exchange.pRspBody, exchange.pRspBody + exchange.dwRspBodyLen);
            body.push_back('\0');
            TLOG_INFO(kLogCategory, "%s \r\nQuelt Rsp: \r\n%s", request.strUrl.c_str(), body.data());
            result = ParseUpdatePackageRsp(body.data(), response);
        }
        else
        {
            TLOG_ERROR(kLogCategory, "http return failed error code refer to http %d : %s",
                       static_cast<int>(exchange.dwHttpStatus), request.strUrl.c_str());
        }
    }
    else
    {
        TLOG_ERROR(kLogCategory, "NET_HTTPCLIENT_ShortLinkExchange failed error code refer to daxoUtils %d : %s",
                   NET_UTILS_GetLastError(), request.strUrl.c_str());
    }
    NET_HTTPCLIENT_Destroy(handle);
    return result;
}

void ClientUpdateManager::SetExchangeParam(tagNET_UTILS_HTTP_SHORT_EXCHANGE_EX& exchange, std::string method,
                                           const char* url)
{
    if (method == "PUT")
    {
        exchange.byMethod = NET_HTTP_METHOD_PUT;
    }
    else if (method == "POST")
    {
        exchange.byMethod = NET_HTTP_METHOD_POST;
    }
    else if (method == "DELETE")
    {
        exchange.byMethod = NET_HTTP_METHOD_DELETE;
    }
    else
    {
        exchange.byMethod = NET_HTTP_METHOD_GET;
    }
    exchange.pUrl = url;
    exchange.dwUrlLen = url != nullptr ? static_cast<unsigned int>(std::strlen(url)) : 0;
}

bool ClientUpdateManager::ParseUpdatePackageRsp(char* body, QUELT_DEVICEPACKAGE_RSPPARAM& response)
{
    if (body == nullptr)
    {
        return false;
    }
    Json::Reader reader;
    Json::Value root;
    if (!reader.parse(body, body + std::strlen(body), root, true) || !root.isObject())
    {
        return false;
    }
    // Types are checked before every conversion: a conversion of the wrong type would throw.
    const Json::Value* meta = ObjectMember(root, "meta");
    if (meta == nullptr)
    {
        return false;
    }
    const Json::Value* code = Member(*meta, "code");
    response.iCode = code != nullptr && code->isInt() ? code->asInt() : 0;
    response.strMessage = TextMember(*meta, "message");
    response.strMoreInfo = TextMember(*meta, "moreInfo");
    const Json::Value* packageInfo = ObjectMember(root, "packageInfo");
    if (packageInfo == nullptr)
    {
        return false;
    }
    response.strVersion = TextMember(*packageInfo, "version");
    response.strPackageUrl = TextMember(*packageInfo, "packageUrl");
    return true;
}

void ClientUpdateManager::GetNewVersionInfo(QString& version, QString& packageUrl)
{
    version.clear();
    packageUrl.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    version = m_strNewVersion;
    packageUrl = m_strPackageUrl;
}
} // namespace tessel
