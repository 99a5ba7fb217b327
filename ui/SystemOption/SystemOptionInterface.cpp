/*
 * Registers the system options as a dialog module through a table of names and texts, runs that
 * dialog on request, and restarts the time synchronisation after a change of operator. The
 * synchronisation starts only if the settings ask for it and the operator holds the right.
 */
#include "ui/SystemOption/SystemOptionInterface.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/MainWindow/Title/SyncTimeMgr.h"
#include "ui/SystemOption/SystemOptionResources.h"
#include "ui/SystemOption/SystemOptionWidget.h"
#include <PluginAPI/System/Permission.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

namespace Tessel
{
namespace
{
// QT_TRANSLATE_NOOP only marks a text for translation, so the table holds the source texts. The
// last entry is a function, not a call: nothing is registered while this constant is built.
const SModuleEntryTexts kSystemOptionInterfaceTexts = {
    "CSystemOptionInterface",
    "SystemOption",
    QT_TRANSLATE_NOOP("CSystemOptionInterface", "System Option"),
    QT_TRANSLATE_NOOP("CSystemOptionInterface", "Configure the general parameters."),
    "SystemOption.png",
    InitSystemOptionResources};
} // namespace

CSystemOptionInterface::CSystemOptionInterface() : CDialogModuleEntry(kSystemOptionInterfaceTexts) {}

CSystemOptionInterface::~CSystemOptionInterface() = default;

void CSystemOptionInterface::UpdateAfterSwitchUser()
{
    const tessel::CSystemConfig* config = Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetSystemConfig();
    if (config == nullptr || !config->IsAutoSyncTime())
    {
        return;
    }
    // The General page starts the synchronisation only for an operator with the right; a switch keeps to that.
    CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    if (controller == nullptr || !controller->CheckOtherOperRight(tessel::Permission::PERMISSION_BATCH_TIME_SYNC,
                                                                  nullptr, Vistrel::NO_PRIVILEGE_SILENT))
    {
        return;
    }
    OxelGUIToolkit::CUiSingleton<CSyncTimeMgr>::Instance()->StartSyncTime();
}

void CSystemOptionInterface::ShowDialog(QWidget* parent)
{
    // The dialog lives on the stack and exec blocks until it is closed, so its destructor has
    // dropped unsaved sound changes by the time this returns.
    CSystemOptionWidget dialog(parent, SystemOptionType::General);
    dialog.exec();
}
} // namespace Tessel
