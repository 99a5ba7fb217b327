#pragma once
// The listening side of the tests' own TLS servers: hands over TLS-capable sockets instead of plain ones.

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
} // namespace tessel::test
