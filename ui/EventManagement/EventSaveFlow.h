#pragma once
// The save and copy flow shared by the event pages:
// - saving and copying need the event configuration right at the moment they run;
// - failures are kept by camera ID (names need not be unique) and shown by name under the page's title;
// - a camera whose event record could not be read is never written: its save fails by name.
// The worker adds failures while the wait dialog blocks the page; everything else is the GUI thread's.

#include "ui/EventManagement/EventParamCopy.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <QtCore/QList>

#include <vector>

class QAbstractItemModel;
class QModelIndex;
class QWidget;
struct ParameterStruct;

namespace Vistrel
{
class CLogicModel;
}

namespace tessel
{
struct TriggerActionStruct;
}

namespace EventPage
{
// The copy trees' header: "All", unchecked, a header box, left and centred.
void SetCopyTreeHeader(QAbstractItemModel* model);
// Right 408, with the refusal shown to the operator.
bool MayConfigureEvents(QWidget* parent);
// "<title> Save failed! Error item:" and "\n<name>" per failed camera.
QString SaveFailureText(const QString& title, const QStringList& names);

class CFailedCameras
{
public:
    void Clear();
    // A camera counts once, at its first failure.
    void Add(unsigned int cameraID, const QString& name);
    void AddFirst(unsigned int cameraID, const QString& name);
    bool Contains(unsigned int cameraID) const;
    bool IsEmpty() const { return m_ids.empty(); }
    const QStringList& Names() const { return m_names; }

private:
    std::vector<unsigned int> m_ids;
    QStringList m_names;
};

// "Save successful." when nothing failed, else the failure message, at the lower right of the screen.
void ReportSave(const QString& title, const CFailedCameras& failed, QWidget* parent);
// An operation-log row for each camera that did not fail and is still in the model.
void WriteEventConfigLogs(const std::vector<unsigned int>& cameraIDs, const CFailedCameras& failed,
                          Vistrel::CLogicModel* cameras);

// The copy dialog of the page's copy type (CEventParamCopy::Event_Type) over the cameras but the page's own. When
// accepted: the nine choices (enable, arm schedule, arm regions, sensitivity, client actions, linked camera,
// region type, linked trigger, linked siren) and the checked cameras; false when cancelled.
// The option is the dialog's own (CEventParamCopy's last argument). The tree leaves out other makers' cameras unless
// the event kind copies to them too.
bool ChooseCopyTargets(int copyType, const QString& cameraName, unsigned int cameraID, QWidget* parent,
                       bool (&choices)[9], std::vector<unsigned int>& targets, bool option = true,
                       bool hideOtherMakers = true);
// The copy targets that are still in the model, as the worker writes them, and their camera IDs in the same order.
void CopyTargetParameters(const Vistrel::CLogicModel* cameras, const std::vector<unsigned int>& targets,
                          QList<ParameterStruct>& parameters, std::vector<unsigned int>& targetIDs);
// The client-side linkage of the event kind copied to every target that has not failed and is still in the
// model; a target whose linkage cannot be read or written fails.
void CopyClientLinkage(const std::vector<unsigned int>& targetIDs, int eventKind,
                       const tessel::TriggerActionStruct& source, bool clientActions, bool linkedCamera,
                       Vistrel::CLogicModel* cameras, CFailedCameras& failed);
// Whether the rows first to last under parent, or any row below them, hold the camera (role 676); false without
// a model.
bool RowsHoldCamera(const QAbstractItemModel* model, const QModelIndex& parent, int first, int last,
                    unsigned int cameraID);
// The same for any resource whose ID is under the role (821 a zone's region ID, ...).
bool RowsHoldValue(const QAbstractItemModel* model, const QModelIndex& parent, int first, int last, int role,
                   unsigned int id);
} // namespace EventPage
