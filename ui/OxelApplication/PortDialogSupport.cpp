#include "ui/OxelApplication/PortDialogSupport.h"

#include "ui/OxelApplication/IsPortUsed.h"

#include <OxelGUIToolkit/BaseDialogWithBottom.h>
#include <OxelGUIToolkit/IntValidator.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <OxelGUIToolkit/ValidateLineEdit.h>

namespace Tessel
{
namespace PortDialogSupport
{
namespace
{
const int kWidth = 324;
const int kHeight = 190;

void ShowAtEdit(OxelGUIToolkit::CValidateLineEdit& edit, const QString& text)
{
    OxelGUIToolkit::CToolTip::ShowText(edit.mapToGlobal(QPoint(0, 0)), text, &edit);
}
} // namespace

void SetUp(OxelGUIToolkit::CBaseDialogWithBottom& dialog, OxelGUIToolkit::CValidateLineEdit& edit, const QString& title,
           const QString& port, int maximum, const QString& toolTip)
{
    dialog.SetTitle(title);
    dialog.setWindowTitle(title);
    edit.setText(port);
    edit.SetValidator(new OxelGUIToolkit::CIntValidator(1, maximum, &dialog));
    edit.setToolTip(toolTip);
    dialog.setFixedSize(kWidth, kHeight);
    edit.setFocus();
    dialog.SetCloseBtnVisible(true);
}

bool Confirm(OxelGUIToolkit::CValidateLineEdit& edit, const QString& emptyText, const QString& zeroText,
             const std::function<void(const QString&, const QString&)>& showInformation, QString& port)
{
    port = edit.text().trimmed();
    if (port.isEmpty())
    {
        ShowAtEdit(edit, emptyText);
        return false;
    }
    if (port.toUShort(nullptr, 10) == 0)
    {
        ShowAtEdit(edit, zeroText);
        return false;
    }
    QString owner;
    if (IsPortUsed(port.toUInt(), owner))
    {
        showInformation(port, owner);
        return false;
    }
    return true;
}
} // namespace PortDialogSupport
} // namespace Tessel
