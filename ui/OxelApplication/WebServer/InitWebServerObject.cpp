/*
 * Works out where the web server program is installed, asks it to stop and settles a port conflict
 * with the operator. The constructor builds the path once, and both Start and Stop run that
 * program with the same stop arguments.
 */
#include "ui/OxelApplication/WebServer/InitWebServerObject.h"

#include "ui/OxelApplication/IsPortUsed.h"
#include "ui/OxelApplication/WebServer/WebServerConfigureDialog.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/CustomConfigMgr.h>

#include <QtCore/QProcess>
#include <QtCore/QStringList>

namespace Tessel
{
namespace
{
const int kProductNameCustomKey = 4;
const int kProcessWaitMs = 30000;

QStringList StopArguments()
{
    return {QStringLiteral("-s"), QStringLiteral("stop")};
}
} // namespace

CInitWebServerObject::CInitWebServerObject(QObject* parent) : QObject(parent)
{
    // Takes the part before the first slash: "D:/Station/bin" gives "D:". A path that begins with
    // a slash gives an empty text, so the result then starts at the root.
    const QString drive = OxelGUIToolkit::GetTargetPath().split(QLatin1Char('/'), Qt::KeepEmptyParts).first();
    const QVariant custom =
        Tamber::CSingleton<Vistrel::CCustomConfigMgr>::Instance()->GetCustomValue(kProductNameCustomKey);
    if (custom.isNull())
    {
        m_strPath = drive + QStringLiteral("/Program Files/Tessel Station/Tessel Web/WebServer.exe");
    }
    else
    {
        const QString product = OxelGUIToolkit::ConvertToUnicode(custom.toByteArray().constData());
        // The product name is used twice: "Demo" on "D:" gives "D:/Program Files/Demo Station/Demo
        // Web/WebServer.exe".
        m_strPath = drive + QStringLiteral("/Program Files/%1 Station/%2 Web/WebServer.exe").arg(product, product);
    }
}

CInitWebServerObject::~CInitWebServerObject()
{
    Stop();
}

bool CInitWebServerObject::Start(unsigned int /*port*/, QString& /*owner*/)
{
    if (m_bStarted || m_strPath.isNull())
    {
        return false;
    }
    {
        // The stop request runs before the port check, as a server still running could itself hold
        // the port. Each wait blocks the calling thread for up to 30 seconds, and its result is
        // ignored, so a missing program does not end the method.
        QProcess stop;
        stop.start(m_strPath, StopArguments(), QIODevice::ReadWrite);
        (void)stop.waitForStarted(kProcessWaitMs);
        (void)stop.waitForFinished(kProcessWaitMs);
    }

    const unsigned int port =
        OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->GetWebServerPort();
    QString owner;
    if (IsPortUsed(port, owner))
    {
        // The dialog itself stores an accepted port in the client configuration.
        CWebServerConfigureDialog dialog(QString::number(port), owner);
        PauseSplash();
        const int result = dialog.exec();
        // Restored whichever way the dialog ended.
        RestoreSplash();
        if (result == QDialog::Accepted)
        {
            (void)dialog.GetWebServerPortString();
        }
    }
    return false;
}

void CInitWebServerObject::Stop()
{
    if (m_bStarted)
    {
        // Started detached, so the request does not depend on this object, which may be in its
        // destructor.
        QProcess::startDetached(m_strPath, StopArguments());
        m_bStarted = false;
    }
}
} // namespace Tessel
