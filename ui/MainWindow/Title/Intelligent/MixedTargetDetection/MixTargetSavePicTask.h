#pragma once
// Writes one target picture under the picture path, on the saver's worker.

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/CoxelThreadPoolTask.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSavePicParam.h"

#include <Tamber/DiskDriveUtil.h>

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>
#include <string>

namespace Tessel
{
class MixTargetSavePicTask : public CoxelThreadPoolTask
{
public:
    explicit MixTargetSavePicTask(const MixTargetSavePicParam& param); // copies the bytes
    ~MixTargetSavePicTask() override;
    void run() override;

    // The free-space query (the base-services library's by default); tests replace it.
    using DriveSpaceQuery =
        std::function<int(const std::string& path, Tamber::U_LARGE_PART& total, Tamber::U_LARGE_PART& free)>;
    static void SetDriveSpaceQuery(DriveSpaceQuery query);

private:
    QString m_strFolder;
    QString m_strFileName;
    QByteArray m_bytes;
    unsigned int m_dwPicLen = 0;
    float m_fLeft = 0.0F;
    float m_fTop = 0.0F;
    float m_fWidth = 0.0F;
    float m_fHeight = 0.0F;
};
} // namespace Tessel
