/*
 * Shows a group manager's groups and their resources as a tree and hands out the object copies
 * behind the rows. CLogicModelListener gathers reports on the manager's threads and wakes
 * OnChanges by a queued signal, which picks a full pass (OnGroupsChanged) or single groups
 * (OnGroupChanged). Either pass reads the records, has RefreshGroup turn them into RowSpecs and
 * update the copies in m_groups, lets SyncRows change the items, and ends in Release, which gives
 * unwanted copies back. Look-ups walk the rows and reach a copy through the row's group ID.
 */
#include <Vistrel/LogicModel.h>

#include <Vistrel/AbstractCameraListModel.h>
#include <Vistrel/AbstractLogicAlarmInputListModel.h>
#include <Vistrel/AbstractLogicAlarmOutputListModel.h>
#include <Vistrel/AbstractLogicControllerListModel.h>
#include <Vistrel/AbstractLogicDoorListModel.h>
#include <Vistrel/AbstractLogicRegionListModel.h>

#include <OxelGUIToolkit/Combination_Model.h>

#include <PluginAPI/Device/DeviceDefine.h>
#include <PluginAPI/Entity/AlarmInputObserver.h>
#include <PluginAPI/Entity/AlarmOutputObserver.h>
#include <PluginAPI/Entity/CameraObserver.h>
#include <PluginAPI/Entity/ChannelControllerObserver.h>
#include <PluginAPI/Entity/DoorObserver.h>
#include <PluginAPI/Entity/GroupManagerObserver.h>
#include <PluginAPI/Entity/GroupObserver.h>
#include <PluginAPI/Entity/RegionObserver.h>
#include <PluginAPI/Plugin/IAlarmInput.h>
#include <PluginAPI/Plugin/IAlarmOutput.h>
#include <PluginAPI/Plugin/ICamera.h>
#include <PluginAPI/Plugin/IChannelController.h>
#include <PluginAPI/Plugin/IDoor.h>
#include <PluginAPI/Plugin/IGroup.h>
#include <PluginAPI/Plugin/IGroupManager.h>
#include <PluginAPI/Plugin/IRegion.h>

#include <QtCore/QMetaType>
#include <QtCore/QStringList>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include <mutex>
#include <set>
#include <utility>

namespace Vistrel
{
namespace
{
// The ID of a spec or entry that has not been filled in yet.
constexpr unsigned int kNone = 0xFFFFFFFF;
// Identifies a row among its siblings (node type and ID), so that a refresh keeps the rows that stay.
constexpr int kRowKeyRole = Qt::UserRole + 1000;
// Whether a camera reports itself online; it chooses the camera's icon.
constexpr int kOnlineRole = Qt::UserRole + 1001;

// Several of these numbers appear in other models too, such as 657, 706, 709 and 716 in the
// transport device model. Readers address rows by number, so a value cannot be changed here alone.
enum Role : int
{
    ROLE_NODE_TYPE = 657,
    ROLE_GROUP_ID = 666,
    ROLE_GROUP_NAME = 667,
    ROLE_OTHER_MAKER = 670,
    ROLE_CAMERA_ID = 676,
    ROLE_ALARM_INPUT_ID = 696,
    ROLE_ALARM_INPUT_TYPE = 698,
    ROLE_ALARM_OUTPUT_ID = 701,
    ROLE_DEVICE_ID = 706,
    ROLE_DEVICE_CATEGORY = 709,
    ROLE_IP_ADDRESS = 710,
    ROLE_SORT_IP_ADDRESS = 711,
    ROLE_SERIAL_NO = 713,
    ROLE_DEVICE_GUID = 715,
    ROLE_CHANNEL_ID = 716,
    ROLE_FILTER_KEY = 719,
    ROLE_CHANNEL_GUID = 721,
    ROLE_ALARM_INPUT_GUID = 728,
    ROLE_ZONE_NO = 816,
    ROLE_ZONE_GUID = 818,
    ROLE_REGION_ID = 821,
    ROLE_DOOR_ID = 824,
    ROLE_CONTROLLER_ID = 827
};

// The types 2, 4, 5, 13, 16 and 18 are used as plain numbers: they are the resource folder rows
// that RefreshGroup makes and IconOf draws like groups.
enum NodeType : int
{
    NODE_GROUP = 1,
    NODE_CAMERA = 6,
    NODE_CAMERA_EXTRA = 7,
    NODE_ALARM_INPUT = 8,
    NODE_ALARM_OUTPUT = 9,
    NODE_REGION = 14,
    NODE_DOOR = 15,
    NODE_CONTROLLER = 17
};

// Resource folder rows carry the group key as well, and cloud cameras have a key apart from the
// other cameras, so a filter can tell them apart without asking for the device category.
enum FilterKey : int
{
    FILTER_GROUP = 0,
    FILTER_CAMERA = 1,
    FILTER_CLOUD_CAMERA = 2,
    FILTER_OTHER = 3
};

// The node type fills the upper 32 bits and the ID the lower ones, so a camera and a door with the
// same ID stay distinct. Camera 5 gives 6 * 4294967296 + 5 = 25769803781.
qulonglong RowKey(int nodeType, unsigned int id)
{
    return (static_cast<qulonglong>(static_cast<unsigned int>(nodeType)) << 32) | id;
}

// An item without the role answers 0, which RowKey gives for none of the node types used here, as
// they start at 1.
qulonglong KeyOf(const QStandardItem* item)
{
    return item->data(kRowKeyRole).toULongLong();
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// Dotted IPv4 addresses with every part padded to three digits sort in address order as text; anything else
// sorts by its own text.
QString SortableAddress(const std::string& address)
{
    const QString text = QString::fromStdString(address);
    const QStringList parts = text.split(QLatin1Char('.'));
    // An IPv6 address or a host name usually ends here, having no four dotted parts.
    if (parts.size() != 4)
    {
        return text;
    }
    QStringList padded;
    for (const QString& part : parts)
    {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok || value < 0 || value > 255)
        {
            return text;
        }
        padded << QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0'));
    }
    return padded.join(QLatin1Char('.'));
}

QString Flag(bool set)
{
    return set ? QStringLiteral("1") : QStringLiteral("0");
}

// The values are also positions in the icons array of IconOf, so both must keep the same order.
enum IconKind
{
    ICON_GROUP,
    ICON_CAMERA_ONLINE,
    ICON_CAMERA_OFFLINE,
    ICON_RESOURCE
};

// Small drawn pictograms, so that groups and cameras (and a camera that is offline) can be told apart at a glance
// without any picture file.
QIcon MakeIcon(IconKind kind)
{
    // Half-pixel coordinates below put a one-pixel outline on whole pixels, which keeps it sharp
    // with antialiasing on.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (kind)
    {
    case ICON_GROUP:
        painter.setPen(QColor(150, 110, 30));
        painter.setBrush(QColor(240, 196, 90));
        painter.drawRect(QRectF(1.5, 4.5, 13, 9));
        painter.drawRect(QRectF(1.5, 2.5, 6, 2));
        break;
    case ICON_CAMERA_ONLINE:
    case ICON_CAMERA_OFFLINE:
    {
        const QColor body = kind == ICON_CAMERA_ONLINE ? QColor(40, 110, 190) : QColor(150, 150, 150);
        painter.setPen(Qt::NoPen);
        painter.setBrush(body);
        painter.drawRoundedRect(QRectF(1, 5, 9, 7), 1.5, 1.5);
        // The lens starts at x = 10, the right edge of the body (1 + 9), and widens from 2 pixels
        // in height to 7 at x = 15.
        const QPointF lens[] = {{10, 7.5}, {15, 5}, {15, 12}, {10, 9.5}};
        painter.drawPolygon(lens, 4);
        break;
    }
    case ICON_RESOURCE:
        painter.setPen(QColor(90, 90, 90));
        painter.setBrush(QColor(200, 80, 60));
        painter.drawEllipse(QRectF(3.5, 3.5, 9, 9));
        break;
    }
    return QIcon(pixmap);
}

QVariant IconOf(int nodeType, bool online)
{
    // Pixmaps need the GUI application; a model used without one simply shows no icons.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
    {
        return QVariant();
    }
    // Built on the first call that passes the check above and shared by all models afterwards, so
    // no pixmap is made before a GUI application exists.
    static const QIcon icons[] = {MakeIcon(ICON_GROUP), MakeIcon(ICON_CAMERA_ONLINE), MakeIcon(ICON_CAMERA_OFFLINE),
                                  MakeIcon(ICON_RESOURCE)};
    switch (nodeType)
    {
    case NODE_GROUP:
    // The six numbers from here on are the resource folders.
    case 2:
    case 4:
    case 5:
    case 13:
    case 16:
    case 18:
        return icons[ICON_GROUP];
    case NODE_CAMERA:
        return icons[online ? ICON_CAMERA_ONLINE : ICON_CAMERA_OFFLINE];
    case NODE_CAMERA_EXTRA:
        return QVariant();
    default:
        return icons[ICON_RESOURCE];
    }
}

// 2 when every child is checked, 1 when some are, 0 when none; invalid while no child holds a state.
QVariant ChildrenCheckState(const QStandardItem* item)
{
    // Works through the whole subtree by recursion. Only a child's answer counts, so a state
    // stored on an item with children is used just when none of its own children holds one.
    int checked = 0;
    int partly = 0;
    bool any = false;
    for (int row = 0; row < item->rowCount(); ++row)
    {
        const QStandardItem* child = item->child(row);
        if (child == nullptr)
        {
            continue;
        }
        // A child with children is asked for their combined state first; its own stored state is
        // the fallback.
        QVariant state = child->hasChildren() ? ChildrenCheckState(child) : QVariant();
        if (!state.isValid())
        {
            state = child->data(Qt::CheckStateRole);
        }
        if (!state.isValid())
        {
            continue;
        }
        any = true;
        const int value = state.toInt();
        checked += value == Qt::Checked ? 1 : 0;
        partly += value == Qt::PartiallyChecked ? 1 : 0;
    }
    if (!any)
    {
        return QVariant();
    }
    // Compares with the number of children, not with the number that hold a state. With three
    // children, two checked and one without a state, 2 is not 3, so the result is partially
    // checked.
    if (checked == item->rowCount())
    {
        return static_cast<int>(Qt::Checked);
    }
    return static_cast<int>(checked + partly > 0 ? Qt::PartiallyChecked : Qt::Unchecked);
}
} // namespace

// Describes a row as it should be, apart from any item. SyncRows compares specs with the rows
// present and makes items only for the missing ones. Type and ID together form the row key;
// bCameraExtras matters only while the item is being made.
struct CLogicModel::RowSpec
{
    int iNodeType = 0;
    unsigned int uiID = kNone;
    std::map<int, QVariant> roles;
    bool bCameraExtras = false;
};

// What the model holds for one group: the last record read and the copies it must give back to the
// manager. The copies are kept per group, so a camera that moves to another group gets a new copy
// there. A map value may be null when the manager made no copy, so look-ups have to allow for it.
struct CLogicModel::GroupEntry
{
    unsigned int uiGroupID = kNone;
    tessel::IGroup* pCopy = nullptr;
    tessel::GroupStruct stRecord;
    std::map<unsigned int, tessel::ICamera*> cameras;
    std::map<unsigned int, tessel::IAlarmInput*> alarmInputs;
    std::map<unsigned int, tessel::IRegion*> regions;
    std::map<unsigned int, tessel::IAlarmOutput*> alarmOutputs;
    std::map<unsigned int, tessel::IDoor*> doors;
    std::map<unsigned int, tessel::IChannelController*> controllers;
};

// Collects during a pass what is to be given back at its end. Rows are removed in between, and
// views reacting to that removal can still look up the copies named here.
struct CLogicModel::StaleCopies
{
    std::vector<tessel::ICamera*> cameras;
    std::vector<tessel::IAlarmInput*> alarmInputs;
    std::vector<tessel::IRegion*> regions;
    std::vector<tessel::IAlarmOutput*> alarmOutputs;
    std::vector<tessel::IDoor*> doors;
    std::vector<tessel::IChannelController*> controllers;
    std::vector<std::unique_ptr<GroupEntry>> groups;
};

// Takes the group manager's reports on its threads and hands them to the model by a queued signal. Reports that
// arrive before the model has taken the earlier ones join them, so a burst (an import) costs one refresh per group.
class CLogicModelListener : public QObject,
                            public tessel::IGroupManagerObserver,
                            public tessel::IGroupObserver,
                            public tessel::ICameraObserver,
                            public tessel::IAlarmInputObserver,
                            public tessel::IAlarmOutputObserver,
                            public tessel::IRegionObserver,
                            public tessel::IDoorObserver,
                            public tessel::IChannelControllerObserver
{
    Q_OBJECT

public:
    // The reports joined since the last Take. Sets are used so that many reports about one group
    // or camera cost one entry.
    struct Changes
    {
        bool bGroups = false;
        std::set<unsigned int> groups;
        std::set<unsigned int> cameras;
        // A resource other than a camera was renamed; its group is not reported.
        bool bRenamed = false;
    };

    void UpdateUiSiteStateChanged(const tessel::IGroupManagerObserver::Param& param) override
    {
        // Import results are passed on one at a time and mark no change; any other report of the
        // manager asks for a full pass.
        switch (param.iType)
        {
        case DEVICE_IMPORTED:
        case QUELT_ACCOUNT_IMPORTED:
            emit SignalSite(CSiteEvent(CCommonSiteEvent::IMPORT_FINISHED, param));
            break;
        case DEVICE_IMPORT_FAILED:
        case QUELT_ACCOUNT_IMPORT_FAILED:
            emit SignalSite(CSiteEvent(CCommonSiteEvent::IMPORT_FAILED, param));
            break;
        default:
            Note([](Changes& changes) { changes.bGroups = true; });
            break;
        }
    }
    void UpdateGroupState(const tessel::IGroupObserver::Param& param) override
    {
        Note([&param](Changes& changes) { changes.groups.insert(param.uiGroupID); });
    }
    void UpdateCameraState(const tessel::ICameraObserver::Param& param) override
    {
        // Noted for any kind of report, as the online state of a camera is part of its row.
        // OnChanges finds the groups that hold it.
        Note([&param](Changes& changes) { changes.cameras.insert(param.uiCameraID); });
    }

    // Only renames change rows; the other reports are states the rows do not show.
    void UpdateAlarmInputState(const tessel::IAlarmInputObserver::Param& param) override
    {
        NoteRename(param.iType == tessel::IAlarmInputObserver::RENAMED);
    }
    void UpdateAlarmOutputNodeState(const tessel::IAlarmOutputObserver::Param& param) override
    {
        NoteRename(param.iType == tessel::IAlarmOutputObserver::RENAMED);
    }
    void UpdateRegionState(const tessel::IRegionObserver::Param& param) override
    {
        NoteRename(param.iType == tessel::IRegionObserver::RENAMED);
    }
    void UpdateDoorState(const tessel::IDoorObserver::Param& param) override
    {
        NoteRename(param.Kind == tessel::IDoorObserver::RENAMED);
    }
    void UpdateChannelControllerState(const tessel::IChannelControllerObserver::Param& param) override
    {
        NoteRename(param.Kind == tessel::IChannelControllerObserver::RENAMED);
    }

    // What arrived since the last call; on the GUI thread.
    Changes Take()
    {
        // The changes are taken and the flag is cleared under one lock. A report before this point
        // is in the result, and one after it raises a new signal, so none falls between.
        std::lock_guard<std::mutex> lock(m_mutex);
        Changes taken = std::move(m_changes);
        // A moved-from object has no set content, so the record is started anew.
        m_changes = Changes();
        m_bSignalled = false;
        return taken;
    }

signals:
    void SignalChanged();
    void SignalSite(const Vistrel::CSiteEvent& event);

private:
    void NoteRename(bool renamed)
    {
        if (renamed)
        {
            Note([](Changes& changes) { changes.bRenamed = true; });
        }
    }

    template <class F> void Note(F&& note)
    {
        // Only the report that finds the flag clear emits the signal. With 200 reports before the
        // next Take, the first one signals and the other 199 just add to the record.
        bool first = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            note(m_changes);
            first = !m_bSignalled;
            m_bSignalled = true;
        }
        if (first)
        {
            // Emitted after the lock is released, so the mutex is held no longer than the update
            // of the record takes.
            emit SignalChanged();
        }
    }

    // Guards m_changes and m_bSignalled, which the reporting threads and the GUI thread share.
    std::mutex m_mutex;
    Changes m_changes;
    bool m_bSignalled = false;
};

CLogicModel::CLogicModel(LogicNodeParam param, tessel::IGroupManager* manager, QObject* parent,
                         StruResouceOfCameraParam resource)
    : QStandardItemModel(parent), m_param(std::move(param)), m_resource(std::move(resource)), m_pManager(manager)
{
    Init();
}

CLogicModel::CLogicModel(tessel::IGroupManager* manager, QObject* parent, LogicNodeParam param)
    : CLogicModel(std::move(param), manager, parent)
{
}

CLogicModel::~CLogicModel()
{
    // The part models hold rows of this model: they go while it still stands.
    for (auto& area : m_areaModels)
    {
        delete area.second;
    }
    m_areaModels.clear();
    // The manager's reports are cut off before the copies go; Release then unregisters the
    // listener from each copy. The listener itself is a member and outlives this body, as Release
    // needs it.
    if (m_pManager != nullptr)
    {
        m_pManager->SyncUnregisterObserver(m_pListener.get());
    }
    StaleCopies stale;
    for (auto& group : m_groups)
    {
        // Handing over whole entries lets Release collect all their copies. Without a manager
        // m_groups is empty, so Release does not touch the null pointer.
        stale.groups.push_back(std::move(group.second));
    }
    m_groups.clear();
    Release(stale);
}

void CLogicModel::Init()
{
    // Queued signals store their arguments, which needs the type to be registered before the first
    // site event is delivered.
    qRegisterMetaType<Vistrel::CSiteEvent>("Vistrel::CSiteEvent");
    setColumnCount(1);
    // Made even without a manager, so that other code can rely on m_pListener being set.
    m_pListener = std::make_unique<CLogicModelListener>();
    CLogicModelListener* listener = m_pListener.get();
    connect(
        listener, &CLogicModelListener::SignalChanged, this, [this] { OnChanges(); }, Qt::QueuedConnection);
    connect(listener, &CLogicModelListener::SignalSite, this, &CLogicModel::SignalSiteEvent, Qt::QueuedConnection);
    if (m_pManager == nullptr)
    {
        return;
    }
    // Registered before the first read, so that no change between the two is missed.
    m_pManager->RegisterObserver(listener);
    OnGroupsChanged();
}

void CLogicModel::OnChanges()
{
    CLogicModelListener::Changes changes = m_pListener->Take();
    // A rename comes without its group, and without group rows the resources of all groups share
    // one top-level list. Syncing that list with one group's specs would remove the rows of the
    // others, so both cases need the full pass.
    bool full = changes.bGroups || changes.bRenamed || !m_param.bGroupNode;
    for (unsigned int groupID : changes.groups)
    {
        // A group unknown so far needs a row of its own, which only the full pass creates.
        full = full || m_groups.count(groupID) == 0;
    }
    if (full)
    {
        // A full pass covers every group and camera too.
        OnGroupsChanged();
        return;
    }
    // Camera reports name no group, so the groups holding a copy of the camera are added to the
    // set. A group reported itself and through three of its cameras is still refreshed once.
    for (unsigned int cameraID : changes.cameras)
    {
        for (const auto& group : m_groups)
        {
            if (group.second->cameras.count(cameraID) != 0)
            {
                changes.groups.insert(group.first);
            }
        }
    }
    // Runs over the local set, so it stays valid even if OnGroupChanged falls back to a full pass
    // that changes m_groups.
    for (unsigned int groupID : changes.groups)
    {
        OnGroupChanged(groupID);
    }
}

void CLogicModel::OnGroupsChanged()
{
    if (m_pManager == nullptr)
    {
        return;
    }
    std::vector<tessel::GroupStruct> groups;
    if (!m_pManager->GetAllGroupStructs(groups))
    {
        // A refused listing is no empty tree: the rows stay until the next report.
        return;
    }
    StaleCopies stale;
    // The IDs of this listing; entries of m_groups not among them are retired further down.
    std::set<unsigned int> present;
    for (const tessel::GroupStruct& group : groups)
    {
        present.insert(group.uiGroupID);
    }
    // With group rows, top holds the groups and children their resources. Without them, the
    // resources go straight into top, group after group.
    std::vector<RowSpec> top;
    std::map<unsigned int, std::vector<RowSpec>> children;
    for (const tessel::GroupStruct& group : groups)
    {
        // Finds the entry or makes it, so the copies of a known group are carried over from pass
        // to pass.
        GroupEntry* entry = AddGroupEntry(group.uiGroupID);
        entry->stRecord = group;
        std::vector<RowSpec> rows = RefreshGroup(*entry, stale);
        if (m_param.bGroupNode)
        {
            top.push_back(GroupSpec(*entry));
            children[group.uiGroupID] = std::move(rows);
        }
        else
        {
            top.insert(top.end(), rows.begin(), rows.end());
        }
    }
    // The groups come first, because the children are synced under the items that this call leaves
    // in place.
    SyncRows(invisibleRootItem(), top);
    if (m_param.bGroupNode)
    {
        for (int row = 0; row < rowCount(); ++row)
        {
            QStandardItem* groupItem = item(row);
            // The children are looked up by group ID rather than by position, which ties them to
            // the right item whatever the order of the rows.
            SyncRows(groupItem, children[groupItem->data(ROLE_GROUP_ID).toUInt()]);
        }
    }
    // Groups that left keep their copies until their rows are gone.
    for (auto it = m_groups.begin(); it != m_groups.end();)
    {
        if (present.count(it->first) == 0)
        {
            auto area = m_areaModels.find(it->first);
            if (area != m_areaModels.end())
            {
                // Its part models emptied themselves with the group's row.
                delete area->second;
                m_areaModels.erase(area);
            }
            // Moved rather than destroyed: the entry's copies must go back to the manager, which
            // Release does.
            stale.groups.push_back(std::move(it->second));
            it = m_groups.erase(it);
        }
        else
        {
            ++it;
        }
    }
    // Comes last, when neither rows nor part models of the retired copies remain.
    Release(stale);
}

void CLogicModel::OnGroupChanged(unsigned int groupID)
{
    // Falls back to the full pass when the group has no entry yet or no row of its own to work
    // under.
    auto found = m_groups.find(groupID);
    if (found == m_groups.end() || !m_param.bGroupNode || m_pManager == nullptr)
    {
        OnGroupsChanged();
        return;
    }
    // The new record is read straight into the entry, so that GroupSpec and RefreshGroup below
    // already use the new name.
    GroupEntry& entry = *found->second;
    if (!m_pManager->GetGroupStructByID(entry.stRecord, groupID))
    {
        // Gone: the manager's own report follows, or already waits in the queue.
        OnGroupsChanged();
        return;
    }
    StaleCopies stale;
    std::vector<RowSpec> rows = RefreshGroup(entry, stale);
    for (int row = 0; row < rowCount(); ++row)
    {
        QStandardItem* groupItem = item(row);
        // Only this group's row and the rows below it are touched; the remaining groups keep
        // theirs without being read again.
        if (KeyOf(groupItem) == RowKey(NODE_GROUP, groupID))
        {
            ApplyRoles(groupItem, GroupSpec(entry));
            SyncRows(groupItem, rows);
            break;
        }
    }
    Release(stale);
}

// Registers the listener with a new copy and passes it through, null included, so it can wrap a
// create call directly.
template <class T> T* CLogicModel::Observed(T* copy) const
{
    if (copy != nullptr)
    {
        copy->RegisterObserver(m_pListener.get());
    }
    return copy;
}

CLogicModel::GroupEntry* CLogicModel::AddGroupEntry(unsigned int groupID)
{
    auto found = m_groups.find(groupID);
    if (found != m_groups.end())
    {
        return found->second.get();
    }
    // The entry is stored even when the manager makes no group copy: the rows need the record and
    // the ID, not the copy.
    auto entry = std::make_unique<GroupEntry>();
    entry->uiGroupID = groupID;
    entry->pCopy = m_pManager->CreateGroupCopy(groupID);
    if (entry->pCopy != nullptr)
    {
        entry->pCopy->RegisterObserver(m_pListener.get());
    }
    // Taken before the move below, after which the local pointer is empty. The address stays valid
    // while the map grows, since the map owns the entry by pointer.
    GroupEntry* raw = entry.get();
    m_groups.emplace(groupID, std::move(entry));
    return raw;
}

namespace
{
// Takes the stale copies out of a group's map by address, not by ID, since another group may hold
// a copy of its own for the same ID.
template <class T> void Forget(std::map<unsigned int, T*>& copies, const std::vector<T*>& stale)
{
    const std::set<T*> gone(stale.begin(), stale.end());
    for (auto it = copies.begin(); it != copies.end();)
    {
        it = gone.count(it->second) != 0 ? copies.erase(it) : std::next(it);
    }
}
} // namespace

namespace
{
// The list may contain null for IDs the manager made no copy for; those are skipped. Clearing the
// list afterwards keeps a second call from giving anything back twice.
template <class T, class Destroy> void DestroyCopies(std::vector<T*>& copies, Destroy destroy)
{
    for (T* copy : copies)
    {
        if (copy != nullptr)
        {
            destroy(copy);
        }
    }
    copies.clear();
}

// Used for retired groups, whose copies have not been put into the stale lists one by one.
template <class T> void Collect(const std::map<unsigned int, T*>& copies, std::vector<T*>& stale)
{
    for (const auto& copy : copies)
    {
        stale.push_back(copy.second);
    }
}
} // namespace

// The end of each pass, to be called after the rows of the stale copies are gone. Copies leave the
// maps first, so that no look-up can return one that is about to be destroyed.
void CLogicModel::Release(StaleCopies& stale)
{
    for (auto& group : m_groups)
    {
        Forget(group.second->cameras, stale.cameras);
        Forget(group.second->alarmInputs, stale.alarmInputs);
        Forget(group.second->regions, stale.regions);
        Forget(group.second->alarmOutputs, stale.alarmOutputs);
        Forget(group.second->doors, stale.doors);
        Forget(group.second->controllers, stale.controllers);
    }
    // These groups are no longer in m_groups and were not refreshed in this pass, so none of their
    // copies is in the lists already and none is destroyed twice.
    for (auto& group : stale.groups)
    {
        Collect(group->cameras, stale.cameras);
        Collect(group->alarmInputs, stale.alarmInputs);
        Collect(group->regions, stale.regions);
        Collect(group->alarmOutputs, stale.alarmOutputs);
        Collect(group->doors, stale.doors);
        Collect(group->controllers, stale.controllers);
        if (group->pCopy != nullptr)
        {
            // The listener is taken off before the copy is destroyed, here and in the calls below,
            // so that the copy does not go with the listener still registered.
            group->pCopy->SyncUnregisterObserver(m_pListener.get());
            m_pManager->DestroyGroupCopy(group->pCopy);
        }
    }
    stale.groups.clear();
    DestroyCopies(stale.cameras,
                  [this](tessel::ICamera* camera)
                  {
                      camera->SyncUnregisterObserver(m_pListener.get());
                      m_pManager->DestroyCameraCopy(camera);
                  });
    DestroyCopies(stale.alarmInputs,
                  [this](tessel::IAlarmInput* input)
                  {
                      input->SyncUnregisterObserver(m_pListener.get());
                      m_pManager->DestroyAlarmInputCopy(input);
                  });
    DestroyCopies(stale.regions,
                  [this](tessel::IRegion* region)
                  {
                      region->SyncUnregisterObserver(m_pListener.get());
                      m_pManager->DestroyRegionCopy(region);
                  });
    DestroyCopies(stale.alarmOutputs,
                  [this](tessel::IAlarmOutput* output)
                  {
                      output->SyncUnregisterObserver(m_pListener.get());
                      m_pManager->DestroyAlarmOutputCopy(output);
                  });
    DestroyCopies(stale.doors,
                  [this](tessel::IDoor* door)
                  {
                      door->SyncUnregisterObserver(m_pListener.get());
                      m_pManager->DestroyDoorCopy(door);
                  });
    DestroyCopies(stale.controllers,
                  [this](tessel::IChannelController* controller)
                  {
                      controller->SyncUnregisterObserver(m_pListener.get());
                      m_pManager->DestroyChannelControllerCopy(controller);
                  });
}

namespace
{
// Keeps a copy per ID of ids and makes the missing ones; those no longer wanted are named in stale and stay in
// the map until Release, so that look-ups answer while their rows are being removed.
template <class T, class Make>
void KeepCopies(std::map<unsigned int, T*>& copies, const std::vector<unsigned int>& ids, std::vector<T*>& stale,
                Make make)
{
    // With copies for 1, 2 and 3 and the IDs 2, 3 and 4, copy 1 is named stale, 2 and 3 stay the
    // same objects, and 4 is made.
    std::set<unsigned int> wanted(ids.begin(), ids.end());
    for (const auto& copy : copies)
    {
        if (wanted.count(copy.first) == 0)
        {
            stale.push_back(copy.second);
        }
    }
    for (unsigned int id : ids)
    {
        if (copies.count(id) == 0)
        {
            // The result is stored even when it is null, and the ID then counts as held, so it is
            // not asked for again while the entry stays.
            copies.emplace(id, make(id));
        }
    }
}

// A template because the record types of cameras, alarm inputs, alarm outputs, regions, doors and
// controllers share these field names.
template <class Struct> void SetDeviceRoles(std::map<int, QVariant>& roles, const Struct& record)
{
    roles[ROLE_DEVICE_ID] = record.uiDeviceID;
    roles[ROLE_DEVICE_CATEGORY] = static_cast<int>(record.eDeviceCategory);
    roles[ROLE_IP_ADDRESS] = Text(record.strIPAddress);
    roles[ROLE_SORT_IP_ADDRESS] = SortableAddress(record.strIPAddress);
    roles[ROLE_SERIAL_NO] = Text(record.strSN);
}
} // namespace

CLogicModel::RowSpec CLogicModel::GroupSpec(const GroupEntry& entry) const
{
    RowSpec spec;
    spec.iNodeType = NODE_GROUP;
    spec.uiID = entry.uiGroupID;
    // The suffix goes into the shown text alone; the group name role keeps the plain name.
    spec.roles[Qt::DisplayRole] = Text(entry.stRecord.strGroupName) + m_param.strGroupSuffix;
    spec.roles[ROLE_GROUP_ID] = entry.uiGroupID;
    spec.roles[ROLE_GROUP_NAME] = Text(entry.stRecord.strGroupName);
    spec.roles[ROLE_OTHER_MAKER] = Flag(entry.stRecord.bIsThirdParty);
    spec.roles[ROLE_FILTER_KEY] = static_cast<int>(FILTER_GROUP);
    return spec;
}

// Builds the specs of one group's rows in a fixed order (folders or cameras, alarm inputs, alarm
// outputs, regions, doors, controllers) and brings the entry's copies in line with them. Copies no
// longer wanted are only named in stale; the caller has to sync the rows and then call Release.
std::vector<CLogicModel::RowSpec> CLogicModel::RefreshGroup(GroupEntry& entry, StaleCopies& stale)
{
    std::vector<RowSpec> rows;
    const unsigned int groupID = entry.uiGroupID;
    // Adds a row and returns its role map for the caller to complete. The pointer is good only
    // until the next add, which may move the elements of rows.
    auto add = [&](int nodeType, unsigned int id, int filter, const std::string& name)
    {
        RowSpec spec;
        spec.iNodeType = nodeType;
        spec.uiID = id;
        spec.roles[Qt::DisplayRole] = Text(name);
        spec.roles[ROLE_OTHER_MAKER] = Flag(entry.stRecord.bIsThirdParty);
        spec.roles[ROLE_FILTER_KEY] = filter;
        rows.push_back(std::move(spec));
        return &rows.back().roles;
    };
    // In this mode the group gets six folder rows and no resources: the branches below are
    // skipped, their ID lists stay empty, and any copies held turn stale.
    if (m_param.bResourceFolder)
    {
        const std::pair<int, const char*> folders[] = {
            {2, QT_TR_NOOP("Encode Channel")}, {4, QT_TR_NOOP("Alarm Input")}, {5, QT_TR_NOOP("Alarm Output")},
            {13, QT_TR_NOOP("Arming Region")}, {16, QT_TR_NOOP("Door")},       {18, QT_TR_NOOP("Channel Controller")}};
        for (const auto& folder : folders)
        {
            // All six use the group's ID, and their different node types keep the row keys apart.
            add(folder.first, groupID, FILTER_GROUP, tr(folder.second).toStdString());
        }
    }
    std::vector<unsigned int> cameraIDs;
    if (m_param.bCamera && !m_param.bResourceFolder)
    {
        std::vector<tessel::CameraStruct> cameras;
        m_pManager->GetCameraStructsByGroupID(cameras, groupID);
        for (const tessel::CameraStruct& camera : cameras)
        {
            const bool cloud = camera.eDeviceCategory == tessel::Device::QUELT_DEVICE;
            auto* roles =
                add(NODE_CAMERA, camera.uiCameraID, cloud ? FILTER_CLOUD_CAMERA : FILTER_CAMERA, camera.strCameraName);
            // Refers to the row just added, so it has to run before the next add.
            rows.back().bCameraExtras = m_resource.bExtraRows;
            // Such a camera is marked as another maker's even when its group is not, overriding
            // the flag that add took from the group.
            if (camera.eDeviceCategory == tessel::Device::TRANSPORT_THIRD_PARTY_DEVICE)
            {
                (*roles)[ROLE_OTHER_MAKER] = Flag(true);
            }
            (*roles)[ROLE_CAMERA_ID] = camera.uiCameraID;
            SetDeviceRoles(*roles, camera);
            (*roles)[ROLE_DEVICE_GUID] = Text(camera.strDeviceGUID);
            (*roles)[ROLE_CHANNEL_ID] = camera.iChannelID;
            (*roles)[ROLE_CHANNEL_GUID] = Text(camera.strChannelGUID);
            (*roles)[kOnlineRole] = camera.bOnline;
            cameraIDs.push_back(camera.uiCameraID);
        }
    }
    // Called outside the condition on purpose: with cameras switched off the list is empty, which
    // retires every camera copy held.
    KeepCopies(entry.cameras, cameraIDs, stale.cameras,
               [this](unsigned int id)
               {
                   tessel::ICamera* copy = m_pManager->CreateCameraCopy(id);
                   if (copy != nullptr)
                   {
                       // Reports about this camera now reach UpdateCameraState and lead to a
                       // refresh of the group.
                       copy->RegisterObserver(m_pListener.get());
                   }
                   return copy;
               });

    std::vector<unsigned int> inputIDs;
    if (m_param.bAlarmInput && !m_param.bResourceFolder)
    {
        std::vector<tessel::AlarmInputStruct> inputs;
        m_pManager->GetAlarmInputStructsByGroupID(inputs, groupID, m_param.bAllAlarmInputTypes);
        for (const tessel::AlarmInputStruct& input : inputs)
        {
            inputIDs.push_back(input.uiAlarmInputID);
        }
        // The copies are brought in line before the rows are built, because the GUID roles are
        // read from them. Cameras need no such order, as their record carries the GUIDs.
        KeepCopies(entry.alarmInputs, inputIDs, stale.alarmInputs,
                   [this](unsigned int id) { return Observed(m_pManager->CreateAlarmInputCopy(id)); });
        for (const tessel::AlarmInputStruct& input : inputs)
        {
            auto* roles = add(NODE_ALARM_INPUT, input.uiAlarmInputID, FILTER_OTHER, input.strAlarmInputName);
            (*roles)[ROLE_ALARM_INPUT_ID] = input.uiAlarmInputID;
            (*roles)[ROLE_ALARM_INPUT_TYPE] = input.iAlarmInputType;
            SetDeviceRoles(*roles, input);
            // Null when the manager made no copy; the row then appears without its GUID roles.
            if (const tessel::IAlarmInput* copy = entry.alarmInputs[input.uiAlarmInputID])
            {
                (*roles)[ROLE_ALARM_INPUT_GUID] = Text(copy->GetAbstractAlarmInputGUID());
                (*roles)[ROLE_DEVICE_GUID] = Text(copy->GetDeviceGUID());
            }
        }
    }
    else
    {
        // The ID list is empty here, so the copies held turn stale and the maker function is not
        // called; it is there to complete the template.
        KeepCopies(entry.alarmInputs, inputIDs, stale.alarmInputs, [](unsigned int) { return nullptr; });
    }

    std::vector<unsigned int> outputIDs;
    // Declared outside the condition, unlike the list of alarm inputs: when the kind is switched
    // off both lists stay empty, KeepCopies retires what is held and the loop below adds no row.
    std::vector<tessel::AlarmOutputStruct> outputs;
    if (m_param.bAlarmOutput && !m_param.bResourceFolder)
    {
        m_pManager->GetAlarmOutputStructsByGroupID(outputs, groupID);
        for (const tessel::AlarmOutputStruct& output : outputs)
        {
            outputIDs.push_back(output.uiAlarmOutputID);
        }
    }
    KeepCopies(entry.alarmOutputs, outputIDs, stale.alarmOutputs,
               [this](unsigned int id) { return Observed(m_pManager->CreateAlarmOutputCopy(id)); });
    for (const tessel::AlarmOutputStruct& output : outputs)
    {
        auto* roles = add(NODE_ALARM_OUTPUT, output.uiAlarmOutputID, FILTER_OTHER, output.strAlarmOutputName);
        (*roles)[ROLE_ALARM_OUTPUT_ID] = output.uiAlarmOutputID;
        SetDeviceRoles(*roles, output);
        if (const tessel::IAlarmOutput* copy = entry.alarmOutputs[output.uiAlarmOutputID])
        {
            (*roles)[ROLE_DEVICE_GUID] = Text(copy->GetDeviceGUID());
        }
    }

    std::vector<unsigned int> regionIDs;
    if (m_param.bRegion && !m_param.bResourceFolder)
    {
        std::vector<tessel::RegionStruct> regions;
        m_pManager->GetRegionStructsByGroupID(regions, groupID);
        for (const tessel::RegionStruct& region : regions)
        {
            regionIDs.push_back(region.uiRegionID);
        }
        // As with the alarm inputs, the copies come first because the zone GUID is read from them.
        KeepCopies(entry.regions, regionIDs, stale.regions,
                   [this](unsigned int id) { return Observed(m_pManager->CreateRegionCopy(id)); });
        for (const tessel::RegionStruct& region : regions)
        {
            auto* roles = add(NODE_REGION, region.uiRegionID, FILTER_OTHER, region.strRegionName);
            (*roles)[ROLE_REGION_ID] = region.uiRegionID;
            (*roles)[ROLE_ZONE_NO] = region.iRegionNo;
            SetDeviceRoles(*roles, region);
            if (const tessel::IRegion* copy = entry.regions[region.uiRegionID])
            {
                (*roles)[ROLE_ZONE_GUID] = Text(copy->GetAbstractRegionGUID());
                (*roles)[ROLE_DEVICE_GUID] = Text(copy->GetDeviceGUID());
            }
        }
    }
    else
    {
        KeepCopies(entry.regions, regionIDs, stale.regions, [](unsigned int) { return nullptr; });
    }

    std::vector<unsigned int> doorIDs;
    std::vector<tessel::DoorStruct> doors;
    if (m_param.bDoor && !m_param.bResourceFolder)
    {
        m_pManager->GetDoorStructsByGroupID(doors, groupID);
        for (const tessel::DoorStruct& door : doors)
        {
            doorIDs.push_back(door.DoorID);
        }
    }
    // Runs with an empty list too when doors are switched off, and must stay ahead of the loop
    // that reads the device GUID from the copies.
    KeepCopies(entry.doors, doorIDs, stale.doors,
               [this](unsigned int id) { return Observed(m_pManager->CreateDoorCopy(id)); });
    for (const tessel::DoorStruct& door : doors)
    {
        auto* roles = add(NODE_DOOR, door.DoorID, FILTER_OTHER, door.DoorName);
        (*roles)[ROLE_DOOR_ID] = door.DoorID;
        SetDeviceRoles(*roles, door);
        if (const tessel::IDoor* copy = entry.doors[door.DoorID])
        {
            (*roles)[ROLE_DEVICE_GUID] = Text(copy->GetDeviceGUID());
        }
    }
    std::vector<unsigned int> controllerIDs;
    std::vector<tessel::ChannelControllerStruct> controllers;
    if (m_param.bChannelController && !m_param.bResourceFolder)
    {
        m_pManager->GetChannelControllerStructsByGroupID(controllers, groupID);
        for (const tessel::ChannelControllerStruct& controller : controllers)
        {
            controllerIDs.push_back(controller.ChannelControllerID);
        }
    }
    // Same order as for the doors: copies first, then the rows that read from them.
    KeepCopies(entry.controllers, controllerIDs, stale.controllers,
               [this](unsigned int id) { return Observed(m_pManager->CreateChannelControllerCopy(id)); });
    for (const tessel::ChannelControllerStruct& controller : controllers)
    {
        auto* roles =
            add(NODE_CONTROLLER, controller.ChannelControllerID, FILTER_OTHER, controller.ChannelControllerName);
        (*roles)[ROLE_CONTROLLER_ID] = controller.ChannelControllerID;
        SetDeviceRoles(*roles, controller);
        if (const tessel::IChannelController* copy = entry.controllers[controller.ChannelControllerID])
        {
            (*roles)[ROLE_DEVICE_GUID] = Text(copy->GetDeviceGUID());
        }
    }
    for (RowSpec& spec : rows)
    {
        // Set for the folder rows as well. Look-ups go from a row to its GroupEntry by this ID, so
        // without it no copy could be found from a row.
        spec.roles[ROLE_GROUP_ID] = groupID;
        spec.roles[ROLE_GROUP_NAME] = Text(entry.stRecord.strGroupName);
    }
    return rows;
}

// Writes only values that differ, so an unchanged row causes no dataChanged. Roles absent from the
// spec keep their value; the check state is one of them, so a user's ticks outlive a refresh.
void CLogicModel::ApplyRoles(QStandardItem* item, const RowSpec& spec) const
{
    for (const auto& role : spec.roles)
    {
        if (item->data(role.first) != role.second)
        {
            item->setData(role.second, role.first);
        }
    }
}

// The item has no owner yet; it passes to the parent item when SyncRows inserts it. As it is not
// in a model while it is filled, setting the roles sends no signals.
QStandardItem* CLogicModel::MakeItem(const RowSpec& spec) const
{
    auto* item = new QStandardItem;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
    if (spec.iNodeType == NODE_GROUP)
    {
        flags |= Qt::ItemIsDropEnabled;
    }
    if (m_param.bCheckable)
    {
        flags |= Qt::ItemIsUserCheckable;
        item->setData(static_cast<int>(Qt::Unchecked), Qt::CheckStateRole);
    }
    item->setFlags(flags);
    // SyncRows recognises the row by this key later on, so it must be built from the same type and
    // ID as the key of the spec.
    item->setData(RowKey(spec.iNodeType, spec.uiID), kRowKeyRole);
    item->setData(spec.iNodeType, ROLE_NODE_TYPE);
    for (const auto& role : spec.roles)
    {
        item->setData(role.second, role.first);
    }
    // Adds the configured resources as child rows of the camera. This happens while the camera
    // item is made, since SyncRows compares the children of the root and of groups only.
    if (spec.bCameraExtras)
    {
        QList<QStandardItem*> extras;
        unsigned int number = 0;
        for (const auto& resource : m_resource.listResource)
        {
            auto* extra = new QStandardItem(resource.first);
            extra->setFlags(flags & ~Qt::ItemIsDropEnabled);
            // Numbered from 0 under each camera, which is enough because a key has to be unique
            // only among siblings.
            extra->setData(RowKey(NODE_CAMERA_EXTRA, number++), kRowKeyRole);
            extra->setData(static_cast<int>(NODE_CAMERA_EXTRA), ROLE_NODE_TYPE);
            // Copied from the camera's item, so the roles of the spec must have been set before.
            // The extra row can then be traced to its camera and group.
            for (int role : {ROLE_GROUP_ID, ROLE_GROUP_NAME, ROLE_OTHER_MAKER, ROLE_FILTER_KEY, ROLE_CAMERA_ID})
            {
                extra->setData(item->data(role), role);
            }
            if (m_param.bCheckable)
            {
                extra->setData(static_cast<int>(Qt::Unchecked), Qt::CheckStateRole);
            }
            extra->setData(resource.second, Qt::UserRole);
            // The region pickers read the row's number one role further on.
            extra->setData(resource.second, Qt::UserRole + 1);
            extras << extra;
        }
        item->appendRows(extras);
    }
    return item;
}

// Changes the children of parent into the given rows with as few steps as it can, keeping the
// items that stay. With A B C D present and A D E wanted, B and C go in one removal, A and D are
// updated in place and E is inserted at the end.
void CLogicModel::SyncRows(QStandardItem* parent, const std::vector<RowSpec>& rows)
{
    std::set<qulonglong> wanted;
    for (const RowSpec& spec : rows)
    {
        wanted.insert(RowKey(spec.iNodeType, spec.uiID));
    }
    // Rows that leave go first, one removal per run of neighbours.
    for (int row = parent->rowCount() - 1; row >= 0; --row)
    {
        if (wanted.count(KeyOf(parent->child(row))) != 0)
        {
            continue;
        }
        // Extends the run upwards over neighbours that leave too. Going from the last row to the
        // first keeps the numbers of the rows still to be checked valid.
        int first = row;
        while (first > 0 && wanted.count(KeyOf(parent->child(first - 1))) == 0)
        {
            --first;
        }
        parent->removeRows(first, row - first + 1);
        // The loop then goes on with the row directly above the removed run.
        row = first;
    }
    // Searches from a given row downwards; rows above it are already in their final place.
    auto findRow = [parent](qulonglong key, int from)
    {
        for (int row = from; row < parent->rowCount(); ++row)
        {
            if (KeyOf(parent->child(row)) == key)
            {
                return row;
            }
        }
        return -1;
    };
    for (std::size_t index = 0; index < rows.size();)
    {
        const int at = static_cast<int>(index);
        const qulonglong key = RowKey(rows[index].iNodeType, rows[index].uiID);
        if (at < parent->rowCount() && KeyOf(parent->child(at)) == key)
        {
            ApplyRoles(parent->child(at), rows[index]);
            ++index;
            continue;
        }
        // The row exists further down, so it is moved up. Because found is greater than at, taking
        // it out does not shift the target position.
        const int found = findRow(key, at + 1);
        if (found >= 0)
        {
            // The same item goes back in, with its children and check state. For views this is a
            // removal followed by an insertion.
            parent->insertRow(at, parent->takeRow(found));
            ApplyRoles(parent->child(at), rows[index]);
            ++index;
            continue;
        }
        // Gathers neighbouring new rows into one insertion and stops at the first spec whose row
        // is already present. The checks above have shown that the current spec has no row, so at
        // least one item is made and the outer loop moves on.
        QList<QStandardItem*> items;
        while (index < rows.size() && findRow(RowKey(rows[index].iNodeType, rows[index].uiID), at) < 0)
        {
            items << MakeItem(rows[index]);
            ++index;
        }
        parent->insertRows(at, items);
    }
}

const CLogicModel::GroupEntry* CLogicModel::EntryOf(unsigned int groupID) const
{
    auto found = m_groups.find(groupID);
    return found == m_groups.end() ? nullptr : found->second.get();
}

// Visits rows depth first, each parent before its children and siblings from top to bottom, until
// visit returns false. The stack holds item pointers, so visit must not add or remove rows.
template <class F> void CLogicModel::ForEachRow(F&& visit) const
{
    std::vector<QStandardItem*> pending;
    // Pushed in reverse, so that the topmost row is taken from the stack first; the children below
    // are pushed the same way.
    for (int row = rowCount() - 1; row >= 0; --row)
    {
        pending.push_back(item(row));
    }
    while (!pending.empty())
    {
        QStandardItem* current = pending.back();
        pending.pop_back();
        if (!visit(current))
        {
            return;
        }
        for (int row = current->rowCount() - 1; row >= 0; --row)
        {
            pending.push_back(current->child(row));
        }
    }
}

// Goes from a row to its group's entry and from there to the copy. Null for a row of another type,
// including the extra rows that also carry a camera ID, and when there is no copy.
tessel::ICamera* CLogicModel::CameraOf(const QStandardItem* item) const
{
    if (item == nullptr || item->data(ROLE_NODE_TYPE).toInt() != NODE_CAMERA)
    {
        return nullptr;
    }
    const GroupEntry* entry = EntryOf(item->data(ROLE_GROUP_ID).toUInt());
    if (entry == nullptr)
    {
        return nullptr;
    }
    auto found = entry->cameras.find(item->data(ROLE_CAMERA_ID).toUInt());
    return found == entry->cameras.end() ? nullptr : found->second;
}

tessel::ICamera* CLogicModel::FindCameraByCameraID(unsigned int cameraID) const
{
    return FindCameraByCameraIndex(GetCameraIndexByCameraID(cameraID));
}

tessel::ICamera* CLogicModel::FindCameraByCameraIndex(const QModelIndex& index) const
{
    // An index of another model, such as a proxy in front of this one, is refused; it has to be
    // mapped to this model first.
    if (!index.isValid() || index.model() != this)
    {
        return nullptr;
    }
    return CameraOf(itemFromIndex(index.sibling(index.row(), 0)));
}

QModelIndex CLogicModel::GetCameraIndexByCameraID(unsigned int cameraID) const
{
    QModelIndex found;
    ForEachRow(
        [&](QStandardItem* current)
        {
            // The node type is tested as well, since extra rows carry the ID of their camera. The
            // walk stops at the first match.
            if (current->data(ROLE_NODE_TYPE).toInt() == NODE_CAMERA &&
                current->data(ROLE_CAMERA_ID).toUInt() == cameraID)
            {
                found = current->index();
                return false;
            }
            return true;
        });
    return found;
}

bool CLogicModel::GetAllCameras(QVector<tessel::ICamera*>& cameras) const
{
    // Empties the list first, unlike GetAllCamerasByAreaID, which adds to what the caller passes
    // in.
    cameras.clear();
    ForEachRow(
        [&](QStandardItem* current)
        {
            if (tessel::ICamera* camera = CameraOf(current))
            {
                cameras.push_back(camera);
            }
            return true;
        });
    return true;
}

bool CLogicModel::GetAllCamerasByAreaID(QVector<tessel::ICamera*>& cameras, unsigned int groupID) const
{
    bool found = false;
    ForEachRow(
        [&](QStandardItem* current)
        {
            if (current->data(ROLE_GROUP_ID).toUInt() != groupID)
            {
                return true;
            }
            // Set by any row of the group, its own row included, so a group shown without cameras
            // gives true and an unchanged list.
            found = true;
            if (tessel::ICamera* camera = CameraOf(current))
            {
                cameras.push_back(camera);
            }
            return true;
        });
    return found;
}

// The shared search behind the look-ups by ID: the node type and ID role select the row, and the
// member pointer selects the map of the group's entry to read the copy from.
template <class T>
T* CLogicModel::FindCopy(int nodeType, int idRole, unsigned int id,
                         std::map<unsigned int, T*> GroupEntry::*copies) const
{
    T* found = nullptr;
    ForEachRow(
        [&](QStandardItem* current)
        {
            if (current->data(ROLE_NODE_TYPE).toInt() != nodeType || current->data(idRole).toUInt() != id)
            {
                return true;
            }
            if (const GroupEntry* entry = EntryOf(current->data(ROLE_GROUP_ID).toUInt()))
            {
                auto copy = (entry->*copies).find(id);
                // A row without a copy leaves found null, and the search goes on to a further row
                // with the same ID, if there is one.
                found = copy == (entry->*copies).end() ? nullptr : copy->second;
            }
            return found == nullptr;
        });
    return found;
}

tessel::IAlarmInput* CLogicModel::FindAlarmInputByAlarmInputID(unsigned int alarmInputID) const
{
    return FindCopy(NODE_ALARM_INPUT, ROLE_ALARM_INPUT_ID, alarmInputID, &GroupEntry::alarmInputs);
}

tessel::IRegion* CLogicModel::FindRegionInputByRegionInputID(unsigned int regionID) const
{
    return FindCopy(NODE_REGION, ROLE_REGION_ID, regionID, &GroupEntry::regions);
}

tessel::IAlarmOutput* CLogicModel::FindAlarmOutputByAlarmOutputID(unsigned int alarmOutputID) const
{
    return FindCopy(NODE_ALARM_OUTPUT, ROLE_ALARM_OUTPUT_ID, alarmOutputID, &GroupEntry::alarmOutputs);
}

tessel::IDoor* CLogicModel::FindDoorByDoorID(unsigned int doorID) const
{
    return FindCopy(NODE_DOOR, ROLE_DOOR_ID, doorID, &GroupEntry::doors);
}

tessel::IChannelController* CLogicModel::FindChannelControllerByChannelControllerID(unsigned int controllerID) const
{
    return FindCopy(NODE_CONTROLLER, ROLE_CONTROLLER_ID, controllerID, &GroupEntry::controllers);
}

// Adds the copies of one kind in row order to the caller's list. The result tells whether the
// group has any row at all, not whether something was added.
template <class T>
bool CLogicModel::ListCopies(QVector<T*>& found, unsigned int groupID, int nodeType, int idRole,
                             std::map<unsigned int, T*> GroupEntry::*copies) const
{
    bool any = false;
    // Looked up once, as only rows of this group are examined further.
    const GroupEntry* entry = EntryOf(groupID);
    ForEachRow(
        [&](QStandardItem* current)
        {
            if (current->data(ROLE_GROUP_ID).toUInt() != groupID)
            {
                return true;
            }
            any = true;
            if (entry == nullptr || current->data(ROLE_NODE_TYPE).toInt() != nodeType)
            {
                return true;
            }
            auto copy = (entry->*copies).find(current->data(idRole).toUInt());
            // IDs without a copy are left out, so the list gains no null pointers.
            if (copy != (entry->*copies).end() && copy->second != nullptr)
            {
                found.push_back(copy->second);
            }
            return true;
        });
    return any;
}

bool CLogicModel::GetAlarmInputsByAreaID(QVector<tessel::IAlarmInput*>& inputs, unsigned int groupID) const
{
    return ListCopies(inputs, groupID, NODE_ALARM_INPUT, ROLE_ALARM_INPUT_ID, &GroupEntry::alarmInputs);
}

bool CLogicModel::GetRegionInputsByAreaID(QVector<tessel::IRegion*>& regions, unsigned int groupID) const
{
    return ListCopies(regions, groupID, NODE_REGION, ROLE_REGION_ID, &GroupEntry::regions);
}

bool CLogicModel::GetDoorsByAreaID(QVector<tessel::IDoor*>& doors, unsigned int groupID) const
{
    return ListCopies(doors, groupID, NODE_DOOR, ROLE_DOOR_ID, &GroupEntry::doors);
}

bool CLogicModel::GetChannelControllersByAreaID(QVector<tessel::IChannelController*>& controllers,
                                                unsigned int groupID) const
{
    return ListCopies(controllers, groupID, NODE_CONTROLLER, ROLE_CONTROLLER_ID, &GroupEntry::controllers);
}

QModelIndex CLogicModel::GetAreaIndexByAreaID(unsigned int areaID) const
{
    // Without group rows there is no index that could stand for a group.
    if (!m_param.bGroupNode)
    {
        return QModelIndex();
    }
    for (int row = 0; row < rowCount(); ++row)
    {
        const QStandardItem* groupItem = item(row);
        if (groupItem != nullptr && KeyOf(groupItem) == RowKey(NODE_GROUP, areaID))
        {
            return groupItem->index();
        }
    }
    return QModelIndex();
}

OxelGUIToolkit::CCombination_Model* CLogicModel::FindAreaModelByAreaID(unsigned int areaID) const
{
    // Checked before the map is touched, so that an unknown ID leaves no empty slot behind.
    const QModelIndex group = GetAreaIndexByAreaID(areaID);
    if (!group.isValid())
    {
        return nullptr;
    }
    // A reference to the slot, so the model assigned below is kept and the next call returns the
    // same one. It stays until the group leaves or this model is destroyed.
    OxelGUIToolkit::CCombination_Model*& area = m_areaModels[areaID];
    if (area == nullptr)
    {
        auto* self = const_cast<CLogicModel*>(this);
        area = new OxelGUIToolkit::CCombination_Model(self);
        // The parts are added in the order in which RefreshGroup lists the kinds of rows.
        area->AddModel(new CAbstractCameraListModel(self, group, area));
        area->AddModel(new CAbstractLogicAlarmInputListModel(self, group, area));
        area->AddModel(new CAbstractLogicAlarmOutputListModel(self, group, area));
        area->AddModel(new CAbstractLogicRegionListModel(self, group, area));
        area->AddModel(new CAbstractLogicDoorListModel(self, group, area));
        area->AddModel(new CAbstractLogicControllerListModel(self, group, area));
    }
    return area;
}

tessel::ICamera* CLogicModel::FindCameraByDeviceGUIDChannelNo(const std::string& deviceGUID, int channelNo) const
{
    tessel::ICamera* found = nullptr;
    ForEachRow(
        [&](QStandardItem* current)
        {
            // Asks the camera copies rather than the row roles, so cameras without a copy cannot
            // be found this way.
            tessel::ICamera* camera = CameraOf(current);
            if (camera != nullptr && camera->GetDeviceGUID() == deviceGUID && camera->GetChannelNo() == channelNo)
            {
                found = camera;
                return false;
            }
            return true;
        });
    return found;
}

tessel::ICamera* CLogicModel::FindCameraByDeviceGUIDChannelNo(tessel::Device::DeviceCategory category,
                                                              const std::string& deviceGUID, int channelNo,
                                                              bool /*bReserved*/) const
{
    tessel::ICamera* found = nullptr;
    ForEachRow(
        [&](QStandardItem* current)
        {
            tessel::ICamera* camera = CameraOf(current);
            // Differs from the overload above in the device category, which has to match as well.
            if (camera != nullptr && camera->GetDeviceCategoty() == category && camera->GetDeviceGUID() == deviceGUID &&
                camera->GetChannelNo() == channelNo)
            {
                found = camera;
                return false;
            }
            return true;
        });
    return found;
}

QVariant CLogicModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DecorationRole && index.isValid() && index.column() == 0)
    {
        // An icon stored on the item wins; otherwise one is chosen by node type and, for cameras,
        // by the online role.
        const QVariant own = QStandardItemModel::data(index, role);
        return own.isValid() ? own
                             : IconOf(QStandardItemModel::data(index, ROLE_NODE_TYPE).toInt(),
                                      QStandardItemModel::data(index, kOnlineRole).toBool());
    }
    if (role == Qt::CheckStateRole)
    {
        const QStandardItem* current = itemFromIndex(index);
        if (current != nullptr && current->hasChildren())
        {
            // A row with children shows their combined state, so what is stored on the row itself
            // is used only when none of them holds one.
            QVariant state = ChildrenCheckState(current);
            if (state.isValid())
            {
                return state;
            }
        }
        // A row that can be ticked and was never ticked shows an empty box.
        const QVariant own = QStandardItemModel::data(index, role);
        if (!own.isValid() && current != nullptr && (flags(index) & Qt::ItemIsUserCheckable))
        {
            return static_cast<int>(Qt::Unchecked);
        }
        return own;
    }
    return QStandardItemModel::data(index, role);
}

// Check states are written to the row and its whole subtree, because data answers for a parent
// from its children and a state set on the parent alone would not show. Other roles go to the base
// class unchanged.
bool CLogicModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole)
    {
        return QStandardItemModel::setData(index, value, role);
    }
    QStandardItem* current = itemFromIndex(index);
    if (current == nullptr)
    {
        return false;
    }
    std::vector<QStandardItem*> pending{current};
    while (!pending.empty())
    {
        QStandardItem* next = pending.back();
        pending.pop_back();
        // Goes to the item directly rather than through this method, so the walk down is done by
        // the loop alone and not by recursion.
        next->setData(value, Qt::CheckStateRole);
        for (int row = 0; row < next->rowCount(); ++row)
        {
            pending.push_back(next->child(row));
        }
    }
    // The rows above answer from their children.
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent())
    {
        // The stored values of the ancestors do not change, so the base class sends no signal for
        // them. When one of two cameras is ticked, the group has to be repainted as partially
        // checked.
        emit dataChanged(above, above, {Qt::CheckStateRole});
    }
    return true;
}

// Group rows carry the drop flag, but this class takes no drop itself: its rows follow the
// manager's records.
bool CLogicModel::dropMimeData(const QMimeData*, Qt::DropAction, int, int, const QModelIndex&)
{
    return false;
}
} // namespace Vistrel

#include "LogicModel.moc"
