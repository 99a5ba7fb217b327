#pragma once
// One application id's meeting point for this user: the first process takes the lock file and listens on
// a local server; later processes find the lock held and may hand the first one a text message.

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;

namespace SharedTools
{
class QtLockedFile;

class QtLocalPeer : public QObject
{
    Q_OBJECT

public:
    QtLocalPeer(QObject* parent, const QString& appId);
    ~QtLocalPeer() override;

    // True when another live process of this user holds the id. Otherwise this peer takes the lock (also
    // from a run that crashed) and starts listening, and the answer is false.
    bool isClient();
    // Why the lock file could not be used, when that (and not another instance) kept this process from
    // taking it; empty otherwise.
    QString lockError() const { return m_lockError; }
    // The lock holder's process id, -1 when none is known.
    qint64 primaryPid() const;
    // Hands the text to the first instance; true once it confirmed receipt within the timeout (ms).
    bool sendMessage(const QString& message, int timeout);
    QString applicationId() const { return m_id; }

    // The files of the id in the per-user runtime folder.
    QString lockFilePath() const;
    QString serverName() const;

signals:
    void messageReceived(const QString& message, QObject* socket);

private:
    void OnNewConnection();
    void ReadMessage(QLocalSocket* socket);

    QString m_id;
    QString m_folder;
    QString m_baseName;
    std::unique_ptr<QtLockedFile> m_lock;
    QLocalServer* m_server = nullptr;
    QString m_lockError;
};
} // namespace SharedTools
