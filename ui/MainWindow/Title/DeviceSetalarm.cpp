#include "ui/MainWindow/Title/DeviceSetalarm.h"

CDeviceSetalarm::CDeviceSetalarm(QWidget* parent) : Tessel::CEmptyDialog(parent, tr("Device Setalarm")) {}

CDeviceSetalarm::~CDeviceSetalarm() = default;
