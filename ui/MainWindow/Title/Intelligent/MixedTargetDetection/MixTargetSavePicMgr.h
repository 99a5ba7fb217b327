#pragma once
// The one saver of target pictures: panels queue pictures, one worker writes them as .jpg files under the
// picture path.

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSavePicParam.h"

#include <OxelGUIToolkit/ObjectSingleton.h>

#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QString>

namespace Tessel
{
class CoxelThreadPool;

class MixTargetSavePicMgr : public QObject, public OxelGUIToolkit::CObjectSingleton<MixTargetSavePicMgr>
{
    Q_OBJECT

public:
    explicit MixTargetSavePicMgr(QObject* parent = nullptr);
    ~MixTargetSavePicMgr() override;

    void SetSavePic(bool save) { m_bSavePic = save; }
    void SetPicPath(const QString& path);
    QString GetPicPath() const;
    // Copies the picture and queues it; blocks while 100 pictures wait. Nothing when saving is off.
    void AddItem(const MixTargetSavePicParam& param);

private:
    mutable QMutex m_mutex;
    QString m_strPicPath;
    CoxelThreadPool* m_pPool = nullptr;
    bool m_bSavePic = false;
};
} // namespace Tessel
