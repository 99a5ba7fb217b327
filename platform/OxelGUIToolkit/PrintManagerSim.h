#pragma once
// Control of the toolkit's print manager, for tests only: prints go into a PDF file instead of a print dialog.
// System code never includes this header.

#include <QtCore/QString>

namespace OxelGUIToolkitSim
{
// Every later print writes the document to this PDF file (an empty path: the print dialog again).
void PrintToPdfFile(const QString& path);
// Prints made since the process started.
int PrintCount();
} // namespace OxelGUIToolkitSim
