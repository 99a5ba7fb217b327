/*
 * Builds the empty dialog base with its translated title and nothing more.
 */
#include "ui/MainWindow/Title/SnapShotExplorer.h"

CSnapShotExplorer::CSnapShotExplorer(QWidget* parent) : Tessel::CEmptyDialog(parent, tr("Open Snapshot File")) {}

CSnapShotExplorer::~CSnapShotExplorer() = default;
