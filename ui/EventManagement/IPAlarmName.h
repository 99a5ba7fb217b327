#pragma once
// Names of the IP alarm inputs and outputs a recorder passes on, after the digital channel their IP device is
// connected through: "D3->2" is output 2 of the IP device on channel 3, "D3<-2" its input 2. Empty when the
// input or output cannot be placed. Pure functions, safe on any thread.

#include <string>

struct DAXO_IPALARMININFO;
struct DAXO_IPALARMOUTINFO;
struct tagDAXO_IPALARMOUTINFO_V40;
struct tagDAXO_IPPARACFG_V31;
struct tagDAXO_IPPARACFG_V40;

namespace Tessel
{
std::string GetIPAlarmInName(const tagDAXO_IPPARACFG_V31& record, const DAXO_IPALARMININFO& info);
std::string GetIPAlarmInName(tagDAXO_IPPARACFG_V40* record, const DAXO_IPALARMININFO& info);
std::string GetIPAlarmOutName(const tagDAXO_IPPARACFG_V31& record, const DAXO_IPALARMOUTINFO& info);
std::string GetIPAlarmOutName(tagDAXO_IPPARACFG_V40* record, const DAXO_IPALARMOUTINFO& info);
// One group of 64 digital channels; the channel number counts from the group's start.
std::string GetIPAlarmOutName(const tagDAXO_IPPARACFG_V40& record, const tagDAXO_IPALARMOUTINFO_V40& info, int group);
// The PC-based recorder edition: the IP device ID is the channel number (1 to 63); the record is not read.
std::string GetKelvaIPAlarmInName(tagDAXO_IPPARACFG_V40* record, const DAXO_IPALARMININFO& info);
std::string GetKelvaIPAlarmOutName(tagDAXO_IPPARACFG_V40* record, const DAXO_IPALARMOUTINFO& info);
std::string GetKelvaIPAlarmOutName(tagDAXO_IPPARACFG_V40* const& record, const tagDAXO_IPALARMOUTINFO_V40& info);
} // namespace Tessel
