#include "ui/MainWindow/Title/AlarmIOControlDialog.h"

CAlarmIOControlDialog::CAlarmIOControlDialog(QWidget* parent) : Tessel::CEmptyDialog(parent, tr("I/O Control")) {}

CAlarmIOControlDialog::~CAlarmIOControlDialog() = default;

void CAlarmIOControlDialog::Show()
{
    show();
    raise();
}
