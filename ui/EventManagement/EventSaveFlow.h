#pragma once
// The save and copy flow shared by the event pages:
// - saving and copying need the event configuration right at the moment they run;
// - failures are kept by camera ID (names need not be unique) and shown by name under the page's title;
// - a camera whose event record could not be read is never written: its save fails by name.
// The worker adds failures while the wait dialog blocks the page; everything else is the GUI thread's.

#include "ui/EventManagement/EventParamCopy.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

class QAbstractItemModel;
class QModelIndex;
class QWidget;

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
// Whether rows first to last under parent (and the rows below them) hold the camera (role 676).
bool RowsHoldCamera(const QAbstractItemModel* model, const QModelIndex& parent, int first, int last,
                    unsigned int cameraID);
// The copy dialog of a page's kind over the camera tree without the page's own camera; true when accepted, with
// the chosen items and the checked cameras.
bool ChooseCopyTargets(CEventParamCopy::Event_Type kind, const QString& name, unsigned int cameraID, QWidget* parent,
                       CEventParamCopy::CopyItemStruct& items, std::vector<unsigned int>& targets);
// An operation-log row for each camera that did not fail and is still in the model.
void WriteEventConfigLogs(const std::vector<unsigned int>& cameraIDs, const CFailedCameras& failed,
                          Vistrel::CLogicModel* cameras);
} // namespace EventPage
