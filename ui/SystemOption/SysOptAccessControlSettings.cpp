#include "ui/SystemOption/SysOptAccessControlSettings.h"

#include "logical/System/SystemConfig.h"
#include "ui_SystemOptionWidget.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>

namespace Tessel
{
namespace
{
const QString kTimeFormat = QStringLiteral("HH:mm:ss");
}

CSysOptAccessControlSettings::CSysOptAccessControlSettings(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID)
    : CBaseSysOpt(ui, dialog, loginID)
{
    UpdateUi();
    DisableWithoutRight(m_ui.pageAccessControl);
    m_ui.m_pEditSyncEventTime->setDisplayFormat(kTimeFormat);
    connect(m_ui.m_pChkAutoSyncEvent, &QCheckBox::stateChanged, this, &CSysOptAccessControlSettings::OnAutoSyncEvent);
    if (CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        connect(this, &CSysOptAccessControlSettings::SignalEnableSyncEvent, facade,
                &CPublicClientController::SignalEnableSyncEvent);
        connect(this, &CSysOptAccessControlSettings::SignalDisableSyncEvent, facade,
                &CPublicClientController::SignalDisableSyncEvent);
    }
}

void CSysOptAccessControlSettings::UpdateUi() {}

bool CSysOptAccessControlSettings::CheckInputValid() const
{
    return true;
}

void CSysOptAccessControlSettings::OnAutoSyncEvent(int state)
{
    m_ui.m_pEditSyncEventTime->setEnabled(state != 0);
}

bool CSysOptAccessControlSettings::Load()
{
    const tessel::CSystemConfig* config = SystemConfig();
    const bool enabled = config->IsAutoSyncEvent();
    m_ui.m_pChkAutoSyncEvent->setChecked(enabled);
    m_ui.m_pEditSyncEventTime->setEnabled(enabled);
    m_ui.m_pEditSyncEventTime->setTime(
        QTime::fromString(QString::fromStdString(config->GetSyncEventTime()), kTimeFormat));
    m_bLoaded = true;
    return true;
}

bool CSysOptAccessControlSettings::IsChanged() const
{
    const tessel::CSystemConfig* config = SystemConfig();
    const bool checked = m_ui.m_pChkAutoSyncEvent->isChecked();
    if (checked != config->IsAutoSyncEvent())
    {
        return true;
    }
    return checked &&
           m_ui.m_pEditSyncEventTime->time().toString(kTimeFormat).toUtf8().toStdString() != config->GetSyncEventTime();
}

bool CSysOptAccessControlSettings::Save(SavedResult& result)
{
    tessel::CSystemConfig* config = SystemConfig();
    const bool checked = m_ui.m_pChkAutoSyncEvent->isChecked();
    if (checked != config->IsAutoSyncEvent())
    {
        config->SetAutoSyncEvent(checked);
    }
    bool stored = true;
    if (checked)
    {
        config->SetSyncEventTime(m_ui.m_pEditSyncEventTime->time().toString(kTimeFormat).toUtf8().toStdString());
        stored = config->Save();
        emit SignalEnableSyncEvent();
    }
    else
    {
        stored = config->Save();
        emit SignalDisableSyncEvent();
    }
    // The client holds the new state either way, so the listeners follow it; a table that could not be written
    // is a failed save, as on the other pages.
    result.nResult = stored ? 1 : -1;
    return true;
}
} // namespace Tessel
