#pragma once
// The client actions of the access-control and alarm-panel pages: one record with one linked camera, read from
// and written to the device layer's objects (a zone keeps several cameras: the pages use the first and write
// one), and the rows, sound and camera that show it. GUI thread only, but for the reads and writes.

#include <PluginAPI/Device/DeviceDefine.h>
#include <PluginAPI/Entity/TriggerActionStruct.h>

class QTableWidget;
class QComboBox;
class CGroupComboBox;

namespace tessel
{
class IAbstractRegion;
}

namespace EventPage
{
// A failed read leaves the flags as they were, no sound and no camera.
bool ReadZoneActions(const tessel::IAbstractRegion& zone, tessel::TriggerActionStruct& action,
                     tessel::Event::EventType type);
// The zone's camera list becomes the one camera (also none).
bool WriteZoneActions(tessel::IAbstractRegion& zone, const tessel::TriggerActionStruct& action,
                      tessel::Event::EventType type);
template <class Object>
bool ReadObjectActions(const Object& object, tessel::TriggerActionStruct& action, tessel::Event::EventType type)
{
    const bool read = object.GetEvent(action, type);
    if (!read)
    {
        action.TriggerSoundID = 0xFFFFFFFF;
        action.TriggerCameraID = 0xFFFFFFFF;
    }
    return read;
}

// One call for every kind of object: a zone's record, or the record the object keeps itself.
inline bool ReadActions(const tessel::IAbstractRegion& zone, tessel::TriggerActionStruct& action,
                        tessel::Event::EventType type)
{
    return ReadZoneActions(zone, action, type);
}
template <class Object>
bool ReadActions(const Object& object, tessel::TriggerActionStruct& action, tessel::Event::EventType type)
{
    return ReadObjectActions(object, action, type);
}
inline bool WriteActions(tessel::IAbstractRegion& zone, const tessel::TriggerActionStruct& action,
                         tessel::Event::EventType type)
{
    return WriteZoneActions(zone, action, type);
}
template <class Object>
bool WriteActions(Object& object, const tessel::TriggerActionStruct& action, tessel::Event::EventType type)
{
    return object.SetEvent(type, action);
}

// The client actions a copy carries over: sound, e-mail, e-map, preview and, when asked, the TV wall.
void CopyActionFlags(tessel::TriggerActionStruct& target, const tessel::TriggerActionStruct& source, bool tvWall);

// What a copy carries to a target: the client actions (the TV wall only when `tvWall`) and the linked camera.
struct CopiedItems
{
    bool clientActions = false;
    bool camera = false;
    bool tvWall = false;
};
// The target's own record with the chosen items of `source`, written back whole: a zone keeps its own cameras
// unless the camera is copied. False when the write fails, or, with `read` false and nothing written, when the
// record cannot be read.
bool CopyOnto(tessel::IAbstractRegion& zone, tessel::Event::EventType type, const tessel::TriggerActionStruct& source,
              const CopiedItems& items, bool& read);
template <class Object>
bool CopyOnto(Object& object, tessel::Event::EventType type, const tessel::TriggerActionStruct& source,
              const CopiedItems& items, bool& read)
{
    tessel::TriggerActionStruct action;
    read = object.GetEvent(action, type);
    if (!read)
    {
        return false;
    }
    if (items.camera)
    {
        action.TriggerCameraID = source.TriggerCameraID;
    }
    if (items.clientActions)
    {
        CopyActionFlags(action, source, items.tvWall);
    }
    return object.SetEvent(type, action);
}

// The application plug-in of that name is not loaded.
bool AppPluginMissing(const char* name);
// A monitor wall can be linked: the client supports a device category that drives one (1 or 4).
bool MonitorWallOffered();

// Checked or partly checked.
bool RowChecked(const QTableWidget* table, int row);
void SetRowChecked(QTableWidget* table, int row, bool checked);
// The combo's camera (role 676), none (0xFFFFFFFF) when it shows none.
unsigned int ChosenCamera(const CGroupComboBox* camera);
// None or no model: the combo is emptied; a camera not listed leaves it as it is.
void ShowCamera(CGroupComboBox* camera, unsigned int cameraID);
// The sound the combo shows, none (0xFFFFFFFF) without one.
unsigned int ChosenSound(const QComboBox* sound);
} // namespace EventPage
