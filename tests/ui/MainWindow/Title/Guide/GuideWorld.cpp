/*
 * Prepares the process-wide singletons, an application folder and a main frame for a test, and
 * undoes them afterwards. LoadPlugins comes first, since it fills the plug-in manager and the
 * registry through which ResourcePage and AccessPage find their widgets; OpenMainFrame then asks
 * the frame for its pages by event. The remaining methods read state back: the page widgets, the
 * journal and the simulated toolkit's tool tips. The manager and registry outlive a test, so
 * TearDown has to release them.
 */
#include "tests/ui/MainWindow/Title/Guide/GuideWorld.h"

#include "controller/Plugin/PluginManager.h"
#include "logical/System/AutoBackupManager.h"
#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/BaseDragFrame/MainDragFrame.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/Public/PublicWidget/CustomEvent.h"
#include "ui/resources/DeviceResourceModel.h"
#include "ui/resources/ResourceMgr.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>

namespace tessel::test
{
namespace
{
Tessel::CViewStoregeManager* Registry()
{
    return OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance();
}

CPluginManager* Plugins()
{
    return Tamber::CSingleton<CPluginManager>::Instance();
}

void SendOpen(QWidget* frame, const QString& frameID, const QString& pluginID)
{
    Tessel::CCustomEvent open(Tessel::CCustomEvent::SHOW_FRAME);
    open.InsertPairData(static_cast<int>(Tessel::CCustomEvent::KEY_FRAME_ID), frameID);
    open.InsertPairData(static_cast<int>(Tessel::CCustomEvent::KEY_PLUGIN_ID), pluginID);
    // sendEvent delivers before it returns and takes no ownership, so the event can live on the
    // stack.
    QApplication::sendEvent(frame, &open);
}
} // namespace

void CGuideWorld::SetUp()
{
    CSystemTableTest::SetUp();
    Tamber::CSingleton<CAutoBackupManager>::Instance()->InitManager();
    OxelGUIToolkitSim::Reset();
    // A dialog nobody answers would wait for ever.
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Cancel);
    OxelGUIToolkit::SetTargetPath(QString::fromStdString(AppFolder()));
    // Calls() then reports nothing that was journalled during set-up.
    Journal::Clear();
}

void CGuideWorld::TearDown()
{
    // Deletes the frame too, as the window's child, while registry and plug-ins are still up;
    // m_pFrame would dangle if it were not cleared next.
    m_pWindow.reset();
    m_pFrame = nullptr;
    if (m_bLanguage)
    {
        SetLanguage(0);
        // Must follow the call, because SetLanguage itself sets the flag again.
        m_bLanguage = false;
    }
    Registry()->UnInit();
    if (m_bPlugins)
    {
        Plugins()->Uninit();
    }
    OxelGUIToolkit::SetTargetPath(QString());
    OxelGUIToolkitSim::Reset();
    Tamber::CSingleton<CAutoBackupManager>::Instance()->UninitManager();
    CSystemTableTest::TearDown();
}

void CGuideWorld::LoadPlugins(const std::vector<std::string>& plugins, bool registry)
{
    std::string entries;
    for (const std::string& name : plugins)
    {
        const std::string file = name + ".so";
        // QFile::copy never overwrites, so a name listed twice, or a second load of the same
        // plug-in, fails here. The assertion leaves only this function, before the manager is
        // initialised.
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/plugins/" + file.c_str(),
                                QString::fromStdString(PathOf(file))))
            << file;
        // For the name "A" this adds an entry holding "A.so"; the id is 1 in every entry.
        entries += "<Plugin id=\"1\" type=\"application\">" + file + "</Plugin>\n";
    }
    WriteFile("Plugin.xml", "<?xml version=\"1.0\"?>\n<PluginList>\n" + entries + "</PluginList>\n");
    Plugins()->Init();
    m_bPlugins = true;
    if (registry)
    {
        Registry()->Init();
    }
}

void CGuideWorld::OpenMainFrame(bool accessTab, bool accessCurrent)
{
    m_pWindow = std::make_unique<QWidget>();
    m_pWindow->resize(800, 600);
    m_pFrame = new Tessel::CMainDragFrame(m_pWindow.get());
    m_pFrame->resize(800, 600);
    SendOpen(m_pFrame, QStringLiteral("ResourceManagement"), QString());
    if (accessTab)
    {
        SendOpen(m_pFrame, QString::fromLatin1(kAccessFrame), QString::fromLatin1(kAccessPlugin));
    }
    // The first page is asked for again to bring it back in front of the access tab. With
    // accessTab false, accessCurrent has no effect.
    if (accessTab && !accessCurrent)
    {
        SendOpen(m_pFrame, QStringLiteral("ResourceManagement"), QString());
    }
    m_pWindow->show();
}

QWidget* CGuideWorld::StackPage() const
{
    // Direct children only, so a stacked widget nested inside a page is not taken for the frame's
    // own. OpenMainFrame must have run.
    auto* stack = m_pFrame->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    return stack != nullptr ? stack->currentWidget() : nullptr;
}

Tessel::CResourceMgr* CGuideWorld::ResourcePage() const
{
    tessel::IAbstractWidget* entry = Registry()->GetAbstractWidget(QStringLiteral("ResourceManagement"), QString());
    // Null both when the registry has no entry and when its view is of another type.
    return entry != nullptr ? dynamic_cast<Tessel::CResourceMgr*>(entry->GetOperatorView()) : nullptr;
}

QWidget* CGuideWorld::AccessPage() const
{
    tessel::IAbstractWidget* entry =
        Registry()->GetAbstractWidget(QString::fromLatin1(kAccessFrame), QString::fromLatin1(kAccessPlugin));
    return entry != nullptr ? entry->GetOperatorView() : nullptr;
}

std::vector<std::string> CGuideWorld::Calls(const std::string& prefix)
{
    std::vector<std::string> calls;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test: "Ab" accepts "AbCd" but not "CdAb", and an empty prefix accepts every
        // entry.
        if (entry.name.rfind(prefix, 0) == 0)
        {
            calls.push_back(entry.name + "(" + entry.args + ")");
        }
    }
    return calls;
}

void CGuideWorld::SetLanguage(int language)
{
    // Set before the save, so TearDown restores language 0 even if the assertion below fails.
    m_bLanguage = true;
    ASSERT_TRUE(OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->SaveConfigXml(
        Vistrel::CClientConfigManager::ClientLanguage, QString::number(language), true));
}

bool CGuideWorld::TabHeaderHidden() const
{
    // isHidden reports the tab bar's own hidden state, so an ancestor not being on screen does not
    // count. The page must exist.
    return ResourcePage()->findChild<QTabWidget*>("m_pTabWidget")->tabBar()->isHidden();
}

bool CGuideWorld::AddNodeShown() const
{
    const auto* tree = ResourcePage()->findChild<CDeviceResourceModel*>();
    // Looks at top-level rows only; without a model the loop never runs and the answer is false.
    for (int row = 0; tree != nullptr && row < tree->rowCount(); ++row)
    {
        if (tree->index(row, 0).data().toString() == QLatin1String("Add Device Type"))
        {
            return true;
        }
    }
    return false;
}

std::vector<std::string> CGuideWorld::ToolTips()
{
    std::vector<std::string> tips;
    for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip))
    {
        tips.push_back(shown.text.toStdString());
    }
    return tips;
}
} // namespace tessel::test
