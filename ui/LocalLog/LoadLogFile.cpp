#include "ui/LocalLog/LoadLogFile.h"

namespace Tessel
{
LoadLogFile::LoadLogFile(QWidget* parent) : CEmptyDialog(parent, tr("Open Log File")) {}

LoadLogFile::~LoadLogFile() = default;
} // namespace Tessel
