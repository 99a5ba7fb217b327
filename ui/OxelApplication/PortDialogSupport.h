#pragma once
// What the three port dialogs share: building the port edit and checking the entered port.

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

enum class Result
{
    Refused, // empty or zero: the reason is shown at the edit
    Taken,   // owner names the holder
    Free,
};
// Checks the trimmed port text; port receives it.
Result Check(OxelGUIToolkit::CValidateLineEdit& edit, const QString& emptyText, const QString& zeroText, QString& port,
             QString& owner);
} // namespace PortDialogSupport
} // namespace Tessel
