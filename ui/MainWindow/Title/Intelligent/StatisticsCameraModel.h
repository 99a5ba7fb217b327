#pragma once
// What the statistics camera models share: the header data, the checked-node walks and the removal report.

#include <Vistrel/LogicModel.h>

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/QVector>

namespace Tessel
{
namespace StatisticsTree
{
constexpr int kNodeTypeRole = 657;
constexpr int kGroupIDRole = 666;
constexpr int kCameraIDRole = 676;
constexpr int kHeaderFlagRole = 386;
constexpr int kCheckLimitRole = 365;
constexpr int kGroupNode = 1;
constexpr int kCameraNode = 6;

// Column count 1 and the header of section 0 (limit: an invalid value sets none).
void InitHeader(Vistrel::CLogicModel& model, const QVariant& limit);
// Checked (or partly checked) camera nodes below parent, children after their node.
void CollectCheckedCameras(const Vistrel::CLogicModel& model, const QModelIndex& parent,
                           QVector<tessel::ICamera*>* cameras, QVector<unsigned int>* ids);
// Unchecked when the base answers no state, so that every node shows a check box.
QVariant CheckStateOrZero(const QVariant& value, int role);
// The checked (or partly checked) group nodes of the top level, their IDs and names appended in row order.
void CollectCheckedGroups(const Vistrel::CLogicModel& model, QVector<unsigned int>* ids, QList<QString>* names);
// Unchecks every top-level node (its children follow).
void ResetTopLevelChecks(Vistrel::CLogicModel& model);
// The camera ID of the first removed row, when it is a camera.
bool RemovedCameraID(const Vistrel::CLogicModel& model, const QModelIndex& parent, int first, unsigned int& id);
// Whether the rows first to last under parent, or anything below them, hold the camera: a removed group
// takes its cameras along.
bool RemovedRowsHoldCamera(const QAbstractItemModel& model, const QModelIndex& parent, int first, int last,
                           unsigned int cameraID);
} // namespace StatisticsTree
} // namespace Tessel
