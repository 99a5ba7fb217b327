#pragma once
// The local web server of the product's installation folder: stops a running instance and settles its
// port with the operator. It never launches the server. GUI thread only.

#include "ui/OxelApplication/InitAppControlSplashObjct.h"

#include <QtCore/QObject>
#include <QtCore/QString>

namespace Tessel
{
class CInitWebServerObject : public QObject, public CInitAppControlSplashObjct
{
    Q_OBJECT

public:
    explicit CInitWebServerObject(QObject* parent = nullptr);
    // Stop().
    ~CInitWebServerObject() override;

    // Runs "<web server> -s stop" (up to 30 s to start and 30 s to end), then checks the configured web
    // server port and offers the port dialog when another process holds it. Always false: the server is not
    // launched. Both arguments are left alone.
    bool Start(unsigned int port, QString& owner);
    // Only when started: "<web server> -s stop", detached.
    void Stop();

    // "<drive>/Program Files/<product> Station/<product> Web/WebServer.exe".
    const QString& GetPath() const { return m_strPath; }

private:
    bool m_bStarted = false;
    QString m_strPath;
};
} // namespace Tessel
