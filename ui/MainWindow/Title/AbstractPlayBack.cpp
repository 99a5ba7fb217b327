#include "ui/MainWindow/Title/AbstractPlayBack.h"

CAbstractPlayBack::CAbstractPlayBack(QWidget* parent) : Tessel::CEmptyDialog(parent, tr("Video Synopsis")) {}

CAbstractPlayBack::~CAbstractPlayBack() = default;
