#include <Vistrel/ImportStaging.h>

#include <OxelGUIToolkit/GUIToolkit.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <sys/stat.h>

namespace Vistrel::Internal
{
bool IsPlainName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains(QChar(0));
}

bool IsRegularFile(const QString& path)
{
    struct stat info = {};
    return !path.isEmpty() && lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

QString AppPath(const QString& relative)
{
    return OxelGUIToolkit::GetTargetPath() + relative;
}

bool StageCopy(QString& error, const QString& source, const QString& target, const QString& failureText)
{
    const QString part = target + ".part";
    QFile::remove(part);
    const bool copied = QDir().mkpath(QFileInfo(target).absolutePath()) && QFile::copy(source, part) &&
                        std::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) == 0;
    if (!copied)
    {
        QFile::remove(part);
        error = failureText;
    }
    return copied;
}
} // namespace Vistrel::Internal
