#pragma once
// The people counting page's camera tree, shaped by the count type: groups with cameras, or groups only, and a
// check limit per type.

#include <Vistrel/LogicModel.h>

#include <PluginAPI/Entity/CameraStruct.h>

#include <QtCore/QList>
#include <QtCore/QVector>

namespace Tessel
{
enum PeopleCountingModelType
{
    MutiChannelSingleTime = 1,
    MutiGroupSingleTime = 2,
    SingleChannelMutiTime = 3,
    SingleGroupMutiTime = 4,
    SingleChannelSingleTime = 5,
};

class CPeopleCountingCameraModel : public Vistrel::CLogicModel
{
    Q_OBJECT

public:
    CPeopleCountingCameraModel(tessel::IGroupManager* manager, QObject* parent, PeopleCountingModelType type);

    static Vistrel::LogicNodeParam InitNodeParam(PeopleCountingModelType type);
    // The check limit of a type; invalid outside 1 to 5.
    static QVariant CheckLimit(PeopleCountingModelType type);

    void InitCameraModel();
    PeopleCountingModelType GetModelType() const { return m_eType; }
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
    PeopleCountingModelType m_eType;
};
} // namespace Tessel
