#pragma once
// The demo devices' picture web service: an HTTP server on loopback, in a thread of its own, that answers GET
// requests for the pictures put into it (face comparison scenes and library faces, which the devices send by
// URL). It lives as long as the process, like the simulated device world, on the same port at every start when
// that port is free.

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

class QThread;

class CSimPictureServer
{
public:
    static CSimPictureServer& Instance();
    ~CSimPictureServer();
    CSimPictureServer(const CSimPictureServer&) = delete;
    CSimPictureServer& operator=(const CSimPictureServer&) = delete;

    // Keeps the picture under the path ("/..."); its URL, empty when the server could not start.
    QString Add(const QString& path, const QByteArray& picture);
    // The picture under the path, empty when there is none.
    QByteArray Find(const QString& path) const;
    unsigned short Port() const { return m_port.load(); }

private:
    CSimPictureServer();
    void Serve();

    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<unsigned short> m_port{0};
    mutable std::mutex m_mutex;
    std::map<QString, QByteArray> m_pictures;
};
