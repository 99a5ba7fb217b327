#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"

#include "ui/AlarmEvent/AlarmEventAlarmListener.h"
#include "ui/AlarmEvent/AlarmEventResources.h"
#include "ui/AlarmEvent/AlarmInfoEvent.h"
#include "ui/AlarmEvent/AlarmMetaTypes.h"
#include "ui/AlarmEvent/AlarmModel/AlarmSound.h"
#include "ui/LocalLog/AlarmTypeText.h"

#include "logical/Alarm/AlarmCenter.h"
#include "logical/InterfaceSet.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalLog.h"
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDateTime>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QPixmap>

#include <algorithm>

namespace Tessel
{
namespace
{
const char kLogCategory[] = "[AlarmModel]";
constexpr unsigned int kNone = 0xFFFFFFFF;
constexpr int kHelpCallDeviceType = 149;
constexpr int kQueltCategory = 100;
constexpr int kObjectACSDevice = 13;
constexpr int kNotationEditor = 64;
const char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";

bool IsHelpCallStart(const std::string& cid)
{
    return cid == "1129" || cid == "1976";
}

bool IsHelpCallEnd(const std::string& cid)
{
    return cid == "3129" || cid == "3976";
}

QStandardItem* AlarmCell(const QString& text = QString())
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setForeground(QBrush(QColor(255, 0, 0)));
    return item;
}

QString CategoryText(int category)
{
    switch (category)
    {
    case 0:
        return QObject::tr("Encode Device");
    case 1:
        return QObject::tr("Decode Device");
    case 2:
        return QObject::tr("Storage Server");
    case 4:
        return QObject::tr("Cascading Server");
    case 5:
        return QObject::tr("Encode Subsystem");
    case 6:
        return QObject::tr("Decode Subsystem");
    case 7:
        return QObject::tr("Third Party Device");
    case 8:
        return QObject::tr("Transcoder Device");
    case 9:
        return QObject::tr("Screen Controller");
    case 14:
    case 16:
        return QObject::tr("Indoor Station/Master Station");
    case 15:
        return QObject::tr("Outdoor Device");
    case 17:
        return QObject::tr("Analog Indoor Station");
    case 101:
    case 103:
        return QObject::tr("Alarm Host");
    case 102:
        return QObject::tr("ACS Device");
    case 104:
        return QObject::tr("Calvor Control Panel");
    case kQueltCategory:
    {
        CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        return QObject::tr("%1 Device").arg(controller != nullptr ? controller->GetQueltTrans() : QString());
    }
    default:
        return QString();
    }
}
} // namespace

CAlarmModel::CAlarmModel(QObject* parent) : QStandardItemModel(parent)
{
    setColumnCount(COLUMN_COUNT);
    const QString headers[COLUMN_COUNT] = {tr("ID"),           tr("Alarm Time"),      tr("Alarm Source"),
                                           tr("Alarm Detail"), tr("Alarm Content"),   tr("Preview"),
                                           tr("Send Email"),   tr("Show In TV Wall"), tr("Alarm Notation")};
    for (int column = 0; column < COLUMN_COUNT; ++column)
    {
        setHeaderData(column, Qt::Horizontal, headers[column]);
        setHeaderData(column, Qt::Horizontal, static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter),
                      Qt::TextAlignmentRole);
    }
    RegisterAlarmMetaTypes();
    InitAlarmEventResources();

    CAlarmEventAlarmListener* listener = CAlarmEventAlarmListener::Instance();
    connect(listener, &CAlarmEventAlarmListener::SignalAlarmInfoEvent, this, &CAlarmModel::OnAlarmInfoEvent);
    connect(listener, &CAlarmEventAlarmListener::SignalClientAlarmEventUrl, this, &CAlarmModel::OnClientAlarmEventUrl);
    connect(listener, &CAlarmEventAlarmListener::SignalMultiAuthenOpenDoor, this,
            &CAlarmModel::SignalMultiAuthenOpenDoor);
    connect(listener, &CAlarmEventAlarmListener::SignalMultiAuthenTimeOut, this,
            &CAlarmModel::SignalMultiAuthenTimeOut);
    connect(listener, &CAlarmEventAlarmListener::SignalMultiAuthenException, this,
            &CAlarmModel::SignalMultiAuthenException);
    if (CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        connect(controller, &CPublicClientController::SignalSendDevicOfflineAlarm, this,
                &CAlarmModel::OnSendDeviceOfflineAlarm);
    }
}

CAlarmModel::~CAlarmModel()
{
    StopSound();
}

void CAlarmModel::ClearAlarm()
{
    removeRows(0, rowCount());
    m_uiSerial = 0;
}

QList<QModelIndex> CAlarmModel::GetValidPreviewIndexs() const
{
    if (rowCount() == 0)
    {
        return {};
    }
    QList<QModelIndex> found = match(index(0, COLUMN_PREVIEW), ROLE_USER, true, -1, Qt::MatchExactly);
    std::sort(found.begin(), found.end(),
              [](const QModelIndex& a, const QModelIndex& b)
              { return a.data(ROLE_SERIAL).toInt() < b.data(ROLE_SERIAL).toInt(); });
    return found;
}

QString CAlarmModel::VectorConvertToQString(std::vector<std::string> texts)
{
    QStringList parts;
    for (const std::string& text : texts)
    {
        parts << QString::fromStdString(text);
    }
    return parts.join(QStringLiteral("##"));
}

QString CAlarmModel::SourceText(const CAlarmInfoEvent& record) const
{
    QString source = CategoryText(record.m_stSummary.iDeviceCategory) + QStringLiteral(":") + record.m_strDeviceName;
    if (record.m_stSummary.iObjectType != kObjectACSDevice)
    {
        source += QStringLiteral(" ") + record.m_strObjectName;
    }
    return source;
}

void CAlarmModel::AddAlarmtoTable(const CAlarmInfoEvent* record)
{
    if (record == nullptr)
    {
        return;
    }
    if (rowCount() == kMaxRows)
    {
        // The pop-up keeps read entries only of previewable rows: the dropped row frees its own.
        const QModelIndex oldest = index(kMaxRows - 1, COLUMN_PREVIEW);
        const bool previewable = oldest.data(ROLE_USER).toBool();
        const unsigned int serial = oldest.data(ROLE_SERIAL).toUInt();
        removeRow(kMaxRows - 1);
        if (previewable)
        {
            emit SignalDeleteAlarmRead(serial);
        }
    }

    const AlarmSummaryStruct& summary = record->m_stSummary;
    const QString source = SourceText(*record);
    const QString detail = summary.strAlarmDetail;
    const QString typeText = com::AlarmTypeToString(summary.eAlarmType);
    const QString filterTag = FilterTagOf(summary.eAlarmType);
    const QString subChannels = VectorConvertToQString(record->m_vecSubChannelIDs);

    ++m_uiSerial;
    QList<QStandardItem*> cells;
    QStandardItem* id = AlarmCell(QString::number(m_uiSerial));
    id->setData(m_uiSerial + 1000, ROLE_SORT);
    cells << id;
    cells << AlarmCell(QDateTime::fromSecsSinceEpoch(summary.tAlarmTime).toString(QLatin1String(kTimeFormat)));
    cells << AlarmCell(source);
    cells << AlarmCell(detail);
    QStandardItem* content = AlarmCell(typeText);
    content->setData(filterTag, ROLE_USER);
    cells << content;

    QStandardItem* preview = AlarmCell();
    preview->setData(false, ROLE_USER);
    preview->setData(m_uiSerial, ROLE_SERIAL);
    preview->setData(static_cast<qlonglong>(summary.tAlarmTime), ROLE_TIME);
    preview->setData(source, ROLE_SOURCE);
    preview->setData(detail, ROLE_DETAIL);
    preview->setData(typeText, ROLE_TYPE_TEXT);
    preview->setData(summary.uiAlarmID, ROLE_ALARM_ID);
    preview->setData(static_cast<int>(summary.eAlarmType), ROLE_ALARM_TYPE);
    preview->setData(summary.iObjectType, ROLE_OBJECT_TYPE);
    preview->setData(static_cast<unsigned int>(summary.iObjectID), ROLE_OBJECT_ID);
    preview->setData(summary.iDeviceCategory, ROLE_DEVICE_CATEGORY);
    if (record->m_stTriggerAction.TriggerCameraID != kNone)
    {
        preview->setData(record->m_stTriggerAction.TriggerCameraID, ROLE_LINK_CAMERA_ID);
    }
    preview->setData(QString::fromStdString(summary.strPictureUrl), ROLE_PICTURE_URL);
    preview->setData(QString::fromStdString(summary.strPluginID), ROLE_PLUGIN_ID);
    preview->setData(static_cast<unsigned int>(summary.iPulseNo), ROLE_PULSE_NO);
    preview->setData(summary.strLinkCameraName, ROLE_LINK_CAMERA_NAME);
    preview->setData(QString::fromStdString(record->m_strCIDCode), ROLE_CID_CODE);
    preview->setData(QString::fromStdString(summary.strDeviceGUID), ROLE_DEVICE_GUID);
    preview->setData(QString::fromStdString(summary.strObjectGUID), ROLE_OBJECT_GUID);
    if (record->m_stIntelAlarmInfo.bValid)
    {
        preview->setData(QVariant::fromValue(record->m_stIntelAlarmInfo), ROLE_INTEL_ALARM);
    }
    preview->setData(subChannels, ROLE_SUB_CHANNELS);
    preview->setData(static_cast<unsigned int>(record->m_iFireScanWaitMode), ROLE_FIRE_SCAN_WAIT_MODE);
    preview->setData(static_cast<unsigned int>(summary.iPictureUrlType), ROLE_PICTURE_URL_TYPE);
    cells << preview;
    cells << AlarmCell() << AlarmCell();
    QStandardItem* notation = AlarmCell();
    notation->setEditable(true);
    notation->setData(kNotationEditor, ROLE_EDITOR);
    cells << notation;

    if (record->m_iAction != CAlarmInfoEvent::ACTION_STOP)
    {
        if (tessel::CLocalLog* log = Tamber::CSingleton<tessel::CLocalDataManager>::Instance()->GetLocalLog())
        {
            log->SetAlarmLogDetail(OxelGUIToolkit::ConvertFromUnicode(detail), summary.uiAlarmID,
                                   static_cast<unsigned int>(summary.iPulseNo), static_cast<long>(summary.tAlarmTime));
        }
    }
    insertRow(0, cells);
}

void CAlarmModel::OnAlarmInfoEvent(QObject* object)
{
    auto* record = qobject_cast<CAlarmInfoEvent*>(object);
    if (record == nullptr)
    {
        return;
    }
    AddAlarmtoTable(record);
    const tessel::TriggerActionStruct& action = record->m_stTriggerAction;
    const bool sound = action.TriggerAlarmSound;
    const unsigned int soundID = action.TriggerSoundID;
    const bool email = action.TriggerSendEmail;
    bool video = action.TriggerVideo;
    unsigned int linkCameraID = action.TriggerCameraID;
    const std::string cid = record->m_strCIDCode;
    const std::string& deviceGUID = record->m_stSummary.strDeviceGUID;

    bool helpCallDevice = false;
    if (tessel::IAbstractNorvDeviceManager* manager =
            Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetIAbstractNorvDeviceManager())
    {
        tessel::AbstractNorvDeviceStruct device;
        if (manager->GetDeviceStructByGUID(device, deviceGUID) && device.iDeviceType == kHelpCallDeviceType)
        {
            helpCallDevice = true;
            if (IsHelpCallStart(cid))
            {
                CPublicClientController* controller =
                    OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
                Vistrel::CLogicModel* cameras = controller != nullptr ? controller->GetEncodeGroupMgrModel() : nullptr;
                if (cameras != nullptr)
                {
                    std::vector<tessel::AbstractChannelStruct> channels;
                    manager->GetChannelStructsByDeviceGUID(channels, deviceGUID);
                    TLOG_INFO(kLogCategory, "Channel of RQ_VOLXX Device count:%d", static_cast<int>(channels.size()));
                    if (channels.size() == 1)
                    {
                        const tessel::ICamera* camera = cameras->FindCameraByDeviceGUIDChannelNo(
                            static_cast<tessel::Device::DeviceCategory>(record->m_stSummary.iDeviceCategory),
                            deviceGUID, channels.front().iChannelNo, false);
                        if (camera != nullptr)
                        {
                            if (linkCameraID == kNone)
                            {
                                linkCameraID = camera->GetCameraID();
                            }
                            TLOG_INFO(kLogCategory, "Alarm for help Trigger Camera ID:%d",
                                      static_cast<int>(linkCameraID));
                            video = true;
                        }
                    }
                }
            }
            else if (IsHelpCallEnd(cid))
            {
                emit SignalAlarmForHelpRestore(deviceGUID);
                TLOG_INFO(kLogCategory, "emit SignalAlarmForHelpRestore, Device GUID:%s", deviceGUID.c_str());
                return;
            }
        }
    }
    const bool helpCallStart = helpCallDevice && IsHelpCallStart(cid);

    QStandardItem* cell = item(0, COLUMN_PREVIEW);
    switch (record->m_iAction)
    {
    case CAlarmInfoEvent::ACTION_START:
        cell->setData(CAlarmInfoEvent::ACTION_START, ROLE_ACTION);
        item(0, COLUMN_CONTENT)->setText(item(0, COLUMN_CONTENT)->text() + QStringLiteral(" ") + tr("Start"));
        emit SignalAlarmStatusChanged(true);
        break;
    case CAlarmInfoEvent::ACTION_PULSE:
        cell->setData(CAlarmInfoEvent::ACTION_PULSE, ROLE_ACTION);
        break;
    default:
    {
        cell->setData(CAlarmInfoEvent::ACTION_STOP, ROLE_ACTION);
        const QModelIndexList started = rowCount() > 1 ? match(index(1, COLUMN_PREVIEW), ROLE_ALARM_ID,
                                                               record->m_stSummary.uiAlarmID, 1, Qt::MatchExactly)
                                                       : QModelIndexList();
        if (!started.isEmpty())
        {
            const unsigned int serial = started.front().data(ROLE_SERIAL).toUInt();
            item(0, COLUMN_ID)->setText(QString::number(serial));
            item(0, COLUMN_ID)->setData(serial + 1000, ROLE_SORT);
            const QString notation = item(started.front().row(), COLUMN_NOTATION)->text();
            --m_uiSerial;
            if (!notation.isEmpty())
            {
                item(0, COLUMN_NOTATION)->setText(notation);
            }
        }
        // The record of an end carries the time the alarm began: the row shows when it ended, or it reads as the
        // start row again (same number, same source, same time).
        const QDateTime stopped = QDateTime::currentDateTime();
        item(0, COLUMN_TIME)->setData(stopped, ROLE_USER);
        item(0, COLUMN_TIME)->setText(stopped.toString(QLatin1String(kTimeFormat)));
        item(0, COLUMN_CONTENT)->setText(item(0, COLUMN_CONTENT)->text() + QStringLiteral(" ") + tr("Stop"));
        emit SignalAlarmStatusChanged(false);
        if (linkCameraID != kNone)
        {
            cell->setData(linkCameraID, ROLE_LINK_CAMERA_ID);
        }
        return;
    }
    }

    if (linkCameraID != kNone)
    {
        cell->setData(linkCameraID, ROLE_LINK_CAMERA_ID);
        if (video)
        {
            if (!helpCallStart)
            {
                cell->setData(QPixmap(QStringLiteral(":/Tessel/Alarm/Images/Alarm/Preview.png")), ROLE_ICON);
            }
            cell->setData(true, ROLE_USER);
        }
    }
    item(0, COLUMN_EMAIL)->setData(QPixmap(QStringLiteral(":/Tessel/Alarm/Images/Alarm/Email.png")), ROLE_ICON);
    if (linkCameraID != kNone)
    {
        if (record->m_stSummary.iDeviceCategory != kQueltCategory)
        {
            item(0, COLUMN_TVWALL)
                ->setData(QPixmap(QStringLiteral(":/Tessel/Alarm/Images/Alarm/TVWall.png")), ROLE_ICON);
        }
        if (video)
        {
            if (!IsHelpCallStart(cid))
            {
                emit SignalUpdateAlarm(m_uiSerial);
            }
            if (helpCallStart)
            {
                emit SignalAlarmForHelp(m_uiSerial, deviceGUID, linkCameraID, QString::fromStdString(cid));
            }
            else if (m_bAutoPreview)
            {
                emit SignalAutoPreview(m_uiSerial);
            }
        }
    }
    if (email)
    {
        const QString body = tr("Alarm Time") + QStringLiteral(": ") + item(0, COLUMN_TIME)->text() +
                             QStringLiteral("\n") + tr("Alarm Source") + QStringLiteral(": ") +
                             item(0, COLUMN_SOURCE)->text() + QStringLiteral("\n") + tr("Alarm Detail") +
                             QStringLiteral(": ") + item(0, COLUMN_DETAIL)->text();
        emit SignalAutoEmail(item(0, COLUMN_CONTENT)->text(), body);
    }
    if (sound)
    {
        PlayAlarmSound(record->m_stSummary.eAlarmType, soundID);
    }
}

void CAlarmModel::OnClientAlarmEventUrl(unsigned int alarmID, unsigned int pulseNo, const tessel::StrGUID& channelGUID,
                                        const QString& url, time_t /*time*/, unsigned int /*urlType*/)
{
    if (alarmID == kNone || rowCount() == 0)
    {
        return;
    }
    CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    const QModelIndexList rows = match(index(0, COLUMN_PREVIEW), ROLE_ALARM_ID, alarmID, -1, Qt::MatchExactly);
    for (const QModelIndex& row : rows)
    {
        if (row.data(ROLE_ACTION).toInt() == CAlarmInfoEvent::ACTION_PULSE &&
            row.data(ROLE_PULSE_NO).toUInt() != pulseNo)
        {
            continue;
        }
        const QVariant cameraID = row.data(ROLE_LINK_CAMERA_ID);
        tessel::ICamera* camera =
            controller != nullptr && cameraID.isValid() ? controller->GetICameraByID(cameraID.toUInt()) : nullptr;
        if (camera == nullptr || camera->GetChannelGUID() != channelGUID)
        {
            continue;
        }
        setData(row, url, ROLE_PICTURE_URL);
        emit SignalAlarmUrlUpdate(alarmID, pulseNo);
    }
}

void CAlarmModel::OnSendDeviceOfflineAlarm(tessel::UserID userID, tessel::Alarm::AlarmType type)
{
    Tamber::CSingleton<tessel::CAlarmCenter>::Instance()->ReceiveAlarm(userID, type);
}

void CAlarmModel::OnAnswerHelpAlarm()
{
    StopSound();
}

void CAlarmModel::StopSound()
{
    if (m_pSound)
    {
        m_pSound->Stop();
        m_pSound.reset();
    }
}
} // namespace Tessel
