/*
 * Feeds fake device managers to the plug-in host. SetUp puts pointers to the fixture's own
 * managers in a map keyed by plug-in ID, and the exported C functions answer from it. A test then
 * starts the host through StartPlugins and lets the models catch up with ProcessEvents before it
 * reads them. The map owns nothing, so teardown stops the host before the entries go.
 */
#include "tests/ui/resources/ResourceModelTest.h"

#include "controller/Plugin/PluginManager.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace
{
// What the fake plug-ins hand over, by plug-in ID; filled for the test's life.
std::map<std::string, tessel::IBaseAbstractDeviceManager*> g_managers;
} // namespace

extern "C" __attribute__((visibility("default"))) void FakePluginRecord(const char*, const char*) {}

// C linkage and default visibility keep the symbol findable by its plain name. pluginId becomes a
// std::string key, so it must not be null; an ID without an entry gives nullptr.
extern "C" __attribute__((visibility("default"))) tessel::IBaseAbstractDeviceManager*
FakePluginDeviceManager(const char* pluginId)
{
    const auto found = g_managers.find(pluginId);
    return found != g_managers.end() ? found->second : nullptr;
}

extern "C" __attribute__((visibility("default"))) tessel::IAbstractDBOperation* FakePluginDBOperation(const char*)
{
    return nullptr;
}

namespace tessel::test
{
void CResourceModelTest::SetUp()
{
    CGroupTreeTest::SetUp();
    g_managers = {{kNorvPlugin, &m_norv},     {kQueltPlugin, &m_quelt},     {kTransportPlugin, &m_transport},
                  {kCalvorPlugin, &m_calvor}, {kUpgradePlugin, &m_upgrade}, {kStrayPlugin, &m_stray},
                  {kNorvPlugin2, &m_norv2}};
    OxelGUIToolkit::SetTargetPath(QString::fromStdString(AppFolder()));
}

void CResourceModelTest::TearDown()
{
    // The host stops first, while the map and the fake managers are still in place; the base
    // fixture goes last, the reverse of SetUp.
    Tamber::CSingleton<CPluginManager>::Instance()->Uninit();
    OxelGUIToolkit::SetTargetPath(QString());
    g_managers.clear();
    CGroupTreeTest::TearDown();
}

// A failed ASSERT leaves this function, not the calling test: after a failed copy no list is
// written and the host is not started. QFile::copy does not overwrite, so naming a file twice
// fails.
void CResourceModelTest::StartPlugins(const std::vector<std::string>& files)
{
    std::string entries;
    for (const std::string& file : files)
    {
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/plugins/" + QString::fromStdString(file),
                                QString::fromStdString(PathOf(file))))
            << file;
        entries += "<Plugin id=\"1\" type=\"manager\">" + file + "</Plugin>\n";
    }
    WriteFile("Plugin.xml", "<?xml version=\"1.0\"?>\n<PluginList>\n" + entries + "</PluginList>\n");
    Tamber::CSingleton<CPluginManager>::Instance()->Init();
    ASSERT_NE(Tamber::CSingleton<CPluginManager>::Instance()->GetIGroupManager(), nullptr);
}

void CResourceModelTest::StartAllFamilies()
{
    StartPlugins({"FakeManagerNorv.so", "FakeManagerTransport.so", "FakeManagerQuelt.so", "FakeManagerCalvor.so"});
}

void CResourceModelTest::ProcessEvents()
{
    DrainNotifications();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

std::unique_ptr<CScopeGuard> CResourceModelTest::BreakSetupAfterFirstSave(CPublicClientController* facade) const
{
    const QString setup = QString::fromStdString(PathOf("Setup.xml"));
    // Shared through a pointer because the lambda's call operator is const and could not change an
    // int captured by value.
    auto saves = std::make_shared<int>(0);
    const QMetaObject::Connection breaker =
        QObject::connect(facade, &CPublicClientController::SignalSupportDeviceTypeUpdated,
                         [setup, saves]
                         {
                             if ((*saves)++ == 0)
                             {
                                 // A directory under the file's name cannot be opened for writing.
                                 // The file has to go first, since mkpath cannot create a
                                 // directory where a file stands.
                                 QFile::remove(setup);
                                 QDir().mkpath(setup);
                             }
                         });
    // The caller must keep the guard: dropping it disconnects at once. The directory stays after
    // that.
    return std::make_unique<CScopeGuard>([breaker] { QObject::disconnect(breaker); });
}

std::vector<std::string> Texts(const QAbstractItemModel& model, int role, const QModelIndex& parent)
{
    std::vector<std::string> texts;
    for (int row = 0; row < model.rowCount(parent); ++row)
    {
        texts.push_back(model.index(row, 0, parent).data(role).toString().toStdString());
    }
    return texts;
}
} // namespace tessel::test
