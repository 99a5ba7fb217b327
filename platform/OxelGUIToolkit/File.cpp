/*
 * Opens files read-only and decodes their whole content as UTF-8, skipping or returning empty for
 * those that do not open.
 */
#include <OxelGUIToolkit/File.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace OxelGUIToolkit
{
QString CFile::ReadAll(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
    {
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

QString CFile::ReadAll(const QStringList& names, const QString& folder)
{
    QStringList texts;
    for (const QString& name : names)
    {
        // Cleaning comes before the checks, so "a/../../b" turns into "../b" and is skipped, while
        // "a/../b" turns into "b" and is read.
        const QString strClean = QDir::cleanPath(name);
        if (name.isEmpty() || QDir::isAbsolutePath(strClean) || strClean == ".." || strClean.startsWith("../"))
        {
            continue;
        }
        QFile file(QDir(folder).filePath(strClean));
        if (file.open(QIODevice::ReadOnly))
        {
            texts.append(QString::fromUtf8(file.readAll()));
        }
    }
    return texts.join(QLatin1Char('\n'));
}
} // namespace OxelGUIToolkit
