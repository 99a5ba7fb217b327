#pragma once
// E-mail of the UI data controller, reached through OxelGUIToolkit::CUiSingleton<CEmailManager>::Instance().
// A message goes out through the network utilities' SMTP client with the stored e-mail settings, on a
// thread of the manager's own; the caller's thread never waits for the server.

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QThreadPool>

#include <functional>
#include <mutex>
#include <string>

class QWidget;

class CEmailManager : public QObject
{
public:
    // The stored e-mail settings, as the e-mail options page keeps them. Texts in the local 8-bit
    // encoding; receivers joined with ";".
    struct EmailSettings
    {
        std::string strServer;
        unsigned short wPort = 0;
        std::string strUserName;
        std::string strPassword; // read for one message only; never logged
        std::string strFrom;
        std::string strTo;
        bool bSSL = false;
        bool bSTARTTLS = false;
        bool bServerAuth = false;
    };
    // Fills the settings; false when there are none. Installed by whoever holds the stored settings.
    using SettingsReader = std::function<bool(EmailSettings&)>;

    // Send types and operation types CreateEmail takes.
    static constexpr int kSendWithStoredSettings = 0; // the stored account and receivers
    static constexpr int kOperationAlarm = 1;         // a message about an alarm or event

    explicit CEmailManager(QObject* parent = nullptr);
    // Waits for the messages still being sent.
    ~CEmailManager() override;

    void SetSettingsReader(SettingsReader reader);

    // Queues one message with the stored settings; attachments are paths of files, read when the
    // message is sent. True when it was queued: no reader, no settings, no receiver or a setting that
    // does not fit the SMTP client give false. The outcome of the sending is logged.
    bool CreateEmail(QWidget* parent, const QString& subject, const QString& body, const QStringList& attachments,
                     int sendType, int operationType);

private:
    std::mutex m_mutex;
    SettingsReader m_reader;
    QThreadPool m_pool;
};
