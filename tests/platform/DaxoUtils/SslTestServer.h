#pragma once
// The server side of the tests' own TLS servers: the listener handing over TLS-capable sockets, and the
// handshake with the test certificate.

#include "tests/platform/DaxoUtils/SmtpTestServer.h"

#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslKey>
#include <QtNetwork/QSslSocket>
#include <QtNetwork/QTcpServer>

namespace tessel::test
{
class CSslServer : public QTcpServer
{
protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        addPendingConnection(socket);
    }
};

// Starts the server side of the handshake with the tests' own certificate; the peer is not asked for one.
inline void StartTestServerEncryption(QSslSocket& socket)
{
    QSslConfiguration configuration = socket.sslConfiguration();
    configuration.setLocalCertificate(QSslCertificate(QByteArray(kSmtpTestCertificate), QSsl::Pem));
    configuration.setPrivateKey(QSslKey(QByteArray(kSmtpTestPrivateKey), QSsl::Rsa, QSsl::Pem));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    socket.setSslConfiguration(configuration);
    socket.startServerEncryption();
}
} // namespace tessel::test
