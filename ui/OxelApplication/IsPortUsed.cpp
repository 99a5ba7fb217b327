#include "ui/OxelApplication/IsPortUsed.h"

#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QTextCodec>
#include <QtCore/QThread>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>

namespace
{
const int kScriptWaitMs = 30000;
const int kTries = 5;
const unsigned long kBetweenTriesMs = 20;

// Whether binding the port fails because it is in use.
bool Taken(unsigned int port)
{
    QTcpServer server;
    if (server.listen(QHostAddress::AnyIPv4, static_cast<quint16>(port)))
    {
        server.close();
        return false;
    }
    return server.serverError() == QAbstractSocket::AddressInUseError;
}
} // namespace

bool IsPortUsed(unsigned int port, QString& owner)
{
    return IsPortUsed(port, owner, kTries, [] { QThread::msleep(kBetweenTriesMs); });
}

bool IsPortUsed(unsigned int port, QString& owner, int tries, const std::function<void()>& betweenTries)
{
    for (int tried = 1;; ++tried)
    {
        if (!Taken(port))
        {
            return false;
        }
        if (tried >= tries)
        {
            break;
        }
        if (betweenTries)
        {
            betweenTries();
        }
    }

    QProcess script;
    script.start(OxelGUIToolkit::GetTargetPathFile("checkport.bat"), QStringList(QString::number(port)),
                 QIODevice::ReadWrite);
    (void)script.waitForStarted(kScriptWaitMs);
    (void)script.waitForFinished(kScriptWaitMs);
    const QByteArray output = script.readAllStandardOutput();
    owner = QTextCodec::codecForLocale()->toUnicode(output.constData(), qstrlen(output.constData())).trimmed();
    owner.remove(QLatin1Char('"'));
    owner = owner.trimmed();
    if (owner.isEmpty())
    {
        // Shown to the operator in the port conflict texts.
        owner = QCoreApplication::translate("IsPortUsed", "unknown");
    }
    return true;
}
