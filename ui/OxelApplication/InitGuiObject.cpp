#include "ui/OxelApplication/InitGuiObject.h"

#include "ui/ControlPanel/ControlPanelManager.h"
#include "ui/MainWindow/Title/SyncTimeMgr.h"
#include "ui/MainWindow/ViewElementManager.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/OxelApplication/Layout/IClientControlPanelAPI.h"
#include "ui/OxelApplication/Layout/LayoutManager.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>

namespace Tessel
{
namespace
{
CLayoutManager* Layout()
{
    return OxelGUIToolkit::CUiSingleton<CLayoutManager>::Instance();
}

CViewStoregeManager* ViewStorage()
{
    return OxelGUIToolkit::CUiSingleton<CViewStoregeManager>::Instance();
}

CViewElementManager* ViewElements()
{
    return OxelGUIToolkit::CUiSingleton<CViewElementManager>::Instance();
}
} // namespace

CInitGuiObject::CInitGuiObject(QObject* parent) : QObject(parent) {}

CInitGuiObject::~CInitGuiObject()
{
    UnititGui();
}

bool CInitGuiObject::InitGui()
{
    if (m_bGuiStarted)
    {
        return true;
    }
    m_bGuiStarted = true;

    CControlPanelManager* panelManager = OxelGUIToolkit::CObjectSingleton<CControlPanelManager>::Instance(nullptr);
    Layout()->Init();
    ViewStorage()->Init();
    ViewElements()->Init();
    ViewStorage()->InitGui();
    if (IClientControlPanelAPI* panel = Layout()->GetClientControlPanelAPI())
    {
        panel->SetControlPanelManager(panelManager);
    }
    return true;
}

bool CInitGuiObject::UnititGui()
{
    if (!m_bGuiStarted)
    {
        return true;
    }
    // The daily synchronisation reads the settings and calls the devices: it ends before they do.
    OxelGUIToolkit::CUiSingleton<CSyncTimeMgr>::Instance()->StopSyncTime();
    ViewElements()->UnInit();
    ViewStorage()->UnInit();
    Layout()->UnInit();
    if (CControlPanelManager* panelManager = OxelGUIToolkit::CObjectSingleton<CControlPanelManager>::Current())
    {
        // The panel outlives the manager: it must not keep pointing at it.
        if (IClientControlPanelAPI* panel = Layout()->GetClientControlPanelAPI())
        {
            panel->SetControlPanelManager(nullptr);
        }
        delete panelManager;
    }
    m_bGuiStarted = false;
    return true;
}
} // namespace Tessel
