#include "ui/SystemOption/SysOptAlarmSound.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/SystemOption/AlarmSoundWidget.h"
#include "ui_SystemOptionWidget.h"

#include <Tamber/Singleton.h>

namespace Tessel
{
CSysOptAlarmSound::CSysOptAlarmSound(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID)
    : CBaseSysOpt(ui, dialog, loginID)
{
    UpdateUi();
    DisableWithoutRight(m_ui.pageAlarm);
}

void CSysOptAlarmSound::UpdateUi() {}

bool CSysOptAlarmSound::Load()
{
    if (tessel::CSystemConfig* config = Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetSystemConfig())
    {
        config->RestoreSoundParam();
    }
    m_ui.m_pSoundTableView->InitTable();
    m_bLoaded = true;
    return true;
}

bool CSysOptAlarmSound::IsChanged() const
{
    return m_ui.m_pSoundTableView->isDataChanged();
}

bool CSysOptAlarmSound::Save(SavedResult& result)
{
    const bool written = m_ui.m_pSoundTableView->SaveData();
    if (!written)
    {
        result.nResult = -1;
        return false;
    }
    tessel::CSystemConfig* config = Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetSystemConfig();
    result.nResult = config != nullptr && config->Save() ? 1 : -1;
    return true;
}

bool CSysOptAlarmSound::CheckInputValid() const
{
    return m_ui.m_pSoundTableView->CheckParamValid();
}
} // namespace Tessel
