#include "ui/AlarmEvent/AlarmForHelpDlg.h"

#include "ui_AlarmForHelpDlg.h"

#include <QtCore/QEvent>

namespace Tessel
{
AlarmForHelpDlg::AlarmForHelpDlg(OxelGUIToolkit::CStandardItem* item, CAlarmModel* model, QWidget* parent)
    : QWidget(parent), m_pAlarmModel(model), m_pItem(item)
{
}

AlarmForHelpDlg::~AlarmForHelpDlg() = default;

void AlarmForHelpDlg::ReInit(OxelGUIToolkit::CStandardItem*) {}
void AlarmForHelpDlg::SetTimeout() {}
void AlarmForHelpDlg::UpdateState() {}
void AlarmForHelpDlg::SetStream(unsigned int) {}
void AlarmForHelpDlg::StopPreview() {}
bool AlarmForHelpDlg::IsManualRecord() const
{
    return false;
}
void AlarmForHelpDlg::SetAlarmId(unsigned int) {}
QString AlarmForHelpDlg::GetAlarmSource() const
{
    return QString();
}
int AlarmForHelpDlg::GetDeviceState()
{
    return 1;
}
bool AlarmForHelpDlg::StartVoiceTalk()
{
    return false;
}
bool AlarmForHelpDlg::StopVoiceTalk()
{
    return false;
}
bool AlarmForHelpDlg::OnAnswer()
{
    return false;
}
bool AlarmForHelpDlg::OnReject()
{
    return false;
}
bool AlarmForHelpDlg::DeviceIsBroadcast() const
{
    return false;
}
bool AlarmForHelpDlg::StopDeviceBroadcast() const
{
    return false;
}
unsigned short AlarmForHelpDlg::GetVolumnIn()
{
    return 65535;
}
unsigned short AlarmForHelpDlg::GetVolumnOut()
{
    return 65535;
}
bool AlarmForHelpDlg::SetVolumnIn(unsigned short)
{
    return false;
}
bool AlarmForHelpDlg::SetVolumnOut(unsigned short)
{
    return false;
}
void AlarmForHelpDlg::SetOtherStatus(AlarmForHelpMgr::EnumOtherStatus, bool) {}
void AlarmForHelpDlg::OnUpdateState() {}
void AlarmForHelpDlg::OnCloseBtnClicked() {}
void AlarmForHelpDlg::OnAnswerOrReject() {}
void AlarmForHelpDlg::OnRefuse() {}
void AlarmForHelpDlg::OnWaitBtnClicked() {}
void AlarmForHelpDlg::OnElecLockerBtnClicked() {}
void AlarmForHelpDlg::OnSirenBtnClicked() {}
void AlarmForHelpDlg::OnLampBtnClicked() {}
void AlarmForHelpDlg::OnVolumnInSliderValueChanged(int) {}
void AlarmForHelpDlg::OnVolumnOutSliderValueChanged(int) {}
void AlarmForHelpDlg::OnGroupRowsAboutToBeRemoved(const QModelIndex&, int, int) {}
void AlarmForHelpDlg::OnDestroy() {}
bool AlarmForHelpDlg::event(QEvent* pEvent)
{
    return QWidget::event(pEvent);
}
void AlarmForHelpDlg::paintEvent(QPaintEvent*) {}
void AlarmForHelpDlg::FindAlarmAndShow(bool) {}
void AlarmForHelpDlg::ShowNotice(const QString&, bool) {}
void AlarmForHelpDlg::TakeLoginID() {}
void AlarmForHelpDlg::ApplyAbilities() {}
void AlarmForHelpDlg::SetButtonLook(OxelGUIToolkit::CPushButton*, const char*, const QString&) {}
} // namespace Tessel
