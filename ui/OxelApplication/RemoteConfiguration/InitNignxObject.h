#pragma once
// Prepares the local remote-configuration web server (nginx) beside the client: finds its folder, settles
// a free listen port (asking the operator on a conflict), writes it into "conf/nginx.conf" and records it
// as the port in use. GUI thread only.

#include "ui/OxelApplication/InitAppControlSplashObjct.h"

#include <QtCore/QObject>

#include <string>

namespace Tessel
{
class CInitNignxObject : public QObject, public CInitAppControlSplashObjct
{
    Q_OBJECT

public:
    explicit CInitNignxObject(QObject* parent = nullptr);
    ~CInitNignxObject() override;

    // The server folder: "Nginx" below the target folder, else below "<drive>Program Files/<product> Station"
    // on the first drive that holds "nginx.exe"; empty when none does.
    void InitPath();
    // False when started already, without system configuration, when the operator refused another port for a
    // taken one, or when the configuration file could not be rewritten (the runtime port is then not recorded).
    bool Start();
    void Stop();
    // Running and ending the server process itself is not the client's: nothing is run or signalled.
    void StopNginx();

    const std::string& GetServerPath() const { return m_strServerPath; }
    bool IsStarted() const { return m_bStarted; }

private:
    bool m_bStarted = false;
    // Local 8-bit text.
    std::string m_strServerPath;
};
} // namespace Tessel
