#include "ui/MainWindow/Title/GuideDialog.h"

namespace Tessel
{
CGuideDialog::CGuideDialog(QWidget* parent, int /*kind*/) : CEmptyDialog(parent, tr("Guide")) {}

CGuideDialog::~CGuideDialog() = default;
} // namespace Tessel
