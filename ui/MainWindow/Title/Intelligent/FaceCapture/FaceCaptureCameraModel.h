#pragma once
// The face capture page's camera tree, shaped by the count type as the people counting tree is; only type 5 differs:
// it sets no check limit.

#include <Vistrel/LogicModel.h>

#include <PluginAPI/Entity/CameraStruct.h>

#include <QtCore/QList>
#include <QtCore/QVector>

namespace Tessel
{
enum FaceCaptureModelType
{
    FaceCaptureMutiChannelSingleTime = 1,
    FaceCaptureMutiGroupSingleTime = 2,
    FaceCaptureSingleChannelMutiTime = 3,
    FaceCaptureSingleGroupMutiTime = 4,
};

class CFaceCaptureCameraModel : public Vistrel::CLogicModel
{
    Q_OBJECT

public:
    CFaceCaptureCameraModel(tessel::IGroupManager* manager, QObject* parent, FaceCaptureModelType type);

    static Vistrel::LogicNodeParam InitNodeParam(FaceCaptureModelType type);
    // The check limit of a type; invalid outside 1 to 4.
    static QVariant CheckLimit(FaceCaptureModelType type);

    void InitCameraModel();
    FaceCaptureModelType GetModelType() const { return m_eType; }
    QVector<tessel::ICamera*> GetCheckedCameras(const QModelIndex& parent) const;
    bool GetCheckedCameraIDs(QVector<unsigned int>& ids, const QModelIndex& parent) const;
    void GetCheckedCameraStructs(QVector<tessel::CameraStruct>& cameras) const;
    // Clear first; always true.
    bool GetCheckedGroupIDs(QVector<unsigned int>& ids) const;
    bool GetCheckedGroupNames(QList<QString>& names) const;
    void ResetCheckState();
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

signals:
    void SignalCameraRemoved(unsigned int cameraID);

public slots:
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);

private:
    FaceCaptureModelType m_eType;
};
} // namespace Tessel
