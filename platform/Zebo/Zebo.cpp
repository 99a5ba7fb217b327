#include <Zebo/Sim.h>
#include <Zebo/Zebo.h>

#include <Journal/Journal.h>
#include <Journal/SimState.h>

#include <tinyxml.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <tuple>

namespace
{
struct Result
{
    int result = 0;
    Tamber::Error::_ErrorCode error;
};

struct Host
{
    std::string name;
    std::map<int, ZeboSim::Rule> rules;
    std::map<int, std::pair<std::string, std::string>> doorTexts;
    std::map<int, int> multiAuthTimeouts;
    std::map<int, Result> failedRuleReads;
    std::map<std::string, Result> failedReads; // by configCmd
    std::map<std::string, std::string> rawReplies;
    std::vector<std::string> accepted;
    std::vector<Zebo::struZeboDevTime> times;
    // Made by AddHost; channel-controller linkage is only kept by hosts the world was given.
    bool known = false;
    std::map<std::string, std::string> chanCtrlItems;
};

struct State
{
    Zebo::ExceptionCallBack callBack = nullptr;
    void* user = nullptr;
    std::vector<ZeboSim::ControlCall> controls;
    int controlResult = 0;
    Tamber::Error::_ErrorCode controlError;
    std::map<std::tuple<std::string, int, int>, Result> failedControls;
    std::map<std::string, Host> hosts;
    Result getResult;
    std::map<std::string, Result> setResults;
    Result timeResult;
    int readDelay = 0;
    ZeboSim::DocumentKeeper keeper;
};

using Sim = Journal::CSimState<State>;

thread_local Tamber::Error::_ErrorCode t_lastError;

const Tamber::Error::_ErrorCode kParameterError{1, 17};
const Tamber::Error::_ErrorCode kNotSupported{1, 23};
const Tamber::Error::_ErrorCode kNoSuchHost{1, 7};
const Tamber::Error::_ErrorCode kNotKept{1, 1};

int Fail(const Tamber::Error::_ErrorCode& error, int result = -1)
{
    t_lastError = error;
    return result;
}

std::string TargetText(const Zebo::struZeboDevTarget& target, bool* terminated = nullptr)
{
    const void* end = std::memchr(target.szDevice, '\0', sizeof(target.szDevice));
    if (terminated != nullptr)
    {
        *terminated = end != nullptr;
    }
    return std::string(target.szDevice,
                       end != nullptr ? static_cast<const char*>(end) - target.szDevice : sizeof(target.szDevice));
}

std::string Attribute(const TiXmlElement* element, const char* name)
{
    const char* value = element != nullptr ? element->Attribute(name) : nullptr;
    return value != nullptr ? value : "";
}

// A document of the gateway: its command and its "data" element, or false when it is not one.
struct Document
{
    TiXmlDocument xml;
    std::string configCmd;
    const TiXmlElement* data = nullptr;

    bool Parse(const char* text)
    {
        if (text == nullptr)
        {
            return false;
        }
        xml.Parse(text, nullptr, TIXML_ENCODING_UTF8);
        const TiXmlElement* root = xml.Error() ? nullptr : xml.RootElement();
        if (root == nullptr)
        {
            return false;
        }
        configCmd = Attribute(root->FirstChildElement("params"), "configCmd");
        data = root->FirstChildElement("data");
        return data != nullptr && !configCmd.empty();
    }

    // The cfgValue of the devparam with that key.
    std::string Value(const char* key) const
    {
        for (const TiXmlElement* item = data->FirstChildElement(); item != nullptr; item = item->NextSiblingElement())
        {
            if (Attribute(item, "cfgKey") == key)
            {
                return Attribute(item, "cfgValue");
            }
        }
        return "";
    }
};

int ToInt(const std::string& text)
{
    try
    {
        return std::stoi(text);
    }
    catch (...)
    {
        return 0;
    }
}

std::string Reply(const std::string& configCmd, const std::map<std::string, std::string>& values)
{
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto* root = new TiXmlElement("table");
    document.LinkEndChild(root);
    auto* head = new TiXmlElement("head");
    head->SetAttribute("version", "1.0");
    head->SetAttribute("charset", "utf-8");
    root->LinkEndChild(head);
    auto* params = new TiXmlElement("params");
    params->SetAttribute("configCmd", configCmd);
    root->LinkEndChild(params);
    auto* data = new TiXmlElement("data");
    root->LinkEndChild(data);
    int id = 1;
    for (const auto& value : values)
    {
        auto* item = new TiXmlElement("devparam");
        item->SetAttribute("id", id++);
        item->SetAttribute("cfgKey", value.first);
        item->SetAttribute("cfgValue", value.second);
        item->SetAttribute("optValue", "");
        data->LinkEndChild(item);
    }
    TiXmlPrinter printer;
    document.Accept(&printer);
    return printer.Str();
}

// The answer of a read of the host, or a failure with the calling thread's last error.
int Answer(Host& host, const Document& request, int asked, std::string& reply)
{
    const auto failed = host.failedReads.find(request.configCmd);
    if (failed != host.failedReads.end() && failed->second.result != 0)
    {
        return Fail(failed->second.error, failed->second.result);
    }
    const auto raw = host.rawReplies.find(request.configCmd);
    if (raw != host.rawReplies.end())
    {
        reply = raw->second;
        return 0;
    }
    std::map<std::string, std::string> values;
    if (request.configCmd == "4011")
    {
        const auto failed = host.failedRuleReads.find(asked);
        if (failed != host.failedRuleReads.end())
        {
            return Fail(failed->second.error, failed->second.result);
        }
        const auto rule = host.rules.find(asked);
        if (rule != host.rules.end())
        {
            values = rule->second;
        }
    }
    else if (request.configCmd == "4040")
    {
        if (!host.known)
        {
            return Fail(kNoSuchHost);
        }
        values = host.chanCtrlItems;
    }
    else if (request.configCmd == "4020")
    {
        const auto texts = host.doorTexts.find(asked);
        if (texts != host.doorTexts.end())
        {
            values["specialCardText1"] = texts->second.first;
            values["specialCardText2"] = texts->second.second;
        }
    }
    else if (request.configCmd == "4030")
    {
        const auto timeout = host.multiAuthTimeouts.find(asked);
        if (timeout != host.multiAuthTimeouts.end())
        {
            values["remoteVerifyTimeout"] = std::to_string(timeout->second);
        }
    }
    else
    {
        return Fail(kNotSupported);
    }
    reply = Reply(request.configCmd, values);
    return 0;
}

// What the host does with a document it was sent.
int Accept(Host& host, const Document& document, const std::string& text)
{
    if (document.configCmd == "4012")
    {
        ZeboSim::Rule rule;
        for (const char* part : {"linkageBasic", "linkageInfo"})
        {
            for (const TiXmlAttribute* attribute = document.data->FirstChildElement(part) != nullptr
                                                       ? document.data->FirstChildElement(part)->FirstAttribute()
                                                       : nullptr;
                 attribute != nullptr; attribute = attribute->Next())
            {
                rule[attribute->Name()] = attribute->ValueStr();
            }
        }
        // A rule written through a configuration set comes as one devparam per value.
        if (rule.empty())
        {
            for (const TiXmlElement* item = document.data->FirstChildElement("devparam"); item != nullptr;
                 item = item->NextSiblingElement("devparam"))
            {
                rule[Attribute(item, "cfgKey")] = Attribute(item, "cfgValue");
            }
        }
        const int id = ToInt(rule["id"]);
        if (id <= 0)
        {
            return Fail(kParameterError);
        }
        host.rules[id] = rule;
    }
    else if (document.configCmd == "3999")
    {
        if (document.Value("clearParam") != "17")
        {
            return Fail(kParameterError);
        }
        host.rules.clear();
    }
    else if (document.configCmd == "4041")
    {
        if (!host.known)
        {
            return Fail(kNoSuchHost);
        }
        host.chanCtrlItems.clear();
        for (const TiXmlElement* item = document.data->FirstChildElement("devparam"); item != nullptr;
             item = item->NextSiblingElement("devparam"))
        {
            const std::string key = Attribute(item, "cfgKey");
            if (!key.empty())
            {
                host.chanCtrlItems[key] = Attribute(item, "cfgValue");
            }
        }
    }
    else if (document.configCmd == "4021")
    {
        const int door = ToInt(document.Value("doorNo"));
        host.doorTexts[door] = {document.Value("specialCardText1"), document.Value("specialCardText2")};
    }
    else
    {
        return Fail(kNotSupported);
    }
    host.accepted.push_back(text);
    return 0;
}

// The documents that build the host's written configuration again over the host AddHost made.
std::vector<std::string> Snapshot(const Host& host)
{
    std::vector<std::string> documents{Reply("3999", {{"clearParam", "17"}})};
    for (const auto& rule : host.rules)
    {
        documents.push_back(Reply("4012", rule.second));
    }
    if (host.known)
    {
        documents.push_back(Reply("4041", host.chanCtrlItems));
    }
    for (const auto& [door, texts] : host.doorTexts)
    {
        documents.push_back(Reply(
            "4021",
            {{"doorNo", std::to_string(door)}, {"specialCardText1", texts.first}, {"specialCardText2", texts.second}}));
    }
    return documents;
}

std::string Asked(const Document& request)
{
    for (const char* key : {"linkageID", "doorNo"})
    {
        const std::string value = request.Value(key);
        if (!value.empty())
        {
            return value;
        }
    }
    return "";
}

ZeboSim::Rule SeedRule(int id, int model, const std::string& cardNo, const std::string& mac, int eventCode, int source,
                       const std::map<std::string, std::string>& targets)
{
    ZeboSim::Rule rule = {{"id", std::to_string(id)},
                          {"model", std::to_string(model)},
                          {"cardNo", cardNo},
                          {"mac", mac},
                          {"mainEventType", model == 0 ? "2" : "0"},
                          {"subEventType", std::to_string(eventCode)},
                          {"eventSourceID", std::to_string(source)}};
    for (const char* key : {"alarmOuts", "alarmOutsClose", "openDoors", "closeDoors", "normalOpens", "normalCloses",
                            "readerBuzzers", "readerBuzzersClose", "alarmIns", "alarmInsClose"})
    {
        rule[key] = "";
    }
    for (const char* key :
         {"mainDevBuzzer", "mainDevBuzzerClose", "capturePic", "recordVideo", "audioPlayId", "audioPlayMode"})
    {
        rule[key] = "0";
    }
    for (const auto& target : targets)
    {
        rule[target.first] = target.second;
    }
    return rule;
}

// The door bell of a door event.
const int kDoorBellRing = 0x30f09;
} // namespace

namespace Zebo
{
bool Zebo_SetExceptionCallBack(ExceptionCallBack callBack, void* user)
{
    Journal::Record("Zebo_SetExceptionCallBack", callBack != nullptr, user != nullptr);
    Sim::With(
        [&](State& state)
        {
            state.callBack = callBack;
            state.user = user;
        });
    return true;
}

int Zebo_DoControl(const struZeboDevTarget& target, int objectNo, struZeboControlInfo info)
{
    ZeboSim::ControlCall call;
    call.strTarget = TargetText(target, &call.bTerminated);
    call.iObjectNo = objectNo;
    call.iControlType = info.iControlType;
    call.iCommand = info.iCommand;
    call.threadId = std::this_thread::get_id();
    Journal::Record("Zebo_DoControl", call.strTarget, objectNo, info.iControlType, info.iCommand);
    const Result result = Sim::With(
        [&](State& state)
        {
            state.controls.push_back(call);
            const auto failed = state.failedControls.find({call.strTarget, info.iControlType, objectNo});
            return failed != state.failedControls.end() ? failed->second
                                                        : Result{state.controlResult, state.controlError};
        });
    if (result.result != 0)
    {
        t_lastError = result.error;
    }
    return result.result;
}

int Zebo_GetDevConfig(const struZeboDevTarget& target, const char* request, char* reply, unsigned int replySize,
                      unsigned int* replyLength)
{
    const std::string guid = TargetText(target);
    Document document;
    const bool parsed = document.Parse(request);
    const std::string asked = parsed ? Asked(document) : "";
    Journal::Record("Zebo_GetDevConfig", guid, document.configCmd, asked);
    const int delay = Sim::Get(&State::readDelay);
    if (delay > 0)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    }
    if (!parsed || reply == nullptr || replyLength == nullptr)
    {
        return Fail(kParameterError);
    }
    std::string answer;
    Tamber::Error::_ErrorCode error;
    const int result = Sim::With(
        [&](State& state)
        {
            if (state.getResult.result != 0)
            {
                error = state.getResult.error;
                return state.getResult.result;
            }
            const int outcome = Answer(state.hosts[guid], document, ToInt(asked), answer);
            error = t_lastError;
            return outcome;
        });
    if (result != 0)
    {
        return Fail(error, result);
    }
    if (answer.size() + 1 > replySize)
    {
        return Fail(Tamber::Error::_ErrorCode{1, 43});
    }
    std::memcpy(reply, answer.c_str(), answer.size() + 1);
    *replyLength = static_cast<unsigned int>(answer.size());
    return 0;
}

int Zebo_SetDevConfig(const struZeboDevTarget& target, const char* document)
{
    const std::string guid = TargetText(target);
    Document parsed;
    const bool ok = parsed.Parse(document);
    Journal::Record("Zebo_SetDevConfig", guid, parsed.configCmd);
    if (!ok)
    {
        return Fail(kParameterError);
    }
    Tamber::Error::_ErrorCode error;
    const int result = Sim::With(
        [&](State& state)
        {
            for (const std::string& command : {parsed.configCmd, std::string()})
            {
                const auto scripted = state.setResults.find(command);
                if (scripted != state.setResults.end() && scripted->second.result != 0)
                {
                    error = scripted->second.error;
                    return scripted->second.result;
                }
            }
            // Taken into a copy first: the host keeps nothing of a write its memory did not keep.
            Host written = state.hosts[guid];
            const int outcome = Accept(written, parsed, document);
            error = t_lastError;
            if (outcome != 0)
            {
                return outcome;
            }
            if (state.keeper && !state.keeper(guid, Snapshot(written)))
            {
                error = kNotKept;
                return -1;
            }
            state.hosts[guid] = std::move(written);
            return 0;
        });
    return result != 0 ? Fail(error, result) : 0;
}

int Zebo_SetDevTime(const struZeboDevTarget& target, struZeboDevTime time)
{
    const std::string guid = TargetText(target);
    Journal::Record("Zebo_SetDevTime", guid);
    const Result result = Sim::With(
        [&](State& state)
        {
            if (state.timeResult.result == 0)
            {
                state.hosts[guid].times.push_back(time);
            }
            return state.timeResult;
        });
    return result.result != 0 ? Fail(result.error, result.result) : 0;
}

Tamber::Error::_ErrorCode Zebo_GetLastError()
{
    return t_lastError;
}
} // namespace Zebo

namespace ZeboSim
{
void Reset()
{
    Sim::Reset();
}

Zebo::ExceptionCallBack CurrentCallBack()
{
    return Sim::Get(&State::callBack);
}

void* CurrentUser()
{
    return Sim::Get(&State::user);
}

bool RaiseException(int source, unsigned int type, long userID, long handle)
{
    Zebo::ExceptionCallBack callBack = CurrentCallBack();
    void* user = CurrentUser();
    // Called without the lock so that the callback may set or clear the callback itself.
    if (callBack == nullptr)
    {
        return false;
    }
    callBack(source, type, userID, handle, user);
    return true;
}

std::vector<ControlCall> ControlCalls()
{
    return Sim::Get(&State::controls);
}

void SetControlResult(int result, int module, int code)
{
    Sim::With(
        [&](State& state)
        {
            state.controlResult = result;
            state.controlError = Tamber::Error::_ErrorCode{module, code};
        });
}

void FailControl(const std::string& guid, int controlType, int objectNo, int result, int module, int code)
{
    Sim::With(
        [&](State& state) {
            state.failedControls[{guid, controlType, objectNo}] = Result{result, {module, code}};
        });
}

void AddHost(const std::string& guid, const std::string& name, HostKind kind, bool withSeedRules)
{
    Host host;
    host.name = name;
    host.known = true;
    if (withSeedRules)
    {
        if (kind == HostKind::AccessController)
        {
            host.rules[1] = SeedRule(1, 0, "", "", kDoorBellRing, 1, {{"openDoors", "1"}, {"capturePic", "1"}});
            host.rules[2] = SeedRule(2, 1, "10086", "", 0, 2, {{"alarmOuts", "1"}, {"mainDevBuzzer", "1"}});
            host.rules[3] = SeedRule(3, 2, "", "00:1A:2B:33:44:55", 0, 0, {{"closeDoors", "2"}});
        }
        else
        {
            host.rules[1] = SeedRule(1, 0, "", "", kDoorBellRing, 1,
                                     {{"openDoors", "1"}, {"audioPlayId", "1"}, {"audioPlayMode", "1"}});
            host.rules[2] = SeedRule(2, 1, "10086", "", 0, 1, {{"openDoors", "2"}});
        }
        for (int door = 1; door <= 2; ++door)
        {
            host.doorTexts[door] = {"88000" + std::to_string(door), "99000" + std::to_string(door)};
        }
    }
    Sim::With([&](State& state) { state.hosts[guid] = host; });
}

void SetDocumentKeeper(DocumentKeeper keeper)
{
    Sim::With([&](State& state) { state.keeper = std::move(keeper); });
}

bool RestoreHost(const std::string& guid, const std::vector<std::string>& documents)
{
    return Sim::With(
        [&](State& state)
        {
            Host restored = state.hosts[guid];
            const std::vector<std::string> accepted = restored.accepted;
            for (const std::string& text : documents)
            {
                Document parsed;
                if (!parsed.Parse(text.c_str()) || Accept(restored, parsed, text) != 0)
                {
                    return false;
                }
            }
            restored.accepted = accepted;
            state.hosts[guid] = std::move(restored);
            return true;
        });
}

void SetChanCtrlLinks(const std::string& guid, const std::vector<ChanCtrlLink>& links)
{
    std::map<std::string, std::string> items{{"linkCount", std::to_string(links.size())}};
    for (std::size_t i = 0; i < links.size(); ++i)
    {
        const std::string prefix = "link" + std::to_string(i + 1);
        items[prefix + "EventType"] = std::to_string(links[i].eventType);
        items[prefix + "MasterAlarmOut"] = links[i].masterAlarmOut;
        items[prefix + "SlaveAlarmOut"] = links[i].slaveAlarmOut;
    }
    Sim::With([&](State& state) { state.hosts[guid].chanCtrlItems = items; });
}

std::vector<ChanCtrlLink> ChanCtrlLinks(const std::string& guid)
{
    const auto items = Sim::With(
        [&](State& state)
        {
            const auto host = state.hosts.find(guid);
            return host != state.hosts.end() ? host->second.chanCtrlItems : std::map<std::string, std::string>();
        });
    const auto value = [&](const std::string& key)
    {
        const auto found = items.find(key);
        return found != items.end() ? found->second : std::string();
    };
    std::vector<ChanCtrlLink> links;
    const int count = ToInt(value("linkCount"));
    for (int i = 1; i <= count; ++i)
    {
        const std::string prefix = "link" + std::to_string(i);
        links.push_back(
            {ToInt(value(prefix + "EventType")), value(prefix + "MasterAlarmOut"), value(prefix + "SlaveAlarmOut")});
    }
    return links;
}

std::vector<std::string> HostGuids()
{
    return Sim::With(
        [](State& state)
        {
            std::vector<std::string> guids;
            for (const auto& host : state.hosts)
            {
                guids.push_back(host.first);
            }
            return guids;
        });
}

std::string HostName(const std::string& guid)
{
    return Sim::With(
        [&](State& state)
        {
            const auto host = state.hosts.find(guid);
            return host != state.hosts.end() ? host->second.name : std::string();
        });
}

void SetRule(const std::string& guid, const Rule& rule)
{
    Sim::With([&](State& state) { state.hosts[guid].rules[ToInt(rule.count("id") ? rule.at("id") : "")] = rule; });
}

std::map<int, Rule> Rules(const std::string& guid)
{
    return Sim::With(
        [&](State& state)
        {
            const auto host = state.hosts.find(guid);
            return host != state.hosts.end() ? host->second.rules : std::map<int, Rule>();
        });
}

std::vector<std::string> AcceptedDocuments(const std::string& guid)
{
    return Sim::With(
        [&](State& state)
        {
            const auto host = state.hosts.find(guid);
            return host != state.hosts.end() ? host->second.accepted : std::vector<std::string>();
        });
}

void SetDoorTexts(const std::string& guid, int doorNo, const std::string& first, const std::string& second)
{
    Sim::With([&](State& state) { state.hosts[guid].doorTexts[doorNo] = {first, second}; });
}

void SetMultiAuthTimeout(const std::string& guid, int doorNo, int seconds)
{
    Sim::With([&](State& state) { state.hosts[guid].multiAuthTimeouts[doorNo] = seconds; });
}

void FailRuleRead(const std::string& guid, int ruleNo, int result, int module, int code)
{
    Sim::With([&](State& state) { state.hosts[guid].failedRuleReads[ruleNo] = Result{result, {module, code}}; });
}

void FailConfigRead(const std::string& guid, const std::string& configCmd, int result, int module, int code)
{
    Sim::With([&](State& state) { state.hosts[guid].failedReads[configCmd] = Result{result, {module, code}}; });
}

void SetGetConfigResult(int result, int module, int code)
{
    Sim::Set(&State::getResult, Result{result, {module, code}});
}

void SetSetConfigResult(const std::string& configCmd, int result, int module, int code)
{
    Sim::With([&](State& state) { state.setResults[configCmd] = Result{result, {module, code}}; });
}

void SetRawReply(const std::string& guid, const std::string& configCmd, const std::string& reply)
{
    Sim::With(
        [&](State& state)
        {
            if (reply.empty())
            {
                state.hosts[guid].rawReplies.erase(configCmd);
            }
            else
            {
                state.hosts[guid].rawReplies[configCmd] = reply;
            }
        });
}

void SetReadDelay(int milliseconds)
{
    Sim::Set(&State::readDelay, milliseconds);
}

void SetTimeResult(int result, int module, int code)
{
    Sim::Set(&State::timeResult, Result{result, {module, code}});
}

std::vector<Zebo::struZeboDevTime> ReceivedTimes(const std::string& guid)
{
    return Sim::With(
        [&](State& state)
        {
            const auto host = state.hosts.find(guid);
            return host != state.hosts.end() ? host->second.times : std::vector<Zebo::struZeboDevTime>();
        });
}
} // namespace ZeboSim
