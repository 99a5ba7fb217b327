#include <Vistrel/EmailManager.h>

#include <DaxoUtils/DaxoUtils.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Log.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cstring>
#include <memory>
#include <vector>

namespace
{
const char* const kLogCategory = "Email";

void Wipe(void* data, std::size_t size)
{
    volatile unsigned char* bytes = static_cast<volatile unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
    {
        bytes[i] = 0;
    }
}

void Wipe(std::string& text)
{
    if (!text.empty())
    {
        Wipe(&text[0], text.size());
    }
    text.clear();
}

// The record of the SMTP client with the account; it holds the password, so it wipes itself.
struct Outgoing
{
    tagNET_UTILS_SMTP_PARAM param;
    std::vector<std::string> receivers;
    QStringList attachments;
    std::string body;

    Outgoing() { std::memset(&param, 0, sizeof(param)); }
    ~Outgoing() { Wipe(&param, sizeof(param)); }
    Outgoing(const Outgoing&) = delete;
    Outgoing& operator=(const Outgoing&) = delete;
};

template <std::size_t N> bool CopyText(char (&field)[N], const std::string& text)
{
    if (text.size() >= N)
    {
        return false;
    }
    std::memcpy(field, text.c_str(), text.size() + 1);
    return true;
}

// A subject cut to fit its field, never inside a UTF-8 sequence.
template <std::size_t N> void CopyCut(char (&field)[N], const std::string& text)
{
    std::size_t length = std::min(text.size(), N - 1);
    while (length > 0 && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
    {
        --length;
    }
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

// The subject comes from device and resource names: a control character, a line break above all, would end the
// header and start one of the sender's choosing.
QString OneHeaderLine(const QString& subject)
{
    QString line;
    line.reserve(subject.size());
    for (const QChar c : subject)
    {
        if (c.category() != QChar::Other_Control)
        {
            line += c;
        }
    }
    return line;
}

void Send(const Outgoing& mail)
{
    const int handle = NET_SMTPCLIENT_Create(&mail.param);
    if (handle == -1)
    {
        TLOG_ERROR(kLogCategory, "E-mail not sent: SMTP client refused the settings, error %d",
                   NET_UTILS_GetLastError());
        return;
    }
    int error = NET_UTILS_NOERROR;
    for (const std::string& receiver : mail.receivers)
    {
        if (!NET_SMTPCLIENT_AddRecipient(handle, NET_SMTP_RECIPIENT_TO, receiver.c_str(), 0))
        {
            error = NET_UTILS_GetLastError();
            break;
        }
    }
    for (int i = 0; error == NET_UTILS_NOERROR && i < mail.attachments.size(); ++i)
    {
        QFile file(mail.attachments[i]);
        if (!file.open(QIODevice::ReadOnly))
        {
            TLOG_WARN(kLogCategory, "E-mail attachment %s not readable, left out",
                      OxelGUIToolkit::ConvertFromUnicode(mail.attachments[i]).c_str());
            continue;
        }
        const QByteArray content = file.readAll();
        const std::string name = QFileInfo(mail.attachments[i]).fileName().toUtf8().toStdString();
        if (!NET_SMTPCLIENT_AddAttachment(handle, NET_SMTP_ATTACHMENT_BYTES, name.c_str(), content.constData(),
                                          content.size()))
        {
            error = NET_UTILS_GetLastError();
        }
    }
    if (error == NET_UTILS_NOERROR)
    {
        tagSMTP_MAIL_BODY body{};
        body.dwBodyType = 0;
        body.pBody = mail.body.c_str();
        body.dwBodyLength = static_cast<unsigned int>(mail.body.size() + 1);
        if (!NET_SMTPCLIENT_SetMailBody(handle, &body) || !NET_SMTPCLIENT_SendMail(handle, 0, 0))
        {
            error = NET_UTILS_GetLastError();
        }
    }
    NET_SMTPCLIENT_Destroy(handle);
    if (error != NET_UTILS_NOERROR)
    {
        TLOG_ERROR(kLogCategory, "E-mail to %zu receiver(s) through %s:%u not sent, error %d", mail.receivers.size(),
                   mail.param.szServer, mail.param.wPort, error);
        return;
    }
    TLOG_INFO(kLogCategory, "E-mail sent to %zu receiver(s) through %s:%u", mail.receivers.size(), mail.param.szServer,
              mail.param.wPort);
}
} // namespace

CEmailManager::CEmailManager(QObject* parent) : QObject(parent)
{
    m_pool.setMaxThreadCount(1); // one message after the other, in the order they were made
    // The sender thread ends with its last message: the network library's per-thread state goes with it, not at exit.
    m_pool.setExpiryTimeout(0);
}

CEmailManager::~CEmailManager()
{
    m_pool.waitForDone();
}

void CEmailManager::SetSettingsReader(SettingsReader reader)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reader = std::move(reader);
}

bool CEmailManager::CreateEmail(QWidget* /*parent*/, const QString& subject, const QString& body,
                                const QStringList& attachments, int sendType, int operationType)
{
    if (sendType != kSendWithStoredSettings || operationType != kOperationAlarm)
    {
        TLOG_WARN(kLogCategory, "E-mail of send type %d, operation type %d not known, not sent", sendType,
                  operationType);
        return false;
    }
    SettingsReader reader;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        reader = m_reader;
    }
    EmailSettings settings;
    if (!reader || !reader(settings))
    {
        TLOG_WARN(kLogCategory, "E-mail not sent: no e-mail settings");
        return false;
    }

    auto mail = std::make_shared<Outgoing>();
    for (const QString& piece : OxelGUIToolkit::ConvertToUnicode(settings.strTo.c_str()).split(';'))
    {
        const QString receiver = piece.trimmed();
        if (!receiver.isEmpty())
        {
            mail->receivers.push_back(receiver.toUtf8().toStdString());
        }
    }
    tagNET_UTILS_SMTP_PARAM& param = mail->param;
    param.iEncryptType = settings.bSTARTTLS ? NET_SMTP_ENCRYPT_STARTTLS
                         : settings.bSSL    ? NET_SMTP_ENCRYPT_SSL
                                            : NET_SMTP_ENCRYPT_NONE;
    param.dwVersion = 1;
    param.wPort = settings.wPort;
    param.iServerAuth = settings.bServerAuth ? 1 : 0;
    param.dwConnectTimeout = param.dwSendTimeout = param.dwRecvTimeout = 30000;
    CopyCut(param.szSubject, OneHeaderLine(subject).toUtf8().toStdString());
    const bool fits = CopyText(param.szServer, settings.strServer) && CopyText(param.szSender, settings.strFrom) &&
                      (!settings.bServerAuth || (CopyText(param.szUserName, settings.strUserName) &&
                                                 CopyText(param.szPassword, settings.strPassword)));
    Wipe(settings.strPassword);
    if (settings.strServer.empty() || !fits)
    {
        TLOG_WARN(kLogCategory, "E-mail not sent: the e-mail settings are incomplete or too long");
        return false;
    }
    if (mail->receivers.empty())
    {
        TLOG_WARN(kLogCategory, "E-mail not sent: no receiver");
        return false;
    }
    mail->attachments = attachments;
    mail->body = body.toUtf8().toStdString();
    m_pool.start([mail] { Send(*mail); });
    return true;
}
