#include "ui/SystemOption/SystemOptionInterface.h"

#include "ui/SystemOption/SystemOptionWidget.h"

namespace Tessel
{
CSystemOptionInterface::CSystemOptionInterface() : CPlaceholderWidget("SystemOption") {}

void CSystemOptionInterface::ShowDialog(QWidget* parent)
{
    CSystemOptionWidget dialog(parent, SystemOptionType::General);
    dialog.exec();
}
} // namespace Tessel
