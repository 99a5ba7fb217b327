#pragma once
// The action icons a logic model's rows may carry (roles 436 and 437, their tool tips 466 and 467), for the tree
// views that draw them at the right of a row. Icons are read from the resources on each request.

#include <QtCore/QString>
#include <QtGui/QPixmap>

namespace Vistrel
{
class CLogicIcon
{
public:
    enum IconRole : int
    {
        ROLE_FIRST_ICON = 436,
        ROLE_SECOND_ICON = 437,
        ROLE_FIRST_TIP = 466,
        ROLE_SECOND_TIP = 467
    };

    virtual ~CLogicIcon() = default;

protected:
    static QPixmap LoadIcon(const QString& path) { return QPixmap(path); }
};
} // namespace Vistrel
