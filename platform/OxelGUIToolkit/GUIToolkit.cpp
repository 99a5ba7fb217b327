#include <OxelGUIToolkit/GUIToolkit.h>

#include <Tamber/FileUtil.h>

#include <QtCore/QDir>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QTextCodec>

namespace
{
QMutex& TargetMutex()
{
    static QMutex mutex;
    return mutex;
}

QString& TargetOverride()
{
    static QString path;
    return path;
}

QString WithFinalSlash(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
    {
        path += QLatin1Char('/');
    }
    return path;
}
} // namespace

namespace OxelGUIToolkit
{
QString GetTargetPath()
{
    {
        QMutexLocker lock(&TargetMutex());
        if (!TargetOverride().isEmpty())
        {
            return TargetOverride();
        }
    }
    return WithFinalSlash(QString::fromStdString(Tamber::FileUtil::GetCurExeDirUtf8()));
}

void SetTargetPath(const QString& path)
{
    QMutexLocker lock(&TargetMutex());
    TargetOverride() = path.isEmpty() ? QString() : WithFinalSlash(path);
}

QString GetTargetPathFile(const QString& name)
{
    if (QDir::isAbsolutePath(name))
    {
        return name;
    }
    return GetTargetPath() + name;
}

std::string ConvertFromUnicode(const QString& text, QTextCodec* codec)
{
    return (codec != nullptr ? codec->fromUnicode(text) : text.toUtf8()).toStdString();
}

QString ConvertToUnicode(const char* text, QTextCodec* codec)
{
    if (text == nullptr)
    {
        return QString();
    }
    return codec != nullptr ? codec->toUnicode(text) : QString::fromUtf8(text);
}
} // namespace OxelGUIToolkit
