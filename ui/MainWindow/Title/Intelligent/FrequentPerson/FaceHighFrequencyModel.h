#pragma once
// The frequent-person page's camera tree: groups with their cameras, a check box on every row, and what the
// operator checked.

#include "logical/Entity/CameraStruct.h"

#include <Vistrel/LogicModel.h>

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>

namespace Tessel
{
class CFaceHighFrequencyModel : public Vistrel::CLogicModel
{
    Q_OBJECT

public:
    // The most rows the checkable tree lets the operator check.
    static constexpr int kCheckLimit = 1024;

    CFaceHighFrequencyModel(tessel::IGroupManager* groupManager, QObject* parent = nullptr);

    static Vistrel::LogicNodeParam InitNodeParam();
    void InitCameraModel();
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Depth first, through checked and partly checked rows only.
    QVector<tessel::ICamera*> GetCheckedCameras(const QModelIndex& parent) const;
    // Appends.
    void GetCheckedCameraIDs(QVector<unsigned int>& ids, const QModelIndex& parent) const;
    void GetCheckedCameraStructs(QVector<tessel::CameraStruct>& cameras) const;
    // The checked top-level groups.
    void GetCheckedGroupIDs(QVector<unsigned int>& ids) const;
    void GetCheckedGroupNames(QList<QString>& names) const;
    void ResetCheckState();

signals:
    void SignalCameraRemoved(unsigned int cameraID);

public slots:
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
};
} // namespace Tessel
