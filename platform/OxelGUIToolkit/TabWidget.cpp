#include <OxelGUIToolkit/TabWidget.h>

#include <QtWidgets/QTabBar>

#include <algorithm>

namespace OxelGUIToolkit
{
namespace
{
// Where the tabs are shortened to fit their bar rather than scrolled, a tab whose whole title takes no more than an
// even share of the bar keeps it: the long titles give up their width first, so "Camera" does not become "Ca…"
// beside a long title that would only be shortened a little less.
class CTabBar : public QTabBar
{
public:
    using QTabBar::QTabBar;

protected:
    QSize minimumTabSizeHint(int index) const override
    {
        const QSize least = QTabBar::minimumTabSizeHint(index);
        if (usesScrollButtons() || elideMode() == Qt::ElideNone || count() == 0)
        {
            return least;
        }
        const QSize whole = tabSizeHint(index);
        const bool horizontal = shape() == RoundedNorth || shape() == RoundedSouth || shape() == TriangularNorth ||
                                shape() == TriangularSouth;
        const int share = (horizontal ? width() : height()) / count();
        QSize kept = least;
        if (horizontal)
        {
            kept.setWidth(std::max(least.width(), std::min(whole.width(), share)));
        }
        else
        {
            kept.setHeight(std::max(least.height(), std::min(whole.height(), share)));
        }
        return kept;
    }
};
} // namespace

CTabWidget::CTabWidget(QWidget* parent) : QTabWidget(parent)
{
    // The new bar takes the name and the focus chain's place of the one it replaces, before the pages.
    auto* bar = new CTabBar(this);
    bar->setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
    setTabBar(bar);
    setTabOrder(this, bar);
    setUsesScrollButtons(true);
}
} // namespace OxelGUIToolkit
