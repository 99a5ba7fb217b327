#include "logical/Common/DamagedFiles.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Log.h>
#include <Tamber/XmlUtil.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QXmlStreamReader>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tessel
{
namespace
{
const char kLogCategory[] = "DamagedFiles";

QMutex& NoticeMutex()
{
    static QMutex mutex;
    return mutex;
}

QStringList& Notices()
{
    static QStringList notices;
    return notices;
}

QString Translate(const char* text)
{
    return QCoreApplication::translate("tessel::CDamagedFiles", text);
}
} // namespace

bool CDamagedFiles::IsReadable(const QString& path, QString* reason)
{
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (file == nullptr)
    {
        if (reason != nullptr)
        {
            *reason = QString::fromLocal8Bit(std::strerror(errno));
        }
        return false;
    }
    std::fclose(file);
    return true;
}

CDamagedFiles::State CDamagedFiles::CheckXml(const QString& path, QString* reason)
{
    if (!QFileInfo::exists(path))
    {
        return State::Missing;
    }
    QString why;
    if (!IsReadable(path, &why))
    {
        if (reason != nullptr)
        {
            *reason = why;
        }
        return State::Unreadable;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        if (reason != nullptr)
        {
            *reason = file.errorString();
        }
        return State::Unreadable;
    }
    const QByteArray text = file.readAll();
    if (!Tamber::XmlUtil::IsDepthWithin(text.constData(), static_cast<std::size_t>(text.size())))
    {
        if (reason != nullptr)
        {
            *reason = Translate("nested deeper than %1 levels").arg(Tamber::XmlUtil::kMaxDepth);
        }
        return State::Damaged;
    }
    // A stream pass: it recurses nowhere and judges well-formedness as the readers' parsers do.
    QXmlStreamReader reader(text);
    bool root = false;
    while (!reader.atEnd())
    {
        if (reader.readNext() == QXmlStreamReader::StartElement)
        {
            root = true;
        }
    }
    if (reader.hasError() || !root)
    {
        if (reason != nullptr)
        {
            *reason = text.isEmpty() ? Translate("empty")
                                     : Translate("not XML, line %2: %1")
                                           .arg(reader.hasError() ? reader.errorString() : Translate("no element"))
                                           .arg(reader.lineNumber());
        }
        return State::Damaged;
    }
    return State::Usable;
}

QString CDamagedFiles::MaintainFolder()
{
    QString folder = OxelGUIToolkit::GetTargetPathFile(QStringLiteral("maintain"));
    if (!folder.endsWith(QLatin1Char('/')))
    {
        folder += QLatin1Char('/');
    }
    return folder;
}

QString CDamagedFiles::SetAside(const QString& path, const QString& reason, bool keepOriginal)
{
    const QString folder = MaintainFolder();
    QDir().mkpath(folder);
    const QString stem = folder + QFileInfo(path).fileName() + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = stem;
    for (int n = 2; QFileInfo::exists(target); ++n)
    {
        target = stem + QStringLiteral("-%1").arg(n);
    }
    const bool done = keepOriginal ? QFile::copy(path, target) : QFile::rename(path, target);
    const QByteArray file = path.toUtf8();
    if (!done)
    {
        TLOG_ERROR(kLogCategory, "%s is damaged (%s) and could not be set aside as %s.", file.constData(),
                   reason.toUtf8().constData(), target.toUtf8().constData());
        AddNotice(Translate("The file %1 is damaged (%2); it was left as it is.").arg(path, reason));
        return QString();
    }
    TLOG_ERROR(kLogCategory, "%s is damaged (%s); set aside as %s.", file.constData(), reason.toUtf8().constData(),
               target.toUtf8().constData());
    AddNotice(Translate("The file %1 is damaged (%2); it was set aside as %3.").arg(path, reason, target));
    return target;
}

void CDamagedFiles::ReportUnreadable(const QString& path, const QString& reason)
{
    TLOG_ERROR(kLogCategory, "%s cannot be read (%s); it is left as it is.", path.toUtf8().constData(),
               reason.toUtf8().constData());
    AddNotice(Translate("The file %1 cannot be read (%2); it was left as it is.").arg(path, reason));
}

void CDamagedFiles::AddNotice(const QString& text)
{
    QMutexLocker lock(&NoticeMutex());
    if (!Notices().contains(text))
    {
        Notices().append(text);
    }
}

int CDamagedFiles::NoticeCount()
{
    QMutexLocker lock(&NoticeMutex());
    return Notices().size();
}

QStringList CDamagedFiles::TakeNotices()
{
    QMutexLocker lock(&NoticeMutex());
    QStringList taken;
    taken.swap(Notices());
    return taken;
}
} // namespace tessel
