#include "ui/AlarmEvent/CallListModel.h"

#include "ui/AlarmEvent/AlarmForHelpMgr.h"

#include <Tamber/Singleton.h>

namespace
{
const char kRootIcon[] = ":/Tessel/Tree/Images/Public/Control/Tree/DefaultViewGroup.png";

bool ReadUInt(const QStandardItem* item, int role, unsigned int& value)
{
    bool ok = false;
    value = item->data(role).toUInt(&ok);
    return ok;
}

bool ReadInt(const QStandardItem* item, int role, int& value)
{
    bool ok = false;
    value = item->data(role).toInt(&ok);
    return ok;
}

// A row of this device and camera; rows whose data cannot be read match nothing.
bool IsCallOf(const QStandardItem* item, const std::string& deviceGUID, unsigned int cameraID, int& state)
{
    const QVariant guid = item->data(Tessel::CCallListModel::DeviceGUIDRole);
    unsigned int camera = 0;
    return guid.isValid() && guid.toString().toStdString() == deviceGUID &&
           ReadUInt(item, Tessel::CCallListModel::CameraIDRole, camera) && camera == cameraID &&
           ReadInt(item, Tessel::CCallListModel::CallStateRole, state);
}
} // namespace

namespace Tessel
{
CCallListModel::CCallListModel(QObject* parent)
    : OxelGUIToolkit::CStandardItemModel(parent), m_pRootItem(new OxelGUIToolkit::CStandardItem(tr("Alarm List")))
{
    // The model owns the root row; the member only points at it.
    m_pRootItem->setData(static_cast<unsigned int>(-1), AlarmIndexRole);
    m_pRootItem->setData(QString(), AlarmSourceRole);
    m_pRootItem->setIcon(QIcon(QString::fromLatin1(kRootIcon)));
    appendRow(m_pRootItem);
}

CCallListModel::~CCallListModel() = default;

OxelGUIToolkit::CStandardItem* CCallListModel::RootItem()
{
    return m_pRootItem;
}

OxelGUIToolkit::CStandardItem* CCallListModel::AppendRow(OxelGUIToolkit::CStandardItem* parent,
                                                         const CallListStruct& call)
{
    if (parent == nullptr)
    {
        return nullptr;
    }
    auto* item = new OxelGUIToolkit::CStandardItem(call.strAlarmSource);
    item->setData(m_uiNextSequence++, SequenceRole);
    item->setData(call.uiAlarmIndex, AlarmIndexRole);
    item->setData(QString::fromStdString(call.strDeviceGUID), DeviceGUIDRole);
    item->setData(call.strAlarmSource, AlarmSourceRole);
    item->setData(call.strCIDCode, CIDCodeRole);
    item->setData(call.uiCameraID, CameraIDRole);
    item->setData(call.iCallState, CallStateRole);
    item->setIcon(call.icon);
    item->setEditable(false);
    parent->appendRow(item);
    m_callItems.append(item);
    return item;
}

bool CCallListModel::CanAppend(const std::string& deviceGUID, unsigned int cameraID) const
{
    for (const OxelGUIToolkit::CStandardItem* item : m_callItems)
    {
        int state = 0;
        if (item != nullptr && IsCallOf(item, deviceGUID, cameraID, state) && state != CallFinished)
        {
            return false;
        }
    }
    return true;
}

bool CCallListModel::HandleFinished() const
{
    for (const OxelGUIToolkit::CStandardItem* item : m_callItems)
    {
        int state = 0;
        if (item != nullptr && ReadInt(item, CallStateRole, state) &&
            (state == CallRinging || state == CallWaiting || state == CallAnswered))
        {
            return false;
        }
    }
    return true;
}

QList<OxelGUIToolkit::CStandardItem*> CCallListModel::GetTimeoutItemList(const std::string& deviceGUID,
                                                                         unsigned int cameraID) const
{
    QList<OxelGUIToolkit::CStandardItem*> items;
    for (OxelGUIToolkit::CStandardItem* item : m_callItems)
    {
        int state = 0;
        if (item != nullptr && IsCallOf(item, deviceGUID, cameraID, state) && state == CallTimeout &&
            Tamber::CSingleton<AlarmForHelpMgr>::Instance()->CompareCameraID(deviceGUID, cameraID))
        {
            items.append(item);
        }
    }
    return items;
}

OxelGUIToolkit::CStandardItem* CCallListModel::GetItem(unsigned int sequence, const QString& alarmSource) const
{
    for (OxelGUIToolkit::CStandardItem* item : m_callItems)
    {
        unsigned int number = 0;
        if (item != nullptr && ReadUInt(item, SequenceRole, number) && number == sequence &&
            item->data(AlarmSourceRole).toString() == alarmSource)
        {
            return item;
        }
    }
    return nullptr;
}

void CCallListModel::Clear()
{
    m_uiNextSequence = 0;
    // Removing the root's rows deletes them with every row beneath; the list only pointed at them.
    if (m_pRootItem->rowCount() > 0)
    {
        m_pRootItem->removeRows(0, m_pRootItem->rowCount());
    }
    m_callItems.clear();
}
} // namespace Tessel
