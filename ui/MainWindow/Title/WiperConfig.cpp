#include "ui/MainWindow/Title/WiperConfig.h"

CWiperConfig::CWiperConfig(QWidget* parent) : Tessel::CEmptyDialog(parent, tr("Batch Wiper Control")) {}

CWiperConfig::~CWiperConfig() = default;
