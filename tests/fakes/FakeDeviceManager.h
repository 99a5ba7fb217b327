#pragma once
// Fake device layer for tests: fake managers of every kind, and the devices and elements they hand out.
//
//   tessel::test::CFakeNorvDeviceManager norv("norv-plugin");        // plug-in ID, manager type (default 0)
//   auto device = norv.AddDevice("dev-guid", 7);                       // device GUID, login ID
//   auto channel = norv.AddChannel("dev-guid", "chan-guid", 1);        // FakeChannelData, shared by every copy
//   channel->stRecord.strChannelName = "Door";                         // fill or change the element's data
//   tessel::CInterfaceSet::Instance()->SetIAbstractNorvDeviceManager(&norv);
//   ... the system takes copies (CreateChannelCopy ...) and gives them back ...
//   channel->observers.Report({1000});                                 // a state report to the observers
//   EXPECT_EQ(norv.Outstanding(), 0u);                                 // every copy given back
//   EXPECT_EQ(norv.ForeignReleases(), 0u);                             // ... to the manager that made it
//
// Every manager counts the copies it handed out and has not taken back, logs the names of the operations
// the system called (Calls, CountOf), can be told to fail an operation (Fail: it then writes into the
// caller's record and answers false, as a careless plug-in would) and to refuse releases
// (SetReleaseAnswer(false): the copy stays outstanding). Copies still outstanding when the manager goes are
// deleted with it. Managers: FakeNorvDeviceManager.h, FakeQueltManager.h,
// FakeTransportThirdPartyDeviceManager.h, FakeCalvorDeviceManager.h, FakeUpgradeServerManager.h; the data
// hub's recorder is FakeNetworkDataHub.h, event managers FakeEventManager.h.

#include <PluginAPI/Device/AbstractEntity.h>

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace tessel::test
{
// What all fake managers share: plug-in ID, kind, the ledger of copies and the call log.
class CFakeDeviceManager
{
public:
    CFakeDeviceManager(std::string pluginId, int managerType);
    ~CFakeDeviceManager();
    CFakeDeviceManager(const CFakeDeviceManager&) = delete;
    CFakeDeviceManager& operator=(const CFakeDeviceManager&) = delete;

    std::string PluginID() const;
    void SetPluginID(const std::string& pluginId);
    int ManagerType() const;
    void SetManagerType(int managerType);

    // Copies handed out and not yet taken back.
    std::size_t Outstanding() const;
    // Releases of objects this manager did not hand out, or had taken back already.
    std::size_t ForeignReleases() const;

    // The operations called, by name, in call order (GetPluginID and GetManagerType are not logged).
    std::vector<std::string> Calls() const;
    std::size_t CountOf(const std::string& operation) const;
    void ClearCalls();

    // The named operation writes into the caller's record and answers false (or null).
    void Fail(const std::string& operation, bool fail = true);
    // The named operation throws std::bad_alloc, as a call that runs out of memory.
    void RunOutOfMemory(const std::string& operation, bool out = true);
    // false: releases answer false and the copy stays outstanding.
    void SetReleaseAnswer(bool answer);

protected:
    // Logs the call; true when the operation is to fail. Throws when it is to run out of memory.
    bool Enter(const std::string& operation);
    // Takes ownership of a new copy and counts it.
    template <class T> T* HandOut(T* copy)
    {
        Keep(dynamic_cast<const void*>(copy), std::unique_ptr<const IAbstractEntity>(copy));
        return copy;
    }
    // Logs the call and hands out a copy of the first element of world that match accepts; null when the
    // operation is to fail or no element matches.
    template <class Copy, class Data, class Match>
    Copy* FindCopy(const std::string& operation, std::mutex& worldMutex,
                   const std::vector<std::shared_ptr<Data>>& world, Match match)
    {
        if (Enter(operation))
        {
            return nullptr;
        }
        std::shared_ptr<Data> found;
        {
            std::lock_guard<std::mutex> lock(worldMutex);
            for (const auto& element : world)
            {
                if (match(element->stRecord))
                {
                    found = element;
                    break;
                }
            }
        }
        return found ? HandOut(new Copy(found)) : nullptr;
    }
    // Logs the call and copies every device record of world into records; false when the operation is to fail.
    template <class Record>
    bool ListRecords(const std::string& operation, std::mutex& worldMutex,
                     const std::vector<std::unique_ptr<Record>>& world, std::vector<Record>& records)
    {
        if (Enter(operation))
        {
            return false;
        }
        std::lock_guard<std::mutex> lock(worldMutex);
        records.clear();
        for (const auto& record : world)
        {
            records.push_back(*record);
        }
        return true;
    }
    // A release: deletes the copy when this manager handed it out and releases are answered true.
    bool Release(const std::string& operation, const IAbstractEntity* copy);

private:
    void Keep(const void* key, std::unique_ptr<const IAbstractEntity> copy);
    // Adds the operation to the set, or takes it out, under the lock.
    void Mark(std::set<std::string>& operations, const std::string& operation, bool marked);

    mutable std::mutex m_mutex;
    std::string m_strPluginID;
    int m_iManagerType;
    std::map<const void*, std::unique_ptr<const IAbstractEntity>> m_mapOutstanding;
    std::size_t m_foreignReleases = 0;
    std::vector<std::string> m_vecCalls;
    std::set<std::string> m_setFailing;
    std::set<std::string> m_setOutOfMemory;
    bool m_bReleaseAnswer = true;
};
} // namespace tessel::test
