/*
 * Passes the parent on and keeps the defaults of QTextBrowser.
 */
#include <OxelGUIToolkit/TextBrowser.h>

namespace OxelGUIToolkit
{
CTextBrowser::CTextBrowser(QWidget* parent) : QTextBrowser(parent) {}
} // namespace OxelGUIToolkit
