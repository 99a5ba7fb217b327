#pragma once
// A plain camera tree of groups and cameras, without check boxes or limits, that tells which camera left it.

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/LogicModel.h>

namespace Tessel
{
class CRoadTrafficCameraModel : public Vistrel::CLogicModel,
                                public OxelGUIToolkit::CObjectSingleton<CRoadTrafficCameraModel>
{
    Q_OBJECT

public:
    CRoadTrafficCameraModel(tessel::IGroupManager* manager, QObject* parent = nullptr);

    void InitCameraModel();

signals:
    void SignalCameraRemoved(unsigned int cameraID);

public slots:
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
};
} // namespace Tessel
