#include "ui/MainWindow/Title/AuxiliaryWindowTitle.h"

namespace Tessel
{
CAuxiliaryWindowTitle::CAuxiliaryWindowTitle(QWidget* parent) : CWindowTitle(parent) {}

CAuxiliaryWindowTitle::~CAuxiliaryWindowTitle() = default;
} // namespace Tessel
