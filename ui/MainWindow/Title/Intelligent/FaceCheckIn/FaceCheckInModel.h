#pragma once
// The face check-in window's camera tree: groups and cameras, every node with a check box.

#include <Vistrel/LogicModel.h>

#include "logical/Entity/CameraStruct.h"

#include <QtCore/QVector>

namespace Tessel
{
class CFaceCheckInModel : public Vistrel::CLogicModel
{
    Q_OBJECT

public:
    static constexpr int kCheckLimit = 1024;

    CFaceCheckInModel(tessel::IGroupManager* manager, QObject* parent);

    // Empties the vector first; ticked cameras in tree order.
    void GetCheckedCameraStructs(QVector<tessel::CameraStruct>& cameras) const;
    void ResetCheckState();
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};
} // namespace Tessel
