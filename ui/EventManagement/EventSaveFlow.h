#pragma once
// The save and copy flow shared by the event pages:
// - saving and copying need the event configuration right at the moment they run;
// - failures are kept by camera ID (names need not be unique) and shown by name under the page's title;
// - a camera whose event record could not be read is never written: its save fails by name.
// The worker adds failures while the wait dialog blocks the page; everything else is the GUI thread's.

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

class QObject;
class QWidget;
struct ParameterStruct;

namespace tessel
{
struct TriggerActionStruct;
}

namespace Vistrel
{
class CLogicModel;
}

namespace EventPage
{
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

// Whether the camera is among the rows about to be removed (their children included).
bool IsCameraRemoved(const Vistrel::CLogicModel* cameras, const QModelIndex& parent, int first, int last,
                     unsigned int cameraID);

// The copy dialog of the page's kind over the camera tree, the page's camera recognised in it. Accepted: the nine
// copy choices (enable, schedule, regions, sensitivity, client actions, linked camera, region type, linked
// trigger, linked siren) and the checked cameras replace the page's; true.
bool ChooseCopyTargets(int copyKind, const QString& cameraName, QWidget* parent, bool option, QObject* owner,
                       unsigned int cameraID, bool (&choices)[9], std::vector<unsigned int>& targets);

// The copy targets that are still in the model, as the worker writes them, and their camera IDs in the same order.
void CopyTargetParameters(const Vistrel::CLogicModel* cameras, const std::vector<unsigned int>& targets,
                          QList<ParameterStruct>& parameters, std::vector<unsigned int>& targetIDs);

// The client-side linkage of the event kind copied to each target that has not failed and is still in the model;
// a refused read or write fails the target.
void CopyLocalLinkage(const Vistrel::CLogicModel* cameras, const std::vector<unsigned int>& targetIDs, int eventKind,
                      const tessel::TriggerActionStruct& source, bool clientActions, bool linkedCamera,
                      CFailedCameras& failed);
} // namespace EventPage
