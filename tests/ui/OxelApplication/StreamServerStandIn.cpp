// Stands in for the stream server program: publishes the ready text and the port of TESSEL_STANDIN_PORT in
// "Tessel-shared", then ends, removing the segment, once the client writes the exit request there. It
// gives up after a minute so that a failed test leaves nothing running.
// TESSEL_STANDIN_MODE "silent" never writes the ready text; "stubborn" ends on the exit request only once
// the file named by TESSEL_STANDIN_RELEASE exists.

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QSharedMemory>
#include <QtCore/QThread>

#include <chrono>
#include <cstring>

int main()
{
    const char ready[] = "StreamServerApp has Inited";
    const char exitRequest[] = "from-Tessel-shared-exit";
    QSharedMemory segment(QStringLiteral("Tessel-shared"));
    if (!segment.create(1024))
    {
        // A segment that a killed process left under the same system key (its key file's inode number is reused
        // by ours) goes when its last user detaches: ours is then the only one.
        QSharedMemory stale(QStringLiteral("Tessel-shared"));
        if (segment.error() != QSharedMemory::AlreadyExists || !stale.attach())
        {
            return 2;
        }
        stale.detach();
        if (!segment.create(1024))
        {
            return 2;
        }
    }
    const quint32 port = qEnvironmentVariableIntValue("TESSEL_STANDIN_PORT");
    const QByteArray mode = qgetenv("TESSEL_STANDIN_MODE");
    const QString release = qEnvironmentVariable("TESSEL_STANDIN_RELEASE");
    segment.lock();
    std::memset(segment.data(), 0, static_cast<size_t>(segment.size()));
    std::memcpy(static_cast<char*>(segment.data()) + 100, &port, sizeof(port));
    if (mode != "silent")
    {
        std::memcpy(segment.data(), ready, sizeof(ready));
    }
    segment.unlock();

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (std::memcmp(segment.constData(), exitRequest, sizeof(exitRequest)) == 0 &&
            (mode != "stubborn" || QFile::exists(release)))
        {
            segment.detach();
            return 0;
        }
        QThread::msleep(20);
    }
    return 1;
}
