#pragma once
// E-mail of the UI data controller, reached through OxelGUIToolkit::CUiSingleton<CEmailManager>::Instance().
// A message goes out through the network utilities' SMTP client with the stored e-mail settings, on a
// thread of the manager's own; the caller's thread never waits for the server. A message that does not go out
// is logged with its subject and body and told to the operator; at the end of the application nothing waits
// for a mail server.

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QThreadPool>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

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

    // Ends the sending at QCoreApplication::aboutToQuit when an application object exists (see Shutdown).
    explicit CEmailManager(QObject* parent = nullptr);
    // Shutdown.
    ~CEmailManager() override;

    void SetSettingsReader(SettingsReader reader);

    // Queues one message with the stored settings; attachments are paths of files, read when the
    // message is sent. True when it was queued: no reader, no settings, no receiver, a setting that
    // does not fit the SMTP client or a manager shut down give false. The outcome of the sending is logged; a
    // failure is also told: the first of a run of failures as a notice with an event, the others as events.
    bool CreateEmail(QWidget* parent, const QString& subject, const QString& body, const QStringList& attachments,
                     int sendType, int operationType);

    // The end of the sending: queued messages are dropped and the one being sent is abandoned, each logged with
    // its subject and body; later ones are refused. Returns once the sending thread has stopped, whatever the
    // mail server does.
    void Shutdown();

    // A message of the queue as the operator sees it (the message queue dialog).
    struct QueuedMail
    {
        QString subject;
        int iReceivers = 0;
        bool bSending = false;
    };
    // The message being sent, then those waiting, in the order they go out.
    std::vector<QueuedMail> QueuedMails();

    // " The server said: "…"" with the words of a server's reply (NET_SMTPCLIENT_GetLastReply): without its
    // reply and status codes, printable characters only, cut to a line's length; empty when there are none.
    static QString ServerSaid(const std::string& reply);

private:
    struct Outgoing;

    void SendQueued();
    // Sends one message and logs, and tells, what came of it.
    void Send(const Outgoing& mail);
    void TellFailure(const Outgoing& mail, int code, const std::string& reply);

    std::mutex m_mutex;
    SettingsReader m_reader;
    std::deque<std::shared_ptr<Outgoing>> m_queue;
    std::shared_ptr<Outgoing> m_pSending; // the message being sent, null between messages
    bool m_bDraining = false;             // a task of the pool takes the queue
    int m_iSendingHandle = -1;            // the SMTP handle of the message being sent
    bool m_bClosing = false;              // shut down: nothing is sent any more
    bool m_bFailureTold = false;          // the running failures were shown as a notice
    QThreadPool m_pool;
};
