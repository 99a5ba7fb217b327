#pragma once
// What the check-box camera trees over the UI data controller's groups share: the walk of ticked camera rows
// (a partly ticked row counts, an unticked one hides its subtree), the header, the reset and the removal report.

#include <PluginAPI/Entity/CameraStruct.h>

#include <QtCore/QModelIndex>
#include <QtCore/QVariant>
#include <QtCore/QVector>

#include <functional>
#include <optional>

namespace tessel
{
class ICamera;
}

#include <Vistrel/LogicModel.h>

namespace Tessel::CheckedCameraTree
{
// Groups and cameras; the tree's own check boxes, not the parameter's.
Vistrel::LogicNodeParam NodeParam();

void WalkChecked(const Vistrel::CLogicModel& model, const QModelIndex& parent,
                 const std::function<void(const QModelIndex&)>& visit);
QVector<tessel::ICamera*> CheckedCameras(const Vistrel::CLogicModel& model, const QModelIndex& parent);
void AppendCheckedIDs(const Vistrel::CLogicModel& model, QVector<unsigned int>& ids, const QModelIndex& parent);
void CheckedStructs(const Vistrel::CLogicModel& model, QVector<tessel::CameraStruct>& out);
void UncheckTopRows(Vistrel::CLogicModel& model);
// One column headed "All", left and vertically centred, unticked, with its header check box.
void SetAllHeader(Vistrel::CLogicModel& model);
// The logic model's value, with an empty check state shown as unticked so every node has a check box.
QVariant ShownData(const QModelIndex& index, int role, const QVariant& value);
// The camera ID of row `first` under parent when it is a camera row.
std::optional<unsigned int> RemovedCameraID(const Vistrel::CLogicModel& model, const QModelIndex& parent, int first);
} // namespace Tessel::CheckedCameraTree
