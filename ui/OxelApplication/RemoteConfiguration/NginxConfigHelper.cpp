#include "ui/OxelApplication/RemoteConfiguration/NginxConfigHelper.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <zux/zux.h>

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

namespace Tessel
{
namespace
{
const char kListenPattern[] = "^\\s+listen\\s+\\d+;$";
const char kTempSuffix[] = ".tmp";
} // namespace

bool CNginxConfigHelper::ChangePort(const std::string& path, unsigned short port)
{
    static const QRegularExpression pattern(QString::fromLatin1(kListenPattern));
    const std::string tempPath = path + kTempSuffix;
    QFile input(OxelGUIToolkit::ConvertToUnicode(path.c_str()));
    QFile output(OxelGUIToolkit::ConvertToUnicode(tempPath.c_str()));
    if (!input.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        return false;
    }
    const QByteArray replacement = "        listen       " + QByteArray::number(port) + ";\n";
    bool bWritten = true;
    while (bWritten && !input.atEnd())
    {
        // A whole line, however long: a line cut at some length would lose the rest of the file.
        QByteArray line = input.readLine();
        if (line.endsWith('\n'))
        {
            line.chop(1);
        }
        if (pattern.match(QString::fromLatin1(line)).hasMatch())
        {
            line = replacement;
        }
        else
        {
            line.append('\n');
        }
        bWritten = output.write(line) == line.size() && output.flush();
    }
    bWritten = bWritten && input.error() == QFileDevice::NoError;
    output.close();
    input.close();
    return bWritten && ZUX_CopyFile(tempPath.c_str(), path.c_str(), 0) == 0;
}
} // namespace Tessel
