#pragma once
// Fixture of the resource model tests: the group-tree fixture's world, and the plug-in host started over the
// fake manager plug-ins of the families a test asks for, so that the models find their managers and the group
// manager where the client keeps them.

#include "tests/fakes/FakeCalvorDeviceManager.h"
#include "tests/fakes/FakeTransportThirdPartyDeviceManager.h"
#include "tests/fakes/FakeUpgradeServerManager.h"
#include "tests/logical/Groups/GroupTreeTest.h"
#include "tests/support/ScopeGuard.h"

#include <QtCore/QAbstractItemModel>
#include <QtTest/QAbstractItemModelTester>

#include <memory>
#include <string>
#include <vector>

class CPublicClientController;

namespace tessel::test
{
class CResourceModelTest : public CGroupTreeTest
{
protected:
    static constexpr const char* kTransportPlugin = "transport-plugin";
    static constexpr const char* kCalvorPlugin = "calvor-plugin";
    static constexpr const char* kUpgradePlugin = "upgrade-plugin";
    // A plug-in whose transport manager reports another name, so the plug-in stands for no family.
    static constexpr const char* kStrayPlugin = "kind3-plugin";
    // A second plug-in of the maker's devices.
    static constexpr const char* kNorvPlugin2 = "norv-plugin-2";

    void SetUp() override;
    void TearDown() override;

    // Loads the named fake plug-ins ("FakeManagerNorv.so", ...); the group manager comes with any of them. The
    // maker-device plug-in must be among them when the test makes resources of the tree: the host gives their
    // elements back to it at its end.
    void StartPlugins(const std::vector<std::string>& files);
    // Every family: the maker's devices, transport devices, cloud devices, alarm panels.
    void StartAllFamilies();
    // Runs the GUI thread's queued work (the models follow their managers on the next turn).
    static void ProcessEvents();
    // Turns the settings file unwritable once the facade has saved its first family switch, so that the next
    // save fails; the guard stops watching.
    std::unique_ptr<CScopeGuard> BreakSetupAfterFirstSave(CPublicClientController* facade) const;

    CFakeTransportThirdPartyDeviceManager m_transport{kTransportPlugin};
    CFakeCalvorDeviceManager m_calvor{kCalvorPlugin};
    CFakeUpgradeServerManager m_upgrade{kUpgradePlugin, 5};
    CFakeTransportThirdPartyDeviceManager m_stray{"stray-manager"};
    CFakeNorvDeviceManager m_norv2{kNorvPlugin2};
};

// The texts of one role of a model's rows under parent, in order.
std::vector<std::string> Texts(const QAbstractItemModel& model, int role, const QModelIndex& parent = QModelIndex());
} // namespace tessel::test
