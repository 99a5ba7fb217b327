#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSavePicTask.h"

#include "logical/Common/SafeNamePart.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSavePicMgr.h"
#include "ui/Public/PublicWidget/PictureWidget.h"

#include <Journal/Reset.h>

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtGui/QImage>

namespace Tessel
{
namespace
{
constexpr int kMinimumFreeGiB = 1; // free bytes >> 30 must exceed it: at least 2 GiB

QMutex& QueryMutex()
{
    static QMutex mutex;
    return mutex;
}

MixTargetSavePicTask::DriveSpaceQuery& Query()
{
    static auto* query = new MixTargetSavePicTask::DriveSpaceQuery;
    return *query;
}

void ResetQuery()
{
    QMutexLocker lock(&QueryMutex());
    Query() = nullptr;
}

const bool kQueryReset = (Journal::AtResetState(&ResetQuery), true);

int DriveSpace(const std::string& path, Tamber::U_LARGE_PART& total, Tamber::U_LARGE_PART& free)
{
    MixTargetSavePicTask::DriveSpaceQuery query;
    {
        QMutexLocker lock(&QueryMutex());
        query = Query();
    }
    return query ? query(path, total, free) : Tamber::DiskDriveUtil::GetLocalDriveSpace(path, total, free);
}

// Outside text as one name part that cannot leave its folder.
QString Safe(const QString& part)
{
    return QString::fromStdString(tessel::SafeNamePart(part.toStdString()));
}

// The nearest folder of the path that exists: the volume the pictures go to.
QString ExistingAncestor(QString path)
{
    while (!path.isEmpty() && !QFileInfo(path).exists())
    {
        const QString up = QFileInfo(path).path();
        if (up == path)
        {
            break;
        }
        path = up;
    }
    return path;
}

bool IsInside(const QString& path, const QString& root)
{
    const QString cleanRoot = QDir::cleanPath(root);
    const QString cleanPath = QDir::cleanPath(path);
    return cleanPath.startsWith(cleanRoot + QLatin1Char('/')) ||
           (cleanRoot == QLatin1String("/") && cleanPath != cleanRoot);
}
} // namespace

MixTargetSavePicTask::MixTargetSavePicTask(const MixTargetSavePicParam& param)
    : m_strFolder(param.strFolder), m_strFileName(param.strFileName), m_dwPicLen(param.dwPicLen),
      m_fLeft(param.struRect.fX), m_fTop(param.struRect.fY), m_fWidth(param.struRect.fWidth),
      m_fHeight(param.struRect.fHeight)
{
    if (param.pPicBuf != nullptr && param.dwPicLen != 0)
    {
        m_bytes = QByteArray(reinterpret_cast<const char*>(param.pPicBuf), static_cast<int>(param.dwPicLen));
    }
}

MixTargetSavePicTask::~MixTargetSavePicTask() = default;

void MixTargetSavePicTask::SetDriveSpaceQuery(DriveSpaceQuery query)
{
    QMutexLocker lock(&QueryMutex());
    Query() = std::move(query);
}

void MixTargetSavePicTask::run()
{
    if (m_dwPicLen == 0 || m_bytes.isEmpty() || m_strFileName.isEmpty())
    {
        return;
    }
    const MixTargetSavePicMgr* manager = OxelGUIToolkit::CObjectSingleton<MixTargetSavePicMgr>::Current();
    const QString picPath = manager != nullptr ? manager->GetPicPath() : QString();
    if (picPath.isEmpty())
    {
        return; // no picture folder chosen: nothing lands in the working folder or at the root
    }
    Tamber::U_LARGE_PART total = 0;
    Tamber::U_LARGE_PART free = 0;
    if (DriveSpace(ExistingAncestor(picPath).toStdString(), total, free) != 0 || (free >> 30) <= kMinimumFreeGiB)
    {
        return;
    }
    const QString folder = picPath + QLatin1Char('/') + Safe(m_strFolder);
    const QString base = folder + QLatin1Char('/') + Safe(m_strFileName);
    if (!IsInside(base, picPath))
    {
        return;
    }
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
    {
        return;
    }
    QByteArray bytes;
    if (m_fLeft == 0.0F && m_fTop == 0.0F && m_fWidth == 0.0F && m_fHeight == 0.0F)
    {
        bytes = m_bytes;
    }
    else
    {
        QImage image;
        if (!image.loadFromData(m_bytes))
        {
            return;
        }
        const int w = image.width();
        const int h = image.height();
        const int width = FractionOf(w, m_fWidth);
        const int height = FractionOf(h, m_fHeight);
        if (width <= 0 || height <= 0)
        {
            return; // an empty cut; QImage::copy would hand back the whole picture for 0 x 0
        }
        const QImage part = image.copy(FractionOf(w, m_fLeft), FractionOf(h, m_fTop), width, height);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!part.save(&buffer, "JPEG", 50))
        {
            return;
        }
    }
    QString name = base + QStringLiteral(".jpg");
    for (int n = 1; QFileInfo::exists(name); ++n)
    {
        name = base + QString::number(n) + QStringLiteral(".jpg");
    }
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        return;
    }
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written)
    {
        file.remove(); // never leave a truncated picture
    }
}
} // namespace Tessel
