// The help-call window's tool bar: voice talk behind answer and reject, the volumes and the terminal outputs.

#include "ui/AlarmEvent/AlarmForHelpDlg.h"

#include "playwindow/ui/StreamPlayWindow.h"
#include "ui/AlarmEvent/ClientLock.h"
#include "ui/AlarmEvent/SplitWidget.h"

#include "ui_AlarmForHelpDlg.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PushButton.h>
#include <OxelGUIToolkit/StandardItem.h>
#include <OxelGUIToolkit/VolumeButton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/ShowNoPrivilegeWay.h>

namespace Tessel
{
namespace
{
// The role lies above Qt::UserRole (256), so writing the call state leaves the row's text and icon
// roles alone.
constexpr int kRoleCallState = 263;
constexpr int kCallStateAnswered = 3;
constexpr int kCallStateFinished = 5;
constexpr int kVoiceChannel = 1;
// The largest unsigned short marks a failed read, so a caller must compare against it before it
// uses the result as a volume.
constexpr unsigned short kVolumeUnread = 65535;
// The door right guards the terminal's electric lock as it guards doors.
constexpr int kDoorRight = 412;
constexpr int kDoorOperateSubRight = 8;

const char* const kIconAnswer = ":/Tessel/Images/AlarmForHelp/btn-answer.png";
const char* const kIconReject = ":/Tessel/Images/AlarmForHelp/btn-reject.png";
const char* const kIconRefuse = ":/Tessel/Images/AlarmForHelp/btn-refuse.png";
const char* const kIconWait = ":/Tessel/Images/AlarmForHelp/btn-answerwait.png";
const char* const kIconLockOpen = ":/Tessel/Images/AlarmForHelp/btn-alarmbox-on.png";
const char* const kIconLockClose = ":/Tessel/Images/AlarmForHelp/btn-alarmbox-close.png";
const char* const kIconSirenOpen = ":/Tessel/Images/AlarmForHelp/sirenopen.png";
const char* const kIconSirenClose = ":/Tessel/Images/AlarmForHelp/sirenclose.png";
const char* const kIconLampOpen = ":/Tessel/Images/AlarmForHelp/btn-alarmlight-on.png";
const char* const kIconLampClose = ":/Tessel/Images/AlarmForHelp/btn-alarmlight-close.png";
const char* const kIconCallTalking = ":/Tessel/Images/AlarmForHelp/icon-alarmwait2.png";
const char* const kIconCallFinished = ":/Tessel/Images/AlarmForHelp/icon-alarmfinish.png";
const char* const kStyleStateTalking = "border-image: url(:/Tessel/Images/AlarmForHelp/icon-alarmwait2.png)";

// Current() may give null; DeviceOf and the lock button both check for that before use.
CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

// The device is looked up by GUID at every use and no pointer is kept, so a terminal removed in
// the meantime shows up as null.
tessel::IAbstractDevice* DeviceOf(const std::string& guid)
{
    CPublicClientController* facade = Facade();
    return facade != nullptr ? facade->GetIDeviceByGUID(guid) : nullptr;
}
} // namespace

// One button serves both actions and m_bTalking alone picks between them, so the flag must change
// together with the button's look.
void AlarmForHelpDlg::OnAnswerOrReject()
{
    if (ClientLocked())
    {
        return;
    }
    if (m_bTalking)
    {
        OnReject();
    }
    else
    {
        OnAnswer();
    }
}

// A broadcast on the terminal's voice channel has to end before the talk can start. The row in the
// call list turns to answered only after the talk runs, so a failed start leaves it as it was.
bool AlarmForHelpDlg::OnAnswer()
{
    tessel::IAbstractDevice* terminal = DeviceOf(m_strDeviceGUID);
    AlarmForHelpMgr* manager = AlarmForHelpMgr::Instance();
    // A terminal that can't be found counts as not broadcasting, and the answer goes straight on
    // to the talk.
    if (manager->DeviceIsBroadcast(terminal, kVoiceChannel))
    {
        if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
                tr("Information"), tr("The device is broadcast, is need to close the broadcast?"), this) != 1)
        {
            return false;
        }
        // The question waits for the operator and the terminal may go away meanwhile, so the
        // pointer from before it is not used again.
        terminal = DeviceOf(m_strDeviceGUID);
        // The manager's stop returns true in every case, so this notice in effect means that the
        // terminal is gone.
        if (terminal == nullptr || !manager->StopDeviceBroadcast(terminal, kVoiceChannel))
        {
            ShowNotice(tr("Stop broadcast failed."), false);
            return false;
        }
    }
    // Sent before the talk starts, so the ring sound stops even if the start then fails; declining
    // the broadcast question returns earlier and keeps it ringing.
    emit SignalAnwserHelpAlarm();
    if (!StartVoiceTalk())
    {
        return false;
    }
    // The row pointer is null once DropCallItem has let go of it.
    if (m_pItem != nullptr)
    {
        m_pItem->setData(kCallStateAnswered, kRoleCallState);
        m_pItem->setIcon(SharedIcon(kIconCallTalking));
    }
    return true;
}

bool AlarmForHelpDlg::StartVoiceTalk()
{
    if (m_pPlayWindow == nullptr)
    {
        return false;
    }
    // A talk already running in the play window is not taken over: the flag stays false and the
    // button goes on meaning answer.
    if (m_pPlayWindow->IsVoiceTalk())
    {
        m_bTalking = false;
        ShowNotice(tr("Start voice talk failed! The voice is talk."), false);
        return false;
    }
    if (!m_pPlayWindow->StartVoiceTalkCtrl())
    {
        m_bTalking = false;
        return false;
    }
    // Flag, state and button look change as one step, only after success. Refuse and hold are
    // disabled because they make no sense for a call being talked on.
    m_bTalking = true;
    m_iState = STATE_TALKING;
    SetButtonLook(m_pUi->m_pAnswerBtn, kIconReject, tr("Reject"));
    m_pUi->m_pLabelState->setStyleSheet(kStyleStateTalking);
    m_pUi->m_pBtnRefuse->setEnabled(false);
    m_pUi->m_pWaitBtn->setEnabled(false);
    return true;
}

// Ends the talk, marks the row finished and then closes the cell's preview. If the talk can't be
// stopped, row and preview stay as they are.
bool AlarmForHelpDlg::OnReject()
{
    emit SignalAnwserHelpAlarm();
    if (!StopVoiceTalk())
    {
        return false;
    }
    // The row is updated before the cell's StopPreview, since m_pItem can't be read once the
    // window may be destroyed.
    if (m_pItem != nullptr)
    {
        m_pItem->setData(kCallStateFinished, kRoleCallState);
        m_pItem->setIcon(SharedIcon(kIconCallFinished));
    }
    if (m_pSplitWidget != nullptr)
    {
        // May destroy this window: nothing follows.
        m_pSplitWidget->StopPreview();
    }
    return true;
}

bool AlarmForHelpDlg::StopVoiceTalk()
{
    if (m_pPlayWindow == nullptr)
    {
        return false;
    }
    if (!m_pPlayWindow->StopVoiceTalkCtrl())
    {
        // The talk still counts as running, so the next click tries to stop it again instead of
        // answering.
        m_bTalking = true;
        ShowNotice(tr("Stop voice talk failed!"), false);
        return false;
    }
    m_bTalking = false;
    // This state is neither ringing nor on hold, so closing the window later doesn't refuse the
    // call on the terminal.
    m_iState = STATE_TALK_ENDED;
    SetButtonLook(m_pUi->m_pAnswerBtn, kIconAnswer, tr("Answer"));
    m_pUi->m_pBtnRefuse->setEnabled(true);
    m_pUi->m_pBtnRefuse->setIcon(SharedIcon(kIconRefuse));
    m_pUi->m_pWaitBtn->setEnabled(true);
    m_pUi->m_pWaitBtn->setIcon(SharedIcon(kIconWait));
    return true;
}

bool AlarmForHelpDlg::DeviceIsBroadcast() const
{
    return AlarmForHelpMgr::Instance()->DeviceIsBroadcast(DeviceOf(m_strDeviceGUID), kVoiceChannel);
}

bool AlarmForHelpDlg::StopDeviceBroadcast() const
{
    tessel::IAbstractDevice* terminal = DeviceOf(m_strDeviceGUID);
    // The null check belongs here: the manager would stop the client's whole broadcast even for a
    // null device.
    return terminal != nullptr && AlarmForHelpMgr::Instance()->StopDeviceBroadcast(terminal, kVoiceChannel);
}

// A failed read leaves the device's code as the thread's last error, and the notice appends its
// text; another device call in between could replace it.
unsigned short AlarmForHelpDlg::GetVolumnIn()
{
    unsigned short volume = 0;
    if (!AlarmForHelpMgr::Instance()->GetVolumnIn(m_iUserID, volume))
    {
        ShowNotice(tr("Get volumn in failed!"), true);
        return kVolumeUnread;
    }
    return volume;
}

unsigned short AlarmForHelpDlg::GetVolumnOut()
{
    unsigned short volume = 0;
    if (!AlarmForHelpMgr::Instance()->GetVolumnOut(m_iUserID, volume))
    {
        ShowNotice(tr("Get volumn out failed!"), true);
        return kVolumeUnread;
    }
    return volume;
}

bool AlarmForHelpDlg::SetVolumnIn(unsigned short volume)
{
    // Costs two device calls, a read and a write, and the GUI thread waits for both.
    if (!AlarmForHelpMgr::Instance()->SetVolumnIn(m_iUserID, volume))
    {
        ShowNotice(tr("Set volumn in failed!"), true);
        return false;
    }
    return true;
}

bool AlarmForHelpDlg::SetVolumnOut(unsigned short volume)
{
    if (!AlarmForHelpMgr::Instance()->SetVolumnOut(m_iUserID, volume))
    {
        ShowNotice(tr("Set volumn out failed!"), true);
        return false;
    }
    return true;
}

void AlarmForHelpDlg::OnVolumnInSliderValueChanged(int value)
{
    if (ClientLocked())
    {
        return;
    }
    // The cast keeps the low 16 bits: 100 stays 100 but 65536 would become 0, so the slider's
    // range has to stay within 0 to 65535.
    SetVolumnIn(static_cast<unsigned short>(value));
}

void AlarmForHelpDlg::OnVolumnOutSliderValueChanged(int value)
{
    if (ClientLocked())
    {
        return;
    }
    SetVolumnOut(static_cast<unsigned short>(value));
}

void AlarmForHelpDlg::OnElecLockerBtnClicked()
{
    if (ClientLocked())
    {
        return;
    }
    // Opening the lock opens a door: the operator needs the door right, as for any door.
    CPublicClientController* facade = Facade();
    // A missing controller counts as a missing right, so the lock stays untouched.
    if (facade == nullptr ||
        !facade->CheckAcsOperRight(kDoorRight, kDoorOperateSubRight, this, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    // The command is the opposite of the remembered state. With m_bLockOpen false, open is true
    // and the terminal gets 1; after success the flag is true and the button offers "Close Elec".
    const bool open = !m_bLockOpen;
    if (!AlarmForHelpMgr::Instance()->AssistantControl(m_iUserID, AlarmForHelpMgr::ASSISTANT_ELEC_LOCKER, open))
    {
        ShowNotice(open ? tr("Open elec locker failed!") : tr("Close elec locker failed!"), true);
        return;
    }
    // Remembered only after the terminal accepted the command, so a refusal leaves flag and button
    // unchanged and the next click repeats the same command.
    m_bLockOpen = open;
    SetButtonLook(m_pUi->m_pElecLockerBtn, open ? kIconLockClose : kIconLockOpen,
                  open ? tr("Close Elec") : tr("Open Elec"));
}

void AlarmForHelpDlg::OnSirenBtnClicked()
{
    if (ClientLocked())
    {
        return;
    }
    // Starts from the last state known here, which a status report may have changed since the last
    // click.
    const bool on = !m_bSirenOn;
    if (!AlarmForHelpMgr::Instance()->AssistantControl(m_iUserID, AlarmForHelpMgr::ASSISTANT_SIREN, on))
    {
        ShowNotice(on ? tr("Open siren failed!") : tr("Close siren failed!"), true);
        return;
    }
    m_bSirenOn = on;
    SetButtonLook(m_pUi->m_pSirenBtn, on ? kIconSirenClose : kIconSirenOpen, on ? tr("Close Siren") : tr("Open Siren"));
}

void AlarmForHelpDlg::OnLampBtnClicked()
{
    if (ClientLocked())
    {
        return;
    }
    const bool on = !m_bLampOn;
    if (!AlarmForHelpMgr::Instance()->AssistantControl(m_iUserID, AlarmForHelpMgr::ASSISTANT_ALARM_LAMP, on))
    {
        ShowNotice(on ? tr("Open alarm lamp failed!") : tr("Close alarm lamp failed!"), true);
        return;
    }
    m_bLampOn = on;
    SetButtonLook(m_pUi->m_pAlarmLampBtn, on ? kIconLampClose : kIconLampOpen, on ? tr("Close Lamp") : tr("Open Lamp"));
}

// Takes over a reported state without sending a command, so a report can't echo back to the
// terminal. If another client switched the siren on, the next click here switches it off.
void AlarmForHelpDlg::SetOtherStatus(AlarmForHelpMgr::EnumOtherStatus output, bool on)
{
    // A window not created by a split cell is an empty widget without tool bar buttons.
    if (m_pUi == nullptr)
    {
        return;
    }
    switch (output)
    {
    case AlarmForHelpMgr::OTHER_STATUS_ALARM_LAMP:
        m_bLampOn = on;
        SetButtonLook(m_pUi->m_pAlarmLampBtn, on ? kIconLampClose : kIconLampOpen,
                      on ? tr("Close Alarm Lamp") : tr("Open Alarm Lamp"));
        break;
    case AlarmForHelpMgr::OTHER_STATUS_ELEC_LOCKER:
        m_bLockOpen = on;
        SetButtonLook(m_pUi->m_pElecLockerBtn, on ? kIconLockClose : kIconLockOpen,
                      on ? tr("Close Elec") : tr("Open Elec"));
        break;
    case AlarmForHelpMgr::OTHER_STATUS_SIREN:
        m_bSirenOn = on;
        SetButtonLook(m_pUi->m_pSirenBtn, on ? kIconSirenClose : kIconSirenOpen,
                      on ? tr("Close Siren") : tr("Open Siren"));
        break;
    default:
        break;
    }
}
} // namespace Tessel
