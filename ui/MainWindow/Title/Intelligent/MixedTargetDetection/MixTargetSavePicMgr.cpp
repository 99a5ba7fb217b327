#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSavePicMgr.h"

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/CoxelThreadPool.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSavePicTask.h"

#include <QtCore/QMutexLocker>

namespace Tessel
{
MixTargetSavePicMgr::MixTargetSavePicMgr(QObject* parent) : QObject(parent), m_pPool(new CoxelThreadPool(1)) {}

MixTargetSavePicMgr::~MixTargetSavePicMgr()
{
    m_pPool->Stop();
    delete m_pPool;
}

void MixTargetSavePicMgr::SetPicPath(const QString& path)
{
    QMutexLocker lock(&m_mutex);
    m_strPicPath = path;
}

QString MixTargetSavePicMgr::GetPicPath() const
{
    QMutexLocker lock(&m_mutex);
    return m_strPicPath;
}

void MixTargetSavePicMgr::AddItem(const MixTargetSavePicParam& param)
{
    if (!m_bSavePic)
    {
        return;
    }
    m_pPool->QueueTask(new MixTargetSavePicTask(param));
}
} // namespace Tessel
