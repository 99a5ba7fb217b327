#pragma once
// The toolkit's language submenu: each entry is a flag picture, without text.

#include <OxelGUIToolkit/Menu.h>

class QAction;

namespace OxelGUIToolkit
{
class CLanguageMenu : public CMenu
{
    Q_OBJECT

public:
    explicit CLanguageMenu(QWidget* parent = nullptr);
    CLanguageMenu(const QString& title, const QIcon& icon, QWidget* parent = nullptr);

    // An entry showing the picture (a file or resource path); null when the picture cannot be read.
    QAction* AddLanguageAction(const QString& picture);
};
} // namespace OxelGUIToolkit
