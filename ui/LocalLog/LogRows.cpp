#include "ui/LocalLog/LogRows.h"

#include "ui/LocalLog/AlarmHostLogText.h"
#include "ui/LocalLog/AlarmTypeText.h"
#include "ui/LocalLog/DeviceLogText.h"
#include "ui/LocalLog/LogSearchData.h"
#include "ui/LocalLog/LogTypeText.h"

#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/TreeViewItem.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>

#include <cstring>

namespace Tessel
{
namespace
{
constexpr int kClientColumns = 12;
constexpr int kDeviceColumns = 8;

QString Local(const char* text)
{
    return OxelGUIToolkit::ConvertToUnicode(text);
}

// A text field that may fill its whole field without a final zero.
template <std::size_t N> QString FieldText(const char (&field)[N], QTextCodec* codec)
{
    // Most fields end well before their size: only a full one is copied to give it a final zero.
    if (strnlen(field, N) < N)
    {
        return OxelGUIToolkit::ConvertToUnicode(field, codec);
    }
    char text[N + 1];
    std::memcpy(text, field, N);
    text[N] = '\0';
    return OxelGUIToolkit::ConvertToUnicode(text, codec);
}

template <std::size_t N> QString AsciiField(const char (&field)[N])
{
    return QString::fromLatin1(field, static_cast<int>(strnlen(field, N)));
}

// The IPv4 text; empty or "0.0.0.0" falls back to the IPv6 text, "::" to "Local".
QString RemoteHost(const DAXO_IPADDR& address, const char* context)
{
    QString host = AsciiField(address.sIpV4);
    if (host.isEmpty() || host == QLatin1String("0.0.0.0"))
    {
        host = AsciiField(address.sIpV6);
        if (host == QLatin1String("::"))
        {
            host = QCoreApplication::translate(context, "Local");
        }
    }
    return host;
}

OxelGUIToolkit::CTreeViewItem* NewEightColumnRow()
{
    auto* row = new OxelGUIToolkit::CTreeViewItem(QStringList());
    for (int column = 0; column < kDeviceColumns; ++column)
    {
        row->SetData(column, QString());
    }
    return row;
}

void SetDescription(OxelGUIToolkit::CTreeViewItem* row, const QString& description)
{
    row->SetData(7, description);
    row->SetData(7, description, LogRole::ToolTip);
}

void SetTypes(OxelGUIToolkit::CTreeViewItem* row, const QString& major, const QString& minor)
{
    row->SetData(1, major);
    row->SetData(2, minor);
    row->SetData(2, major, LogRole::MajorType);
}
} // namespace

QString OccurTimeText(std::int64_t occurTime)
{
    return QDateTime::fromSecsSinceEpoch(static_cast<std::uint32_t>(occurTime)).toString("yyyy-MM-dd hh:mm:ss");
}

OxelGUIToolkit::CTreeViewItem* NewClientLogRow(const CLogSearchData& view)
{
    auto* row = new OxelGUIToolkit::CTreeViewItem(QStringList());
    for (int column = 0; column < kClientColumns; ++column)
    {
        row->SetData(column, QString());
    }
    row->SetData(0, 0, LogRole::CheckState);
    row->SetData(0, OccurTimeText(view.GetOccurTime()));
    QString kind;
    LogType::LogTypeToQString(kind, view.GetLogKind());
    QString type;
    switch (view.GetLogKind())
    {
    case LogType::ALARM_LOG:
        type = com::AlarmTypeToString(static_cast<tessel::Alarm::AlarmType>(view.GetLogType()));
        break;
    case LogType::OPERATION_LOG:
        type = com::OperationTypeToString(static_cast<tessel::OperationLogStruct::LogType>(view.GetLogType()));
        break;
    default:
        type = com::SystemTypeToString(static_cast<tessel::SystemLogStruct::LogType>(view.GetLogType()));
        break;
    }
    row->SetData(1, Local(view.GetUserName().c_str()));
    row->SetData(2, kind);
    row->SetData(3, type);
    row->SetData(3, kind, LogRole::MainType);
    row->SetData(4, Local(view.GetDeviceName().c_str()));
    row->SetData(5, com::ServerTypeToString(view.GetDeviceCategory()));
    row->SetData(6, Local(view.GetDetailInfo().c_str()));
    row->SetData(7, Local(view.GetGroupName().c_str()));
    row->SetData(8, Local(view.GetElementName().c_str()));
    row->SetData(9, com::ObjectTypeToString(view.GetElementType()));
    const std::string icon = view.GetIconPath();
    if (!icon.empty())
    {
        row->SetData(10, QString::fromUtf8(icon.c_str()), LogRole::ActionIcon);
        row->SetData(10, static_cast<unsigned int>(view.GetElementID()), LogRole::ElementID);
        row->SetData(10, static_cast<unsigned int>(view.GetVideoFileID()), LogRole::VideoFileID);
        row->SetData(10, static_cast<unsigned int>(view.GetPictureFileID()), LogRole::PictureFileID);
        row->SetData(10, Local(view.GetPictureUrl().c_str()), LogRole::PictureUrl);
        row->SetData(10, QString::fromUtf8(view.GetStorageServerGUID().c_str()), LogRole::StorageServerGUID);
        row->SetData(10, static_cast<int>(view.GetDeviceCategory()), LogRole::DeviceCategory);
        row->SetData(10, static_cast<unsigned int>(view.GetStorageServerID()), LogRole::StorageServerID);
    }
    row->SetData(11, Local(view.GetComment().c_str()));
    return row;
}

OxelGUIToolkit::CTreeViewItem* NewDeviceLogRow(const DAXO_LOG_V30& log, QTextCodec* codec, unsigned int startDChanNo,
                                               bool firstPass)
{
    static const char kContext[] = "Tessel::CRemoteLogSearchThread";
    OxelGUIToolkit::CTreeViewItem* row = NewEightColumnRow();
    row->SetData(0, com::GetLogTime(log.strLogTime));
    SetTypes(row, com::GetLogMajorType(static_cast<int>(log.dwMajorType)),
             com::GetLogMinorType(static_cast<int>(log.dwMajorType), static_cast<int>(log.dwMinorType)));
    row->SetData(3, FieldText(log.sNetUser, codec));
    row->SetData(4, FieldText(log.sPanelUser, codec));
    row->SetData(5,
                 firstPass ? RemoteHost(log.struRemoteHostAddr, kContext) : AsciiField(log.struRemoteHostAddr.sIpV4));
    QString channel;
    if (log.dwChannel != 0)
    {
        const QString tail = firstPass ? QStringLiteral(" ") : QString();
        if (log.dwChannel < startDChanNo)
        {
            channel = QCoreApplication::translate(kContext, "Channel") + " " +
                      QString::asprintf("%02d", static_cast<int>(log.dwChannel)) + tail;
        }
        else
        {
            channel = QCoreApplication::translate(kContext, "IP Channel") + " " +
                      QString::asprintf("%02d", static_cast<int>(log.dwChannel - startDChanNo + 1)) + tail;
        }
    }
    if (firstPass && log.dwMajorType == 1 && log.dwMinorType == 1)
    {
        channel += QCoreApplication::translate(kContext, "Alarm Input") +
                   QCoreApplication::translate(kContext, "Port") + ":" + QString::number(log.dwAlarmInPort);
    }
    row->SetData(6, channel);
    SetDescription(row, FieldText(log.sInfo, codec));
    return row;
}

OxelGUIToolkit::CTreeViewItem* NewAlarmHostLogRow(const tagDAXO_ALARMHOST_LOG_RET& log)
{
    OxelGUIToolkit::CTreeViewItem* row = NewEightColumnRow();
    row->SetData(0, com::GetLogTime(log.struLogTime));
    SetTypes(row, com::GetAlarmHostLogMajorType(log.wMajorType),
             com::GetAlarmHostLogMinorType(log.wMajorType, log.wMinorType));
    row->SetData(3, FieldText(log.sUserName, nullptr));
    row->SetData(5, RemoteHost(log.struIPAddr, "Tessel::CAlarmHostRemoteLogSearchThread"));
    row->SetData(6, log.wParam == 0 ? QString() : QString::asprintf("%02d", static_cast<int>(log.wParam)));
    SetDescription(row, FieldText(log.sLogInfo, nullptr));
    return row;
}

OxelGUIToolkit::CTreeViewItem* NewMatrixLogRow(const DAXO_LOG_MATRIX& log)
{
    OxelGUIToolkit::CTreeViewItem* row = NewEightColumnRow();
    row->SetData(0, com::GetLogTime(log.strLogTime));
    SetTypes(row, com::GetLogMajorType(static_cast<int>(log.dwMajorType)),
             com::GetLogMinorType(static_cast<int>(log.dwMajorType), static_cast<int>(log.dwMinorType)));
    row->SetData(3, FieldText(log.sNetUser, nullptr));
    row->SetData(4, FieldText(log.sPanelUser, nullptr));
    row->SetData(5, AsciiField(log.struRemoteHostAddr.sIpV4));
    if (log.dwChannel != 0)
    {
        row->SetData(6, QCoreApplication::translate("Tessel::CMatrixLogSearchThread", "Channel") + " " +
                            QString::asprintf("%02d", static_cast<int>(log.dwChannel)));
    }
    SetDescription(row, FieldText(log.sInfo, nullptr));
    return row;
}
} // namespace Tessel
