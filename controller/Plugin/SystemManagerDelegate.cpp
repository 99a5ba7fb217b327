#include "controller/Plugin/SystemManagerDelegate.h"

#include "logical/System/EmailConfig.h"
#include "logical/System/JoystickConfig.h"
#include "logical/System/KeyboardConfig.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/ToolbarConfig.h"
#include "logical/System/USBKeyboardConfig.h"
#include "logical/System/UserConfig.h"

#include <Tamber/Singleton.h>

namespace tessel
{
namespace
{
CSystemManager* Manager()
{
    return Tamber::CSingleton<CSystemManager>::Instance();
}
} // namespace

ISystemConfig* CSystemManagerDelegate::GetSystemConfig() const
{
    return Manager()->GetSystemConfig();
}

IEmailConfig* CSystemManagerDelegate::GetEmailConfig() const
{
    return Manager()->GetEmailConfig();
}

IJoystickConfig* CSystemManagerDelegate::GetJoystickConfig() const
{
    return Manager()->GetJoystickConfig();
}

IKeyboardConfig* CSystemManagerDelegate::GetKeyboardConfig() const
{
    return Manager()->GetKeyboardConfig();
}

IUSBKeyboardConfig* CSystemManagerDelegate::GetUSBKeyboardConfig() const
{
    return Manager()->GetUSBKeyboardConfig();
}

IUserConfig* CSystemManagerDelegate::GetUserConfig() const
{
    return Manager()->GetUserConfig();
}

IUserConfigKelva* CSystemManagerDelegate::GetUserConfigKelva() const
{
    return nullptr;
}

IToolbarConfig* CSystemManagerDelegate::GetToolbarConfig() const
{
    return Manager()->GetToolbarConfig();
}
} // namespace tessel
