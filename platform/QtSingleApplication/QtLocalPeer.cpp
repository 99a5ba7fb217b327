#include <QtSingleApplication/QtLocalPeer.h>
#include <QtSingleApplication/QtLockedFile.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

namespace SharedTools
{
namespace
{
const char kAck[] = "ack";
// A message is a command line or a file name; anything larger is not one of ours.
constexpr quint32 kMaxMessageBytes = 1024 * 1024;
constexpr int kHeaderBytes = 4;

QString RuntimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
    {
        folder = QDir::tempPath();
    }
    return folder;
}

// The id as a file name part; the checksum keeps ids apart that differ only in the replaced characters.
QString BaseName(const QString& id)
{
    QString name;
    for (const QChar c : id.left(40))
    {
        name += c.isLetterOrNumber() && c.unicode() < 128 ? c : QChar('_');
    }
    const QByteArray utf8 = id.toUtf8();
    const quint16 checksum = qChecksum(utf8.constData(), static_cast<uint>(utf8.size()));
    return QStringLiteral("qtsingleapp-%1-%2-%3").arg(name).arg(checksum, 4, 16, QChar('0')).arg(::getuid());
}
} // namespace

QtLocalPeer::QtLocalPeer(QObject* parent, const QString& appId)
    : QObject(parent), m_id(appId), m_folder(RuntimeFolder()), m_baseName(BaseName(appId)),
      m_lock(std::make_unique<QtLockedFile>(lockFilePath()))
{
}

QtLocalPeer::~QtLocalPeer()
{
    if (m_server != nullptr)
    {
        m_server->close();
    }
    m_lock->unlock();
}

QString QtLocalPeer::lockFilePath() const
{
    return m_folder + QLatin1Char('/') + m_baseName + QStringLiteral(".lock");
}

QString QtLocalPeer::serverName() const
{
    return m_folder + QLatin1Char('/') + m_baseName + QStringLiteral(".socket");
}

bool QtLocalPeer::isClient()
{
    if (m_lock->isLocked())
    {
        return false;
    }
    m_lockError.clear();
    if (!m_lock->tryLock())
    {
        if (m_lock->heldByAnother())
        {
            return true;
        }
        // No instance was seen: the file itself cannot be used.
        m_lockError = QStringLiteral("cannot use the lock file %1: %2").arg(lockFilePath(), m_lock->errorString());
        qWarning("QtLocalPeer: %s", qPrintable(m_lockError));
        return false;
    }
    // Holding the lock, a socket file left behind is a dead run's.
    QLocalServer::removeServer(serverName());
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(serverName()))
    {
        qWarning("QtLocalPeer: cannot listen on %s: %s", qPrintable(serverName()), qPrintable(m_server->errorString()));
    }
    connect(m_server, &QLocalServer::newConnection, this, &QtLocalPeer::OnNewConnection);
    return false;
}

qint64 QtLocalPeer::primaryPid() const
{
    return m_lock->isLocked() ? QCoreApplication::applicationPid() : m_lock->ownerPid();
}

bool QtLocalPeer::sendMessage(const QString& message, int timeout)
{
    if (!isClient())
    {
        return false;
    }
    const QByteArray body = message.toUtf8();
    if (static_cast<quint64>(body.size()) > kMaxMessageBytes)
    {
        return false;
    }
    QDeadlineTimer deadline(timeout);
    QLocalSocket socket;
    // The first instance may hold the lock a moment before it listens.
    for (;;)
    {
        socket.connectToServer(serverName());
        if (socket.waitForConnected(static_cast<int>(qMax<qint64>(0, deadline.remainingTime()))))
        {
            break;
        }
        if (deadline.hasExpired())
        {
            return false;
        }
        QThread::msleep(50);
    }
    QByteArray packet;
    QDataStream out(&packet, QIODevice::WriteOnly);
    out << static_cast<quint32>(body.size());
    packet.append(body);
    socket.write(packet);
    if (!socket.waitForBytesWritten(static_cast<int>(qMax<qint64>(0, deadline.remainingTime()))))
    {
        return false;
    }
    while (socket.bytesAvailable() < static_cast<qint64>(sizeof(kAck) - 1))
    {
        if (!socket.waitForReadyRead(static_cast<int>(qMax<qint64>(0, deadline.remainingTime()))))
        {
            return false;
        }
    }
    return socket.read(sizeof(kAck) - 1) == kAck;
}

void QtLocalPeer::OnNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection())
    {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket]() { ReadMessage(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        ReadMessage(socket);
    }
}

void QtLocalPeer::ReadMessage(QLocalSocket* socket)
{
    if (socket->property("done").toBool() || socket->bytesAvailable() < kHeaderBytes)
    {
        return;
    }
    quint32 size = 0;
    QDataStream in(socket->peek(kHeaderBytes));
    in >> size;
    if (size > kMaxMessageBytes)
    {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < kHeaderBytes + static_cast<qint64>(size))
    {
        return;
    }
    socket->read(kHeaderBytes);
    const QString message = QString::fromUtf8(socket->read(size));
    socket->setProperty("done", true);
    socket->write(kAck, sizeof(kAck) - 1);
    socket->flush();
    emit messageReceived(message, socket);
    socket->disconnectFromServer();
}
} // namespace SharedTools
