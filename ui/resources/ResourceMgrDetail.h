/*
 * Ties the rows of the table to the code of the page: the node kind under kNodeTypeRole selects
 * the handler, and IDOf reads the ID from the role that belongs to that kind. The numbers must
 * agree with what the models and the device-type tree return, so they cannot be changed here
 * alone.
 */
#pragma once
// What the two halves of the device management page share: role numbers, rights and small helpers.

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QModelIndexList>
#include <QtCore/QPersistentModelIndex>
#include <QtGui/QIcon>

#include <algorithm>
#include <vector>

namespace Tessel
{
namespace ResourceMgrDetail
{
// Equals -1 converted to unsigned; IDOf returns it for a row without an ID.
constexpr unsigned int kNone = 0xFFFFFFFF;
constexpr int kGroupRight = 301;
constexpr int kRemoteConfigRight = 101;
constexpr int kAddNodeRole = 257;
constexpr int kSortIPRole = 396;
constexpr int kNodeTypeRole = 657;
constexpr int kGroupIDRole = 666;
constexpr int kGroupNameRole = 667;
constexpr int kGroupKindRole = 670;
constexpr int kCameraIDRole = 676;
constexpr int kAlarmInputIDRole = 696;
constexpr int kAlarmOutputIDRole = 701;
constexpr int kDeviceGUIDRole = 715;
constexpr int kRegionIDRole = 821;
constexpr int kDoorIDRole = 824;
constexpr int kControllerIDRole = 827;

// Kinds of resource rows and part models. Folder rows use other numbers: folder 4 holds alarm
// inputs, whose kind is 8.
enum NodeKind : int
{
    NODE_CAMERA = 6,
    NODE_ALARM_INPUT = 8,
    NODE_ALARM_OUTPUT = 9,
    NODE_REGION = 14,
    NODE_DOOR = 15,
    NODE_CONTROLLER = 17
};

enum Family : int
{
    FAMILY_NORV = 1,
    FAMILY_QUELT = 2,
    FAMILY_STREAM_MEDIA = 3,
    FAMILY_TRANSPORT = 4,
    FAMILY_CALVOR = 5,
    FAMILY_UPGRADE_SERVER = 6
};

constexpr int kQueltCategory = 100;
constexpr int kTransportCategory = 7;
constexpr int kAlarmHostCategory = 101;
constexpr char kCalvorPluginID[] = "CalvorDevicePlugin";
constexpr char kTreeImages[] = ":/Tessel/Tree/Images/Public/Control/Tree/";
constexpr int kFirstPluginPage = 2;

// Callers test the result for null.
inline CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

// Having no controller counts as having no right.
inline bool HasGroupRight(QWidget* page, Vistrel::ShowNoPrivilegeWay way)
{
    CPublicClientController* facade = Facade();
    return facade != nullptr && facade->CheckOtherOperRight(kGroupRight, page, way);
}

inline QIcon TreeIcon(const char* name)
{
    return QIcon(QString::fromLatin1(kTreeImages) + QString::fromLatin1(name));
}

// The ID under the role; kNone when the row holds none.
inline unsigned int IDOf(const QModelIndex& index, int role)
{
    // toUInt returns 0 for missing data, so only the flag tells a real ID 0 from none.
    bool ok = false;
    const unsigned int id = index.data(role).toUInt(&ok);
    return ok ? id : kNone;
}

// The node kind of the part models a resource type shows.
inline int NodeKindOfType(int type)
{
    switch (type)
    {
    case 0:
    case 3:
        return NODE_CAMERA;
    case 1:
        return NODE_ALARM_INPUT;
    case 2:
        return NODE_ALARM_OUTPUT;
    case 4:
        return NODE_REGION;
    case 5:
        return NODE_DOOR;
    case 6:
        return NODE_CONTROLLER;
    default:
        return -1;
    }
}

// Persistent indexes follow their rows while deletions and moves change the model. The result
// ascends by row, whatever the order of selection.
inline std::vector<QPersistentModelIndex> SortedRows(const QModelIndexList& rows)
{
    std::vector<QPersistentModelIndex> sorted(rows.begin(), rows.end());
    std::sort(sorted.begin(), sorted.end(),
              [](const QPersistentModelIndex& a, const QPersistentModelIndex& b) { return a.row() < b.row(); });
    return sorted;
}
} // namespace ResourceMgrDetail
} // namespace Tessel
