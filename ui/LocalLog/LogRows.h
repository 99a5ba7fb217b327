#pragma once
// The table rows the log searches hand to their pages: one parentless tree item per log entry, and the item
// data roles they carry.

#include <QtCore/QString>

#include <cstdint>

class QTextCodec;
struct DAXO_LOG_V30;
struct DAXO_LOG_MATRIX;
struct tagDAXO_ALARMHOST_LOG_RET;

namespace OxelGUIToolkit
{
class CTreeViewItem;
}

namespace Tessel
{
class CLogSearchData;

namespace LogRole
{
constexpr int ToolTip = 3;
constexpr int CheckState = 10;
constexpr int UserID = 356;
constexpr int ElementID = 676;
constexpr int DeviceID = 706;
constexpr int DeviceName = 707;
constexpr int DeviceCategory = 709;
constexpr int DeviceGUID = 715;
constexpr int StorageServerID = 750;
constexpr int StorageServerGUID = 751;
constexpr int VideoFileID = 786;
constexpr int PictureFileID = 789;
constexpr int ActionIcon = 792;
constexpr int PictureUrl = 793;
constexpr int OccurTime = 1157;
constexpr int DetailInfo = 1158;
constexpr int AlarmTypeText = 1159;
constexpr int PictureUrl1 = 1160;
constexpr int PictureUrl2 = 1161;
constexpr int PictureUrl3 = 1162;
constexpr int MainType = 1357;
constexpr int MajorType = 1358;
} // namespace LogRole

// "yyyy-MM-dd hh:mm:ss" in local time of the seconds taken as an unsigned 32-bit count.
QString OccurTimeText(std::int64_t occurTime);
// The twelve-column row of a client log entry.
OxelGUIToolkit::CTreeViewItem* NewClientLogRow(const CLogSearchData& view);
// The eight-column rows of device logs: a first-pass row (remote host with its fallbacks, the alarm input of an
// alarm-input log) or a second-pass one; channels from startDChanNo on are IP channels.
OxelGUIToolkit::CTreeViewItem* NewDeviceLogRow(const DAXO_LOG_V30& log, QTextCodec* codec, unsigned int startDChanNo,
                                               bool firstPass);
OxelGUIToolkit::CTreeViewItem* NewAlarmHostLogRow(const tagDAXO_ALARMHOST_LOG_RET& log);
OxelGUIToolkit::CTreeViewItem* NewMatrixLogRow(const DAXO_LOG_MATRIX& log);
} // namespace Tessel
