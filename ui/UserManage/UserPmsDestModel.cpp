#include "ui/UserManage/UserPmsDestModel.h"

#include "logical/InterfaceSet.h"
#include "ui/UserManage/PermissionGrants.h"
#include "ui/UserManage/TesselUserCom.h"
#include "ui/UserManage/UserPmsModel.h"
#include "ui/resources/DeviceManager.h"
#include "ui/resources/GroupMgr.h"
#include <PluginAPI/Device/AbstractDevice.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ItemDataRole.h>
#include <OxelGUIToolkit/StandardItem.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/AbstractAreaModel.h>
#include <Vistrel/LogicModel.h>

#include <QtWidgets/QTreeView>

using tessel::Permission;

namespace
{
constexpr int kCameraIDRole = OxelGUIToolkit::ElementIDRole; // also the sub-permission number
constexpr int kDeviceIDRole = OxelGUIToolkit::DeviceIDRole;
constexpr int kDeviceCategoryRole = 709;
constexpr int kDeviceGUIDRole = 715;
constexpr int kPlaybackExcludedChannelType = 2;
} // namespace

CUserPmsDestModel::CUserPmsDestModel(QTreeView* view, bool editable) : CStandardItemModel(view), m_bEditable(editable)
{
    setColumnCount(1);
}

void CUserPmsDestModel::SetControlModel(CUserPmsModel* control)
{
    m_pControl = control;
}

OxelGUIToolkit::CStandardItem* CUserPmsDestModel::MakeRow(const QString& text, Permission::Type type, int iParam,
                                                          const std::string& sParam, const std::string& guid) const
{
    auto* item = new OxelGUIToolkit::CStandardItem(text);
    item->setEditable(false);
    const bool grantable =
        m_bEditable && m_pControl != nullptr && m_pControl->CurrentUserHasPerType(type, iParam, -1, sParam, guid);
    const bool held = m_pControl != nullptr && m_pControl->ModifyUserHasPerType(type, iParam, -1, sParam, guid);
    item->setCheckable(grantable);
    item->SetEnabled(grantable);
    item->setCheckState(held ? Qt::Checked : Qt::Unchecked);
    return item;
}

void CUserPmsDestModel::ReLoadStreams(Permission::Type type)
{
    removeRows(0, rowCount());
    Vistrel::CLogicModel* groups = OxelGUIToolkit::CUiSingleton<CGroupMgr>::Instance()->GetEncodeGroupMgrModel();
    if (groups == nullptr)
    {
        return;
    }
    std::vector<Vistrel::CAbstractAreaModel> areas;
    groups->GetAllAreaModels(areas);
    for (const Vistrel::CAbstractAreaModel& area : areas)
    {
        if (area.GetAreaID() == Vistrel::CAbstractAreaModel::kNoArea ||
            !groups->FindAreaByAreaID(static_cast<unsigned int>(area.GetAreaID())))
        {
            continue;
        }
        auto* groupRow =
            new OxelGUIToolkit::CStandardItem(OxelGUIToolkit::ConvertToUnicode(area.GetAreaName().c_str()));
        groupRow->setEditable(false);
        QVector<tessel::ICamera*> cameras;
        groups->GetAllCamerasByAreaID(cameras, static_cast<unsigned int>(area.GetAreaID()));
        QList<QStandardItem*> cameraRows;
        bool anyCheckable = false;
        bool anyChecked = false;
        bool anyUnchecked = false;
        for (const tessel::ICamera* camera : cameras)
        {
            if (camera == nullptr || (type == Permission::PERMISSION_REMOTE_PLAYBACK &&
                                      camera->GetChannelType() == kPlaybackExcludedChannelType))
            {
                continue;
            }
            const unsigned int id = camera->GetCameraID();
            OxelGUIToolkit::CStandardItem* row = MakeRow(
                OxelGUIToolkit::ConvertToUnicode(camera->GetCameraName().c_str()), type, static_cast<int>(id), "", "");
            row->setData(id, kCameraIDRole);
            row->setData(QString::number(id), Qt::ToolTipRole);
            anyCheckable = anyCheckable || row->isCheckable();
            anyChecked = anyChecked || row->checkState() == Qt::Checked;
            anyUnchecked = anyUnchecked || row->checkState() == Qt::Unchecked;
            cameraRows.append(row);
        }
        // The group joins the model before its cameras, so that every camera row reports its changes.
        AppendRows({groupRow});
        if (!cameraRows.isEmpty())
        {
            groupRow->appendRows(cameraRows);
        }
        // The state first: a group made checkable without one starts unchecked, and the view unticks its cameras.
        if (!cameras.isEmpty())
        {
            groupRow->setCheckState(!anyUnchecked ? Qt::Checked : (!anyChecked ? Qt::Unchecked : Qt::PartiallyChecked));
        }
        const bool enabled = m_bEditable && anyCheckable;
        groupRow->SetEnabled(enabled);
        groupRow->setCheckable(enabled && !cameras.isEmpty());
    }
}

void CUserPmsDestModel::ReLoadDevices(Permission::Type type)
{
    removeRows(0, rowCount());
    std::vector<tessel::IAbstractDevice*> devices;
    OxelGUIToolkit::CUiSingleton<CDeviceManager>::Instance()->GetAllDevice(devices);
    QList<QStandardItem*> rows;
    auto deviceRow = [this, type](const UserPms::DeviceKey& key)
    {
        OxelGUIToolkit::CStandardItem* row =
            MakeRow(OxelGUIToolkit::ConvertToUnicode(key.strName.c_str()), type, -1, key.strPluginID, key.strGUID);
        row->setData(-1, kCameraIDRole);
        row->setData(static_cast<int>(key.eCategory), kDeviceCategoryRole);
        row->setData(QString::fromStdString(key.strGUID), kDeviceGUIDRole);
        return row;
    };
    for (const tessel::IAbstractDevice* device : devices)
    {
        UserPms::DeviceKey key;
        if (!UserPms::KeyOfDevice(device, key))
        {
            continue;
        }
        if (type == Permission::PERMISSION_BROADCAST && key.eCategory != tessel::Device::ENCODE_DEVICE &&
            key.eCategory != tessel::Device::DECODE_DEVICE && key.eCategory != UserPms::kAlarmHostCategory)
        {
            continue;
        }
        if (key.eCategory == tessel::Device::QUELT_DEVICE)
        {
            OxelGUIToolkit::CStandardItem* row = MakeRow(OxelGUIToolkit::ConvertToUnicode(key.strName.c_str()), type,
                                                         static_cast<int>(key.uiDeviceID), key.strPluginID, "");
            row->setData(-1, kCameraIDRole);
            row->setData(static_cast<int>(key.eCategory), kDeviceCategoryRole);
            row->setData(key.uiDeviceID, kDeviceIDRole);
            rows.append(row);
            continue;
        }
        if (!key.bNorvDevice)
        {
            continue;
        }
        rows.append(deviceRow(key));
        if (key.eCategory == tessel::Device::CASCADE_SERVER && !key.vecSubDeviceGUIDs.empty())
        {
            for (const UserPms::DeviceKey& sub :
                 UserPms::SubDevicesOf(key, tessel::CInterfaceSet::Instance()->GetIAbstractNorvDeviceManager()))
            {
                rows.append(deviceRow(sub));
            }
        }
    }
    if (!rows.isEmpty())
    {
        AppendRows(rows);
    }
}

void CUserPmsDestModel::ReloadSubPermissions(Permission::Type type, int last)
{
    removeRows(0, rowCount());
    QList<QStandardItem*> rows;
    for (int n = 1; n <= last; ++n)
    {
        const QString text =
            type == Permission::PERMISSION_ACCESS_CONTROLLER_CONFIG
                ? CTesselUserCom::AcsPermissionTypeToString(static_cast<Permission::AccessControllerSubPermission>(n))
                : CTesselUserCom::AlarmHostPermissionTypeToString(static_cast<Permission::AlarmHostSubPermission>(n));
        OxelGUIToolkit::CStandardItem* row = MakeRow(text, type, n, "", "");
        row->setData(n, kCameraIDRole);
        rows.append(row);
    }
    AppendRows(rows);
}

void CUserPmsDestModel::ReloadAccessCtroller()
{
    ReloadSubPermissions(Permission::PERMISSION_ACCESS_CONTROLLER_CONFIG, 10);
}

void CUserPmsDestModel::ReloadAlarmHostCtroller()
{
    ReloadSubPermissions(Permission::PERMISSION_ALARM_HOST_CONTROLLER_CONFIG, 2);
}

void CUserPmsDestModel::ReLoadOthers()
{
    removeRows(0, rowCount());
}

void CUserPmsDestModel::OnUiSelectChanged(Permission::Type type)
{
    if (UserPms::IsCameraType(type))
    {
        ReLoadStreams(type);
    }
    else if (UserPms::IsDeviceType(type))
    {
        ReLoadDevices(type);
    }
    else if (type == Permission::PERMISSION_ALARM_HOST_CONTROLLER_CONFIG)
    {
        ReloadAlarmHostCtroller();
    }
    else if (type == Permission::PERMISSION_ACCESS_CONTROLLER_CONFIG)
    {
        ReloadAccessCtroller();
    }
    else
    {
        ReLoadOthers();
    }
}
