#pragma once
// The cross-device linkage rules: table "CrossDeviceLinkCfg" and an index of its targets by rule source, which the
// alarm path reads without touching the database. Used on the GUI thread only; the target records it hands out
// are shared with trigger tasks on the alarm work thread and never change once made.

#include "logical/ACCEventManage/CrossDeviceLinkCfgStruct.h"

#include <Tamber/Singleton.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TESSEL
{
using CrossDeviceLinkTargets = std::list<std::shared_ptr<CrossDeviceLinkCfgTargetStruct>>;

class CCrossDeviceLinkCfgManager
{
public:
    // False only when the table cannot be read; the index then stays as it was.
    bool InitManager();
    bool UninitManager();

    bool GetAllLink(std::vector<CrossDeviceLinkCfgStruct>& rules);
    bool FinkLinkByHostId(std::vector<CrossDeviceLinkCfgStruct>& rules, const std::string& host);
    bool FinkLinkByLinkId(const std::string& id, CrossDeviceLinkCfgStruct& rule);
    bool AddLink(const CrossDeviceLinkCfgStruct& rule);
    // The index follows the stored row, also when the source or the target host changed.
    bool ModifyLink(const CrossDeviceLinkCfgStruct& rule);
    bool DeleteLinkByLinkId(const std::string& id);
    bool CheckUnique(std::string& existingId, const CrossDeviceLinkCfgStruct& rule);
    bool DeleteLinksByHostId(const std::string& host);
    // The targets of the first matching source in key order; empty when none matches.
    CrossDeviceLinkTargets FindCrossDeviceLinkCfg(const CrossDeviceLinkCfgQueryParam& query) const;
    // 200 when the table cannot be read.
    int GetLinkCount();
    // 50 when the table cannot be read.
    int GetLinkCount(const std::string& host);

private:
    friend class Tamber::CSingleton<CCrossDeviceLinkCfgManager>;
    CCrossDeviceLinkCfgManager();
    ~CCrossDeviceLinkCfgManager() = default;

    void Index(const CrossDeviceLinkCfgStruct& rule);
    // Takes the first target of that host out of the source's list; the key goes with its last target.
    void Unindex(const CrossDeviceLinkCfgSourceStruct& source, const std::string& targetHost);

    std::map<CrossDeviceLinkCfgSourceStruct, CrossDeviceLinkTargets> m_mapLinks;
};
} // namespace TESSEL
