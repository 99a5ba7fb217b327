/*
 * Gives the edit-function entry its ID and translated texts, and runs its dialog on request.
 */
#include "ui/ControlPanel/EditFunctionInterface.h"

#include "ui/ControlPanel/EditFunctionWidget.h"

namespace Tessel
{
QString CEditFunctionInterface::GetFrameID() const
{
    // Must stay equal to the literals the base class and the control panel manager compare with;
    // otherwise the entry loses its own pictures and its exemption from the filter.
    return QStringLiteral("EditFunction");
}

QString CEditFunctionInterface::GetPanelName() const
{
    return tr("EditFunction");
}

QString CEditFunctionInterface::GetPanelDescription() const
{
    return tr("ADD/Delete common functions.");
}

void CEditFunctionInterface::ShowDialog(QWidget* parent)
{
    CEditFunctionWidget dialog(parent);
    dialog.exec();
}
} // namespace Tessel
