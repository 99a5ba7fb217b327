#include "playwindow/controller/StreamPlayWindowAlarmListener.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/ClientAlarmEventPool.h>
#include <Vistrel/PublicClientController.h>

#include <algorithm>
#include <array>
#include <iterator>

namespace OxelPlayWindow
{
namespace
{
// Reported by GetCameraAlarmType, in this order.
constexpr std::array<int, 68> kReported = {
    3,      2,      6,      0,      801,    802,    803,    1201,   1202,   1203,   1101,   1001,   901,    904,
    1102,   100005, 100006, 100007, 100008, 100009, 100010, 100011, 100012, 100013, 100014, 100015, 100016, 100017,
    100018, 100020, 100021, 100022, 100023, 100024, 100041, 100042, 100025, 100029, 100030, 100031, 100032, 100033,
    100034, 100035, 100036, 100037, 100038, 100201, 100202, 100301, 100302, 100303, 100401, 100402, 100403, 100404,
    100405, 100406, 100407, 100409, 100410, 100411, 100001, 100004, 100101, 100102, 100104, 100103};

// Kept with their name but not reported.
constexpr std::array<int, 21> kUnreported = {1103,   1104,   1105,   1106,   1107,   1108,   1109,
                                             1110,   100039, 100106, 100107, 100108, 100109, 100111,
                                             100112, 100113, 100501, 100502, 100507, 100508, 100509};

// Kept by type alone.
constexpr std::array<int, 13> kTypeOnly = {18,     100040, 100110, 100503, 100504, 100505, 100506,
                                           100700, 100801, 100802, 100803, 100901, 100902};

// Camera alarm types without a table.
constexpr std::array<int, 2> kUntracked = {100002, 100003};

bool KeyedByLinkedCamera(int type)
{
    return type == 0 || type == 802 || type == 803;
}

template <std::size_t N> bool Contains(const std::array<int, N>& codes, int type)
{
    return std::find(codes.begin(), codes.end(), type) != codes.end();
}
} // namespace

CStreamPlayWindowAlarmListener::CStreamPlayWindowAlarmListener() : QObject(nullptr)
{
    for (const int type : kReported)
    {
        m_mapParamTables[type];
    }
    for (const int type : kUnreported)
    {
        m_mapParamTables[type];
    }
    for (const int type : kTypeOnly)
    {
        m_mapTypeTables[type];
    }
    qRegisterMetaType<tessel::Alarm::AlarmType>("Alarm::AlarmType");
    qRegisterMetaType<tessel::Alarm::AlarmType>("tessel::Alarm::AlarmType");
    qRegisterMetaType<tessel::StrGUID>("tessel::StrGUID");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<AlarmParam>("OxelPlayWindow::AlarmParam");
    if (auto* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        connect(facade, &CPublicClientController::SignalClientAlarmEvent, this,
                &CStreamPlayWindowAlarmListener::OnClientAlarmEvent, Qt::AutoConnection);
    }
}

CStreamPlayWindowAlarmListener::~CStreamPlayWindowAlarmListener() = default;

bool CStreamPlayWindowAlarmListener::IsCameraAlarmType(const tessel::Alarm::AlarmType& type) const
{
    const int code = static_cast<int>(type);
    return m_mapParamTables.count(code) != 0 || m_mapTypeTables.count(code) != 0 || Contains(kUntracked, code);
}

bool CStreamPlayWindowAlarmListener::FilterAlarmType(tessel::Alarm::AlarmType type) const
{
    return !IsCameraAlarmType(type);
}

void CStreamPlayWindowAlarmListener::OnClientAlarmEvent(QObject* pEvent)
{
    const auto* pool = qobject_cast<const Vistrel::CClientAlarmEventPool*>(pEvent);
    if (pool == nullptr)
    {
        return;
    }
    if (pool->GetCameraID() == 0xFFFFFFFF || pool->IsAlarmPulse())
    {
        return;
    }
    const auto type = static_cast<tessel::Alarm::AlarmType>(pool->GetAlarmType());
    if (!IsCameraAlarmType(type))
    {
        return;
    }
    const QString name = pool->GetAlarmName();
    AlarmKey linkedKey;
    const unsigned int linkCameraID = pool->GetLinkCameraID();
    if (linkCameraID != 0xFFFFFFFF)
    {
        auto* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        if (tessel::ICamera* linked = facade != nullptr ? facade->GetICameraByID(linkCameraID) : nullptr)
        {
            linkedKey = {linked->GetChannelGUID(), linked->GetPluginID()};
        }
    }
    if (Contains(kUntracked, type))
    {
        return;
    }
    AlarmKey key;
    if (KeyedByLinkedCamera(type))
    {
        if (linkedKey.first.empty())
        {
            return;
        }
        key = linkedKey;
    }
    const bool start = pool->IsAlarmStart();
    if (!KeyedByLinkedCamera(type))
    {
        key = {pool->GetChannelGUID(), pool->GetPluginID()};
    }
    const auto params = m_mapParamTables.find(type);
    if (params != m_mapParamTables.end())
    {
        if (start)
        {
            params->second[key] = AlarmParam{type, name};
        }
        else
        {
            params->second.erase(key);
        }
    }
    else
    {
        auto& table = m_mapTypeTables[type];
        if (start)
        {
            table[key] = type;
        }
        else
        {
            table.erase(key);
        }
    }
    emit SignalUpdateAlarmState(key.first, key.second, type, start, pool->GetAlarmName());
}

bool CStreamPlayWindowAlarmListener::IsCameraAlarm(tessel::ICamera* camera, tessel::Alarm::AlarmType type)
{
    if (camera == nullptr || camera->GetCameraID() == 0xFFFFFFFF)
    {
        return false;
    }
    const AlarmKey key{camera->GetChannelGUID(), camera->GetPluginID()};
    const auto params = m_mapParamTables.find(type);
    if (params != m_mapParamTables.end())
    {
        return params->second.count(key) != 0;
    }
    const auto types = m_mapTypeTables.find(type);
    return types != m_mapTypeTables.end() && types->second.count(key) != 0;
}

bool CStreamPlayWindowAlarmListener::GetCameraAlarmType(tessel::ICamera* camera, QList<QVariant>& list)
{
    list.clear();
    if (camera == nullptr || camera->GetCameraID() == 0xFFFFFFFF)
    {
        return false;
    }
    const AlarmKey key{camera->GetChannelGUID(), camera->GetPluginID()};
    for (const int type : kReported)
    {
        const auto& table = m_mapParamTables.at(type);
        const auto entry = table.find(key);
        if (entry != table.end())
        {
            list.append(QVariant::fromValue(entry->second));
        }
    }
    return true;
}
} // namespace OxelPlayWindow
