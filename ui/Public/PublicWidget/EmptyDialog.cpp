#include "ui/Public/PublicWidget/EmptyDialog.h"

namespace Tessel
{
namespace
{
const QSize kSize(400, 300);
}

CEmptyDialog::CEmptyDialog(QWidget* parent, const QString& title) : OxelGUIToolkit::CBaseDialog(parent)
{
    SetTitle(title);
    SetCloseBtnVisible(true);
    resize(kSize);
}

CEmptyDialog::~CEmptyDialog() = default;

void CEmptyDialog::done(int /*result*/)
{
    OxelGUIToolkit::CBaseDialog::done(QDialog::Rejected);
}
} // namespace Tessel
