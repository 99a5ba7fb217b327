/*
 * Builds a menu of icon-only actions, with item padding set by its own style sheet.
 */
#include <OxelGUIToolkit/LanguageMenu.h>

#include <QtGui/QPixmap>
#include <QtWidgets/QAction>

namespace OxelGUIToolkit
{
namespace
{
// Flags are wider than menu icons.
const QSize kFlagSize(48, 30);
} // namespace

CLanguageMenu::CLanguageMenu(QWidget* parent) : CMenu(parent)
{
    // The style sheet's selectors name this object, so the two strings must change together.
    setObjectName(QStringLiteral("LanguageMenu"));
    setStyleSheet(QStringLiteral("QMenu#LanguageMenu::item{padding:2px 8px 2px 8px;}"
                                 "QMenu#LanguageMenu::icon{padding-left:8px;}"));
}

CLanguageMenu::CLanguageMenu(const QString& title, const QIcon& icon, QWidget* parent) : CLanguageMenu(parent)
{
    setTitle(title);
    setIcon(icon);
}

QAction* CLanguageMenu::AddLanguageAction(const QString& picture)
{
    const QPixmap pixmap(picture);
    if (pixmap.isNull())
    {
        return nullptr;
    }
    QIcon icon;
    // Fits the picture inside kFlagSize without distortion: 60 x 30 becomes 48 x 24.
    icon.addPixmap(pixmap.scaled(kFlagSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The menu is the action's parent and deletes it.
    auto* action = new QAction(icon, QString(), this);
    addAction(action);
    return action;
}
} // namespace OxelGUIToolkit
