#include "ui/MainWindow/Title/VedioExplorer.h"

CVedioExplorer::CVedioExplorer(QWidget* parent) : Tessel::CEmptyDialog(parent, tr("Open Video File")) {}

CVedioExplorer::~CVedioExplorer() = default;
