/*
 * Moves client actions between three forms: the one-camera record the pages edit, the multi-camera
 * record a zone stores, and the check rows and combos that show them. Reading a zone reduces its
 * camera list to one entry, and writing replaces the list. Copying works differently: it starts
 * from the target's stored record, so that items not chosen survive. The value 0xFFFFFFFF means no
 * camera or no sound throughout.
 */
#include "ui/EventManagement/EventObjectActions.h"

#include "ui/EventManagement/EventLinkageTables.h"
#include "ui/resources/GroupComboBox.h"

#include "controller/Plugin/PluginManager.h"
#include <PluginAPI/Device/AbstractRegion.h>
#include <PluginAPI/Entity/TriggerMultiCameraActionStruct.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QTableWidget>

#include <algorithm>
#include <list>

namespace EventPage
{
namespace
{
constexpr unsigned int kNone = 0xFFFFFFFF;
constexpr int kCameraIDRole = 676;
} // namespace

bool ReadZoneActions(const tessel::IAbstractRegion& zone, tessel::TriggerActionStruct& action,
                     tessel::Event::EventType type)
{
    tessel::TriggerMultiCameraActionStruct multi;
    const bool read = zone.GetEvent(multi, type);
    if (!read)
    {
        // Sets both IDs to none, so the pages do not show a sound or camera that was never read.
        multi.TriggerSoundID = kNone;
        multi.TriggerCameraIDs = {kNone};
    }
    action.TriggerAlarmSound = multi.TriggerAlarmSound;
    action.TriggerSendEmail = multi.TriggerSendEmail;
    action.TriggerEMap = multi.TriggerEMap;
    action.TriggerVideo = multi.TriggerVideo;
    action.TriggerTVWall = multi.TriggerTVWall;
    action.TriggerSoundID = multi.TriggerSoundID;
    // A zone with cameras 7 and 9 shows 7; an empty list shows none.
    action.TriggerCameraID = multi.TriggerCameraIDs.empty() ? kNone : multi.TriggerCameraIDs.front();
    return read;
}

bool WriteZoneActions(tessel::IAbstractRegion& zone, const tessel::TriggerActionStruct& action,
                      tessel::Event::EventType type)
{
    // Built from scratch without reading the zone first, so a zone that had cameras 7 and 9 keeps
    // neither unless the action names it.
    tessel::TriggerMultiCameraActionStruct multi;
    multi.TriggerAlarmSound = action.TriggerAlarmSound;
    multi.TriggerSendEmail = action.TriggerSendEmail;
    multi.TriggerEMap = action.TriggerEMap;
    multi.TriggerVideo = action.TriggerVideo;
    multi.TriggerTVWall = action.TriggerTVWall;
    // With no camera chosen the list still has one entry, 0xFFFFFFFF, which ReadZoneActions turns
    // back into none.
    multi.TriggerCameraIDs = {action.TriggerCameraID};
    multi.TriggerSoundID = action.TriggerSoundID;
    return zone.SetEvent(type, multi);
}

// The linked camera is deliberately not touched here: it is a separate choice in CopiedItems, and
// callers copy it themselves.
void CopyActionFlags(tessel::TriggerActionStruct& target, const tessel::TriggerActionStruct& source, bool tvWall)
{
    target.TriggerAlarmSound = source.TriggerAlarmSound;
    target.TriggerSoundID = source.TriggerSoundID;
    target.TriggerSendEmail = source.TriggerSendEmail;
    target.TriggerEMap = source.TriggerEMap;
    target.TriggerVideo = source.TriggerVideo;
    if (tvWall)
    {
        target.TriggerTVWall = source.TriggerTVWall;
    }
}

bool CopyOnto(tessel::IAbstractRegion& zone, tessel::Event::EventType type, const tessel::TriggerActionStruct& source,
              const CopiedItems& items, bool& read)
{
    tessel::TriggerMultiCameraActionStruct multi;
    // The result goes out through `read`, so the caller can tell a failed read from a failed
    // write; both return false.
    read = zone.GetEvent(multi, type);
    if (!read)
    {
        return false;
    }
    if (items.camera)
    {
        // With target cameras 3 and 5 and source camera 7, the target ends with 7 alone. If the
        // camera is not chosen, 3 and 5 both stay.
        multi.TriggerCameraIDs = {source.TriggerCameraID};
    }
    if (items.clientActions)
    {
        multi.TriggerAlarmSound = source.TriggerAlarmSound;
        multi.TriggerSoundID = source.TriggerSoundID;
        multi.TriggerSendEmail = source.TriggerSendEmail;
        multi.TriggerEMap = source.TriggerEMap;
        multi.TriggerVideo = source.TriggerVideo;
        // Counts only together with the client actions; on its own `tvWall` copies nothing.
        if (items.tvWall)
        {
            multi.TriggerTVWall = source.TriggerTVWall;
        }
    }
    return zone.SetEvent(type, multi);
}

bool AppPluginMissing(const char* name)
{
    return Tamber::CSingleton<tessel::CPluginManager>::Instance()->FindAppPlugin(name) == nullptr;
}

bool MonitorWallOffered()
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    // Without a client controller the supported categories are unknown, so no wall is offered.
    if (facade == nullptr)
    {
        return false;
    }
    std::list<tessel::Device::DeviceCategory> types;
    facade->GetSupportDeviceTypeList(types);
    // One match is enough: categories 2 and 4 give true, 2 and 3 give false.
    return std::any_of(types.begin(), types.end(),
                       [](tessel::Device::DeviceCategory type) { return int(type) == 1 || int(type) == 4; });
}

bool RowChecked(const QTableWidget* table, int row)
{
    // A row past the end or an empty cell counts as unchecked. Pages can therefore ask for a row
    // the table does not have.
    const QTableWidgetItem* cell = row < table->rowCount() ? table->item(row, 0) : nullptr;
    return cell != nullptr && cell->data(Qt::CheckStateRole).toInt() != Qt::Unchecked;
}

void SetRowChecked(QTableWidget* table, int row, bool checked)
{
    // A missing row or cell is skipped silently; no item is created for it.
    if (QTableWidgetItem* cell = row < table->rowCount() ? table->item(row, 0) : nullptr)
    {
        cell->setData(Qt::CheckStateRole, checked ? Qt::Checked : Qt::Unchecked);
    }
}

unsigned int ChosenCamera(const CGroupComboBox* camera)
{
    const QModelIndex current = camera->GetCurrentIndex();
    // Validity is tested before the conversion because an invalid QVariant converts to 0, which
    // would read as a camera ID instead of none.
    const QVariant id = current.isValid() ? current.data(kCameraIDRole) : QVariant();
    return id.isValid() ? id.toUInt() : kNone;
}

void ShowCamera(CGroupComboBox* camera, unsigned int cameraID)
{
    if (cameraID == kNone || camera->LocationModel() == nullptr)
    {
        camera->SetCurrentIndex(QModelIndex());
        return;
    }
    SelectLinkedCamera(camera, cameraID);
}

unsigned int ChosenSound(const QComboBox* sound)
{
    // The index is tested for the same reason: an empty combo's data would convert to sound 0.
    return sound->currentIndex() >= 0 ? sound->currentData().toUInt() : kNone;
}
} // namespace EventPage
