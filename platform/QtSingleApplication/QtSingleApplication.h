#pragma once
// A QApplication that knows whether another process of this user runs the same application id, and can
// hand that process a message.

#include <QApplication>

namespace SharedTools
{
class QtLocalPeer;

class QtSingleApplication : public QApplication
{
    Q_OBJECT

public:
    QtSingleApplication(const QString& id, int& argc, char** argv);
    ~QtSingleApplication() override;

    // pid -1: whether another process holds the id; otherwise whether that process is the holder. When no
    // one else holds it, this process takes it.
    bool isRunning(qint64 pid = -1);
    bool sendMessage(const QString& message, int timeout = 5000, qint64 pid = -1);
    QString applicationId() const;
    // After isRunning found no other instance: why this process could not take the id (the lock file
    // cannot be used), or empty when it holds it.
    QString lockError() const;

signals:
    void messageReceived(const QString& message, QObject* socket);

private:
    QtLocalPeer* m_peer = nullptr;
};
} // namespace SharedTools
