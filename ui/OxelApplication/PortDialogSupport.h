#pragma once
// What the three port dialogs share: building the port edit and checking the entered port.

#include <functional>

class QString;

namespace OxelGUIToolkit
{
class CBaseDialogWithBottom;
class CValidateLineEdit;
} // namespace OxelGUIToolkit

namespace Tessel
{
namespace PortDialogSupport
{
// Title (twice), fixed size, the port text with its validator (owned by the dialog) and tool tip, the
// focus on the edit and the title bar's close button.
void SetUp(OxelGUIToolkit::CBaseDialogWithBottom& dialog, OxelGUIToolkit::CValidateLineEdit& edit, const QString& title,
           const QString& port, int maximum, const QString& toolTip);

// Checks the trimmed port text, which port receives: true when it is free. An empty or zero port is
// refused with its text shown at the edit; a taken one goes to showInformation with its holder.
bool Confirm(OxelGUIToolkit::CValidateLineEdit& edit, const QString& emptyText, const QString& zeroText,
             const std::function<void(const QString&, const QString&)>& showInformation, QString& port);
} // namespace PortDialogSupport
} // namespace Tessel
