#pragma once
// A TCP port for a test to use, free at the moment of asking.

#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>

#include <gtest/gtest.h>

#include <random>

namespace tessel::test
{
// Picked below the kernel's range for the ports it hands out itself (32768 and up): a port the kernel gave this
// test could go to another process's listener or outgoing connection before the case uses it.
inline unsigned short FreePort()
{
    static std::mt19937 pick{std::random_device{}()};
    std::uniform_int_distribution<int> below(20000, 32000);
    for (int attempt = 0; attempt < 1000; ++attempt)
    {
        QTcpServer server;
        if (server.listen(QHostAddress::AnyIPv4, static_cast<quint16>(below(pick))))
        {
            return server.serverPort();
        }
    }
    ADD_FAILURE() << "no free port below 32000";
    return 0;
}
} // namespace tessel::test
