#pragma once
// The toolkit's rich-text editor.

#include <QtWidgets/QTextEdit>

namespace OxelGUIToolkit
{
class CTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit CTextEdit(QWidget* parent = nullptr);
};
} // namespace OxelGUIToolkit
