#include "ui/MainWindow/Title/DoorAccessGuide.h"

namespace Tessel
{
// Never finished, so the choice is left as the caller set it.
CDoorAccessGuide::CDoorAccessGuide(int& /*choice*/, QWidget* parent) : CEmptyDialog(parent, tr("Door Access Guide")) {}

CDoorAccessGuide::~CDoorAccessGuide() = default;
} // namespace Tessel
