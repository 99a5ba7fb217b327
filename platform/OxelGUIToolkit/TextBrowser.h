#pragma once
// The toolkit's read-only text area (texts of dialogs, notices).

#include <QtWidgets/QTextBrowser>

namespace OxelGUIToolkit
{
class CTextBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit CTextBrowser(QWidget* parent = nullptr);
};
} // namespace OxelGUIToolkit
