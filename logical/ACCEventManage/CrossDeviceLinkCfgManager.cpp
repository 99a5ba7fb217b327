#include "logical/ACCEventManage/CrossDeviceLinkCfgManager.h"

#include "logical/ACCEventManage/AlarmTypeEnumsStruct.h"
#include "logical/ACCEventManage/CrossDeviceLinkCfgSession.h"

#include <algorithm>

namespace TESSEL
{
namespace
{
bool Matches(const CrossDeviceLinkCfgSourceStruct& key, const CrossDeviceLinkCfgQueryParam& query, int mainType,
             int subType)
{
    if (key.IdSourceHost != query.strHost)
    {
        return false;
    }
    switch (query.iMode)
    {
    case 0:
        if (key.iProMode != 0 || key.iSubType != subType)
        {
            return false;
        }
        // A device event has no object: any event source fires it.
        if (mainType == 0 && key.iMainType == 0)
        {
            return true;
        }
        return mainType != -1 && key.iMainType == mainType && key.iEventSourceID == query.iEventSourceID;
    case 1:
        return key.iProMode == 1 && key.iEventSourceID == query.iEventSourceID && key.CardNo == query.strCardNo;
    default:
        return false;
    }
}

auto FindTarget(CrossDeviceLinkTargets& targets, const std::string& host)
{
    return std::find_if(targets.begin(), targets.end(),
                        [&host](const std::shared_ptr<CrossDeviceLinkCfgTargetStruct>& target)
                        { return target->IdTargetHost == host; });
}
} // namespace

CCrossDeviceLinkCfgManager::CCrossDeviceLinkCfgManager()
{
    InitManager();
}

bool CCrossDeviceLinkCfgManager::InitManager()
{
    std::vector<CrossDeviceLinkCfgStruct> rules;
    if (!CrossDeviceLinkCfgSession::QueryAllLink(rules))
    {
        return false;
    }
    for (const CrossDeviceLinkCfgStruct& rule : rules)
    {
        Index(rule);
    }
    return true;
}

bool CCrossDeviceLinkCfgManager::UninitManager()
{
    m_mapLinks.clear();
    return true;
}

bool CCrossDeviceLinkCfgManager::GetAllLink(std::vector<CrossDeviceLinkCfgStruct>& rules)
{
    return CrossDeviceLinkCfgSession::QueryAllLink(rules);
}

bool CCrossDeviceLinkCfgManager::FinkLinkByHostId(std::vector<CrossDeviceLinkCfgStruct>& rules, const std::string& host)
{
    return CrossDeviceLinkCfgSession::QueryLinkBySourceHostId(host, rules);
}

bool CCrossDeviceLinkCfgManager::FinkLinkByLinkId(const std::string& id, CrossDeviceLinkCfgStruct& rule)
{
    return CrossDeviceLinkCfgSession::QueryLinkById(id, rule);
}

bool CCrossDeviceLinkCfgManager::AddLink(const CrossDeviceLinkCfgStruct& rule)
{
    if (!CrossDeviceLinkCfgSession::AddLink(rule))
    {
        return false;
    }
    Index(rule);
    return true;
}

bool CCrossDeviceLinkCfgManager::ModifyLink(const CrossDeviceLinkCfgStruct& rule)
{
    // Unlike the rule's own ID until a row is read, also when that ID is empty.
    CrossDeviceLinkCfgStruct stored;
    stored.Id = rule.Id + "-";
    const bool read = CrossDeviceLinkCfgSession::QueryLinkById(rule.Id, stored) && stored.Id == rule.Id;
    if (!CrossDeviceLinkCfgSession::ModifyLink(rule))
    {
        return false;
    }
    if (!read)
    {
        // No row had that ID: the table did not change.
        return true;
    }
    // A new record, never the old one changed in place: a trigger task may still be reading it.
    auto replacement = std::make_shared<CrossDeviceLinkCfgTargetStruct>(rule.Target);
    const auto key = m_mapLinks.find(stored.Source);
    if (key != m_mapLinks.end() && stored.Source == rule.Source)
    {
        const auto target = FindTarget(key->second, stored.Target.IdTargetHost);
        if (target != key->second.end())
        {
            *target = replacement;
            return true;
        }
    }
    Unindex(stored.Source, stored.Target.IdTargetHost);
    m_mapLinks[rule.Source].push_back(replacement);
    return true;
}

bool CCrossDeviceLinkCfgManager::DeleteLinkByLinkId(const std::string& id)
{
    CrossDeviceLinkCfgStruct stored;
    CrossDeviceLinkCfgSession::QueryLinkById(id, stored);
    if (!CrossDeviceLinkCfgSession::DeleteLinkById(id))
    {
        return false;
    }
    Unindex(stored.Source, stored.Target.IdTargetHost);
    return true;
}

bool CCrossDeviceLinkCfgManager::CheckUnique(std::string& existingId, const CrossDeviceLinkCfgStruct& rule)
{
    return CrossDeviceLinkCfgSession::CheckUnique(existingId, rule);
}

bool CCrossDeviceLinkCfgManager::DeleteLinksByHostId(const std::string& host)
{
    std::vector<CrossDeviceLinkCfgStruct> rules;
    if (!CrossDeviceLinkCfgSession::QueryLinkBySourceHostId(host, rules))
    {
        return false;
    }
    for (const CrossDeviceLinkCfgStruct& rule : rules)
    {
        DeleteLinkByLinkId(rule.Id);
    }
    return true;
}

CrossDeviceLinkTargets
CCrossDeviceLinkCfgManager::FindCrossDeviceLinkCfg(const CrossDeviceLinkCfgQueryParam& query) const
{
    int mainType = -1;
    int subType = -1;
    if (query.iMode == 0)
    {
        ACC::AlarmTypeEnumsStruct::GetMainSubTypeByEventCode(mainType, subType, query.iEventCode);
    }
    for (const auto& entry : m_mapLinks)
    {
        if (Matches(entry.first, query, mainType, subType))
        {
            return entry.second;
        }
    }
    return {};
}

int CCrossDeviceLinkCfgManager::GetLinkCount()
{
    return CrossDeviceLinkCfgSession::GetLinkCount();
}

int CCrossDeviceLinkCfgManager::GetLinkCount(const std::string& host)
{
    return CrossDeviceLinkCfgSession::GetLinkCount(host);
}

void CCrossDeviceLinkCfgManager::Index(const CrossDeviceLinkCfgStruct& rule)
{
    m_mapLinks[rule.Source].push_back(std::make_shared<CrossDeviceLinkCfgTargetStruct>(rule.Target));
}

void CCrossDeviceLinkCfgManager::Unindex(const CrossDeviceLinkCfgSourceStruct& source, const std::string& targetHost)
{
    const auto key = m_mapLinks.find(source);
    if (key == m_mapLinks.end())
    {
        return;
    }
    const auto target = FindTarget(key->second, targetHost);
    if (target != key->second.end())
    {
        key->second.erase(target);
    }
    if (key->second.empty())
    {
        m_mapLinks.erase(key);
    }
}
} // namespace TESSEL
