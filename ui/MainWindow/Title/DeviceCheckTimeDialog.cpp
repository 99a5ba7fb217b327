#include "ui/MainWindow/Title/DeviceCheckTimeDialog.h"

CDeviceCheckTimeDialog::CDeviceCheckTimeDialog(QWidget* parent) : Tessel::CEmptyDialog(parent, tr("Batch SyncTime")) {}

CDeviceCheckTimeDialog::~CDeviceCheckTimeDialog() = default;
