#include "logical/System/SystemManager.h"

#include "logical/System/AlarmWindowConfig.h"
#include "logical/System/EmailConfig.h"
#include "logical/System/JoystickConfig.h"
#include "logical/System/KeyboardConfig.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/TemplateConfig.h"
#include "logical/System/ToolbarConfig.h"
#include "logical/System/USBKeyboardConfig.h"
#include "logical/System/UserConfig.h"

namespace tessel
{
CSystemManager::CSystemManager()
    : m_pSystemConfig(std::make_unique<CSystemConfig>()), m_pEmailConfig(std::make_unique<CEmailConfig>()),
      m_pToolbarConfig(std::make_unique<CToolbarConfig>()), m_pJoystickConfig(std::make_unique<CJoystickConfig>()),
      m_pKeyboardConfig(std::make_unique<CKeyboardConfig>()),
      m_pUSBKeyboardConfig(std::make_unique<CUSBKeyboardConfig>()),
      m_pTemplateConfig(std::make_unique<CTemplateConfig>()),
      // Reads its row here: it has no InitConfig.
      m_pAlarmWindowConfig(std::make_unique<CAlarmWindowConfig>()), m_pUserConfig(std::make_unique<CUserConfig>())
{
}

CSystemManager::~CSystemManager()
{
    m_pUserConfig.reset();
    m_pSystemConfig.reset();
    m_pEmailConfig.reset();
    m_pJoystickConfig.reset();
    m_pKeyboardConfig.reset();
    m_pUSBKeyboardConfig.reset();
    m_pTemplateConfig.reset();
    m_pToolbarConfig.reset();
    m_pAlarmWindowConfig.reset();
}

void CSystemManager::InitManager()
{
    m_pUserConfig->InitConfig();
    m_pSystemConfig->InitConfig();
    m_pEmailConfig->InitConfig();
    m_pJoystickConfig->InitConfig();
    m_pUSBKeyboardConfig->InitConfig();
    m_pKeyboardConfig->InitConfig();
    m_pTemplateConfig->InitConfig();
    m_pToolbarConfig->InitConfig();
}

void CSystemManager::UninitManager()
{
    m_pTemplateConfig->UninitConfig();
    m_pKeyboardConfig->UninitConfig();
    m_pJoystickConfig->UninitConfig();
    m_pUSBKeyboardConfig->UninitConfig();
    m_pEmailConfig->UninitConfig();
    m_pSystemConfig->UninitConfig();
    m_pUserConfig->UninitConfig();
    m_pToolbarConfig->UninitConfig();
}

CSystemConfig* CSystemManager::GetSystemConfig() const
{
    return m_pSystemConfig.get();
}

CEmailConfig* CSystemManager::GetEmailConfig() const
{
    return m_pEmailConfig.get();
}

CJoystickConfig* CSystemManager::GetJoystickConfig() const
{
    return m_pJoystickConfig.get();
}

CKeyboardConfig* CSystemManager::GetKeyboardConfig() const
{
    return m_pKeyboardConfig.get();
}

CUSBKeyboardConfig* CSystemManager::GetUSBKeyboardConfig() const
{
    return m_pUSBKeyboardConfig.get();
}

CTemplateConfig* CSystemManager::GetTemplateConfig() const
{
    return m_pTemplateConfig.get();
}

CUserConfig* CSystemManager::GetUserConfig() const
{
    return m_pUserConfig.get();
}

CToolbarConfig* CSystemManager::GetToolbarConfig() const
{
    return m_pToolbarConfig.get();
}

CAlarmWindowConfig* CSystemManager::GetAlarmWindowConfig() const
{
    return m_pAlarmWindowConfig.get();
}
} // namespace tessel
