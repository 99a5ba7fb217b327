#pragma once
// Control of the simulated access-control gateway, for tests and the project's device plug-in only.
// Journal: "Zebo_SetExceptionCallBack" (1/0 callback set, 1/0 user data set), "Zebo_DoControl" (target text, object
// number, object kind, action), "Zebo_GetDevConfig" (target text, configCmd, the number asked for),
// "Zebo_SetDevConfig" (target text, configCmd), "Zebo_SetDevTime" (target text).
//
// The host world, keyed by host GUID (the target text). Every document is a "table" with "head", "params"
// (configCmd) and "data"; a read asks with one devparam and is answered with one devparam per value:
//   4011 read linkage rule      asks "linkageID"   answers the attributes of the stored rule, none for a free number
//   4012 write linkage rule     the rule document: stored under linkageBasic's "id", all attributes kept (or
//                               one devparam per attribute)
//   3999 clear                  devparam cfgKey "clearParam" cfgValue "17": every rule of the host is gone
//   4020 read door parameters   asks "doorNo"      answers "specialCardText1" and "specialCardText2"
//   4030 read multi-auth        asks "doorNo"      answers "remoteVerifyTimeout" (seconds), none when not kept
//   4040 read channel-controller linkage   answers "linkCount" and "link<n>EventType", "link<n>MasterAlarmOut",
//                               "link<n>SlaveAlarmOut" per entry; a host AddHost never made fails with (1, 7)
//   4041 write channel-controller linkage  replaces those items with the document's; unknown host as 4040
// A host nobody added answers as an empty one, and a write adds it. Other commands, and documents that do not
// parse, fail with the last error (1, 17).

#include <Zebo/Zebo.h>

#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace ZeboSim
{
void Reset();

Zebo::ExceptionCallBack CurrentCallBack();
void* CurrentUser();

// Calls the registered callback on the calling thread with its user data; false when none is set.
bool RaiseException(int source, unsigned int type, long userID, long handle);

// One control command as the gateway received it; the target is the text up to its first zero byte, and whether a
// zero byte came at all.
struct ControlCall
{
    std::string strTarget;
    bool bTerminated = false;
    int iObjectNo = 0;
    int iControlType = 0;
    int iCommand = 0;
    std::thread::id threadId; // the thread that called
};
std::vector<ControlCall> ControlCalls();

// What Zebo_DoControl answers from now on: 0 succeeds; any other result fails with the last error (module, code).
void SetControlResult(int result, int module = 0, int code = 0);
// One object of one host fails with this result (and last error) from now on, whatever SetControlResult says.
void FailControl(const std::string& guid, int controlType, int objectNo, int result, int module, int code);

// ---- Hosts
// What the demo's hosts are: a full controller links every target; a door controller only doors and audio.
enum class HostKind
{
    AccessController,
    DoorController,
};

// Makes the host known under its GUID, replacing what it held. With seeds it holds the demo's rules and door texts:
//   AccessController: 1 event rule "Door Bell Ring Alarm" at door 1, 2 card rule "10086" at reader 2, 3 MAC rule
//   "00:1A:2B:33:44:55"; door texts for doors 1 and 2.
//   DoorController: 1 event rule "Door Bell Ring Alarm" at door 1 (open door 1, play audio 1), 2 card rule "10086"
//   at reader 1 (open door 2); door texts for doors 1 and 2.
void AddHost(const std::string& guid, const std::string& name, HostKind kind, bool withSeedRules);
std::vector<std::string> HostGuids();
std::string HostName(const std::string& guid);

// A rule as the host keeps it: the attributes of linkageBasic and linkageInfo of its document, "id" included.
using Rule = std::map<std::string, std::string>;
// Stores the rule under its "id".
void SetRule(const std::string& guid, const Rule& rule);
// The host's rules by number; empty for a host nobody added.
std::map<int, Rule> Rules(const std::string& guid);
// The documents the host accepted, in order (rules, clears and the rest).
std::vector<std::string> AcceptedDocuments(const std::string& guid);

// The channel-controller event linkage a host keeps, entry by entry (event type, master and slave outputs).
struct ChanCtrlLink
{
    int eventType = 0;
    std::string masterAlarmOut;
    std::string slaveAlarmOut;
};
void SetChanCtrlLinks(const std::string& guid, const std::vector<ChanCtrlLink>& links);
std::vector<ChanCtrlLink> ChanCtrlLinks(const std::string& guid);

void SetDoorTexts(const std::string& guid, int doorNo, const std::string& first, const std::string& second);

// What a host keeps of the configuration written to it, as its own memory keeps it across its restarts. A write the
// host accepts (Zebo_SetDevConfig) reaches the keeper before the host takes it, as the documents that build the
// host's written configuration again over the host AddHost made: a clear of its rules, one 4012 per rule, its
// channel-controller linkage (4041, for a host AddHost made) and one 4021 per door's texts. The keeper runs on the
// writer's thread under the gateway's lock (it must not call the gateway); an answer of false refuses the write with
// the last error (1, 1), and the host takes nothing of it. Without a keeper (so after Reset) hosts keep their
// configuration in memory only.
using DocumentKeeper = std::function<bool(const std::string& guid, const std::vector<std::string>& documents)>;
void SetDocumentKeeper(DocumentKeeper keeper);
// The host takes the documents a keeper kept, in order, as accepted writes but unrecorded in AcceptedDocuments; false
// (the host as it was) when one of them is not a write the host accepts.
bool RestoreHost(const std::string& guid, const std::vector<std::string>& documents);
void SetMultiAuthTimeout(const std::string& guid, int doorNo, int seconds);

// ---- Scripted answers
// Reads of this rule number of this host fail with the result and last error.
void FailRuleRead(const std::string& guid, int ruleNo, int result, int module, int code);
// Reads of this configCmd of this host fail with the result and last error from now on (0 lifts it).
void FailConfigRead(const std::string& guid, const std::string& configCmd, int result, int module, int code);
// Every read fails from now on (0 lifts it).
void SetGetConfigResult(int result, int module = 0, int code = 0);
// Writes of this configCmd ("" for every command) fail from now on (0 lifts it).
void SetSetConfigResult(const std::string& configCmd, int result, int module = 0, int code = 0);
// The host answers reads of this configCmd with this text, as it is; an empty text lifts it.
void SetRawReply(const std::string& guid, const std::string& configCmd, const std::string& reply);
// Each read waits this long before it answers, as a slow network does.
void SetReadDelay(int milliseconds);
// What Zebo_SetDevTime answers; the times it received.
void SetTimeResult(int result, int module = 0, int code = 0);
std::vector<Zebo::struZeboDevTime> ReceivedTimes(const std::string& guid);
} // namespace ZeboSim
