#include "logical/System/SystemManager.h"

#include "logical/System/AlarmWindowConfig.h"
#include "logical/System/EmailConfig.h"
#include "logical/System/SystemConfig.h"

namespace tessel
{
CSystemManager::CSystemManager()
    : m_pSystemConfig(std::make_unique<CSystemConfig>()), m_pEmailConfig(std::make_unique<CEmailConfig>()),
      // Reads its row here: it has no InitConfig.
      m_pAlarmWindowConfig(std::make_unique<CAlarmWindowConfig>())
{
}

CSystemManager::~CSystemManager()
{
    // Hook (users and permissions work): the deletion order is users, system settings, e-mail, joystick,
    // keyboard, USB keyboard, templates, toolbar, alarm window.
    m_pSystemConfig.reset();
    m_pEmailConfig.reset();
    m_pAlarmWindowConfig.reset();
}

void CSystemManager::InitManager()
{
    // Hook (users and permissions work): the local users' InitConfig goes here, first.
    m_pSystemConfig->InitConfig();
    m_pEmailConfig->InitConfig();
    // Hook (users and permissions work): then InitConfig of joystick, USB keyboard, keyboard, templates and
    // toolbar, in this order.
}

void CSystemManager::UninitManager()
{
    // Hook (users and permissions work): UninitConfig of templates, keyboard, joystick and USB keyboard
    // goes here, first, in this order.
    m_pEmailConfig->UninitConfig();
    m_pSystemConfig->UninitConfig();
    // Hook (users and permissions work): then UninitConfig of users and toolbar, in this order.
}

CSystemConfig* CSystemManager::GetSystemConfig() const
{
    return m_pSystemConfig.get();
}

CEmailConfig* CSystemManager::GetEmailConfig() const
{
    return m_pEmailConfig.get();
}

CAlarmWindowConfig* CSystemManager::GetAlarmWindowConfig() const
{
    return m_pAlarmWindowConfig.get();
}
} // namespace tessel
