#include "ui/RecordSchedule/RecordScheduleDialog.h"

#include "ui/RecordSchedule/RecordSchedule.h"

#include <QtWidgets/QPushButton>

namespace Tessel
{
CRecordScheduleDialog::CRecordScheduleDialog(QWidget* parent) : CBaseDialogWithBottom(parent)
{
    m_pRecordSchedule = new CRecordSchedule(GetSetUpUiWidget());
    SetContentWnd(m_pRecordSchedule);
    SetCloseBtnVisible(true);
    SetConfirmBtnVisible(false);
    SetTitle(tr("Record Schedule"));
    SetCancelBtnText(tr("Close"));
    setFixedSize(800, 600);
    // Both ways out ask the save question first.
    QObject::disconnect(GetCloseBtn(), SIGNAL(clicked()), this, nullptr);
    connect(GetCloseBtn(), SIGNAL(clicked()), this, SLOT(OnClose()));
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnClose()));
}

CRecordScheduleDialog::~CRecordScheduleDialog() = default;

void CRecordScheduleDialog::OnClose()
{
    m_pRecordSchedule->IsWorking();
    close();
}
} // namespace Tessel
