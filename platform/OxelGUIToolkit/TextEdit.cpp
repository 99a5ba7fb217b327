#include <OxelGUIToolkit/TextEdit.h>

namespace OxelGUIToolkit
{
CTextEdit::CTextEdit(QWidget* parent) : QTextEdit(parent)
{
    // Pasted content keeps the document's own formats.
    setAcceptRichText(false);
}
} // namespace OxelGUIToolkit
