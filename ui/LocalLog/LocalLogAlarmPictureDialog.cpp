#include "ui/LocalLog/LocalLogAlarmPictureDialog.h"

#include "ui/AlarmEvent/AlarmPictureWnd.h"

namespace Tessel
{
CLocalLogAlarmPictureDialog::CLocalLogAlarmPictureDialog(QWidget* parent)
    : CBaseDialog(parent), m_pAlarmPictureWnd(new CAlarmPictureWnd(GetSetUpUiWidget()))
{
    SetContentWnd(m_pAlarmPictureWnd);
    SetCloseBtnVisible(true);
    SetTitle(tr("Alarm Picture"));
    setFixedSize(800, 600);
}

CLocalLogAlarmPictureDialog::~CLocalLogAlarmPictureDialog() = default;

void CLocalLogAlarmPictureDialog::SetAlarmParameter(int userID, const std::string& url, unsigned int cloudChannelID)
{
    m_pAlarmPictureWnd->SetAlarmParameter(userID, url, cloudChannelID);
}
} // namespace Tessel
