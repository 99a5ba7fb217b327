#include "ui/OxelApplication/IsPortUsed.h"

#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtCore/QProcess>
#include <QtCore/QTextCodec>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>

namespace
{
const int kScriptWaitMs = 30000;
}

bool IsPortUsed(unsigned int port, QString& owner)
{
    QAbstractSocket::SocketError error = QAbstractSocket::UnknownSocketError;
    {
        QTcpServer server;
        if (server.listen(QHostAddress::AnyIPv4, static_cast<quint16>(port)))
        {
            server.close();
            return false;
        }
        error = server.serverError();
    }
    if (error != QAbstractSocket::AddressInUseError)
    {
        return false;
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
        owner = QStringLiteral("unknown");
    }
    return true;
}
