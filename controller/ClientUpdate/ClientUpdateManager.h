#pragma once

#include <OxelGUIToolkit/UiSingleton.h>

#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>
#include <memory>
#include <mutex>
#include <string>

struct tagNET_UTILS_HTTP_SHORT_EXCHANGE_EX;

namespace tessel
{
// Asks the cloud service, on a thread of its own, whether a newer package of this client exists. Reached
// through OxelGUIToolkit::CUiSingleton<tessel::ClientUpdateManager>::Instance().
class ClientUpdateManager : public QObject, public OxelGUIToolkit::CUiSingleton<ClientUpdateManager>
{
    Q_OBJECT

public:
    struct QUELT_DEVICEPACKAGE_REQPARAM
    {
        std::string strUrl;
        std::string strReserved; // stays empty
    };

    struct QUELT_DEVICEPACKAGE_RSPPARAM
    {
        std::string strUrl;
        std::string strReserved;
        int iCode = 0;
        std::string strMessage;
        std::string strMoreInfo;
        std::string strVersion;
        std::string strPackageUrl;
        std::string strPackageName; // never filled
        std::string strDescription; // never filled
    };

    // Starts a check on a new detached thread and returns at once.
    void AsyncCheckNewVersion();
    // The whole check on the calling thread; emits SignalPromptUpdate when a package was found and the
    // prompt is not switched off.
    void SyncCheckNewVersion();
    bool FormTesselFirmwareCode();
    bool IsNewVersionExist();
    bool GetClientUpdatePackageInfo(const QUELT_DEVICEPACKAGE_REQPARAM& request,
                                    QUELT_DEVICEPACKAGE_RSPPARAM& response);
    void SetExchangeParam(tagNET_UTILS_HTTP_SHORT_EXCHANGE_EX& exchange, std::string method, const char* url);
    bool ParseUpdatePackageRsp(char* body, QUELT_DEVICEPACKAGE_RSPPARAM& response);
    // The client's build date as eight digits, year, month and day.
    std::string GetCompileDate();
    // A compiler's date ("Mmm dd yyyy", the day padded with a space) as those eight digits.
    static std::string CompileDateDigits(const char* buildDate);
    // Both empty until a check found a package; then its version and the package URL.
    void GetNewVersionInfo(QString& version, QString& packageUrl);

    // Where the cloud service's address comes from: the start-up points it at the upgrade server's
    // configuration (this layer cannot reach it), tests at a server of their own. Empty until then.
    void SetQueltAddrReader(std::function<std::string()> reader);

Q_SIGNALS:
    void SignalPromptUpdate();

private:
    friend class OxelGUIToolkit::CUiSingleton<ClientUpdateManager>;
    ClientUpdateManager();
    // Waits for the checks still running: they use this object until they end.
    ~ClientUpdateManager() override;

    struct Workers;

    QString m_strNewVersion;
    QString m_strPackageUrl;
    std::mutex m_mutex;
    std::string m_strFirmwareCode;
    bool m_bFirmwareCodeFormed = false;
    std::function<std::string()> m_queltAddrReader;
    // The reader keeps what it read for later calls, unguarded: checks at once read the address in turn.
    std::mutex m_readerMutex;
    std::shared_ptr<Workers> m_workers;
};
} // namespace tessel
