// The event management frame as a real window at the sizes the main window gives it on 1024x768 and 1280x1024
// screens: every caption of the shown tabs reads whole, and no two controls of a tab lie over each other. Run
// under xvfb-run on xcb; TESSEL_SHOT_DIR keeps the screenshots.

#include "ui/EventManagement/EventManagement.h"

#include "tests/support/Layouts.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>

#include <gmock/gmock.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace tessel::test
{
namespace
{
struct FrameSize
{
    const char* name;
    QSize size;
};

// The frame's part of the main window: the screen less the title strip, the module tabs and the bottom bar.
const FrameSize kSizes[] = {{"1024x768", QSize(1024, 768 - 111)}, {"1280x1024", QSize(1280, 1024 - 111)}};

bool Shown(const QWidget* widget, const QWidget* page)
{
    return widget->isVisibleTo(page) && widget->width() > 0 && widget->height() > 0;
}

// Captions whose text is wider than the room they got.
std::vector<std::string> ClippedCaptions(QWidget* page)
{
    std::vector<std::string> clipped;
    for (QLabel* label : page->findChildren<QLabel*>())
    {
        if (!Shown(label, page) || label->wordWrap() || label->text().isEmpty())
        {
            continue;
        }
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        if (needed > label->contentsRect().width())
        {
            clipped.push_back(label->objectName().toStdString() + " needs " + std::to_string(needed) + ", has " +
                              std::to_string(label->contentsRect().width()));
        }
    }
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
    {
        if (!Shown(button, page) || button->text().isEmpty())
        {
            continue;
        }
        if (button->width() < button->sizeHint().width())
        {
            clipped.push_back(button->objectName().toStdString() + " needs " +
                              std::to_string(button->sizeHint().width()) + ", has " + std::to_string(button->width()));
        }
    }
    return clipped;
}

// Pairs of shown sibling controls that overlap.
std::vector<std::string> Overlaps(QWidget* page)
{
    std::vector<std::string> overlaps;
    for (QWidget* parent : page->findChildren<QWidget*>())
    {
        if (!Shown(parent, page) || qobject_cast<QStackedWidget*>(parent) != nullptr ||
            qobject_cast<QTabWidget*>(parent) != nullptr)
        {
            continue;
        }
        const QList<QWidget*> children = parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (int i = 0; i < children.size(); ++i)
        {
            for (int j = i + 1; j < children.size(); ++j)
            {
                QWidget* a = children[i];
                QWidget* b = children[j];
                if (Shown(a, page) && Shown(b, page) && !a->isWindow() && !b->isWindow() &&
                    a->geometry().intersects(b->geometry()))
                {
                    const QRect both = a->geometry().intersected(b->geometry());
                    overlaps.push_back(a->objectName().toStdString() + " / " + b->objectName().toStdString() + " by " +
                                       std::to_string(both.width()) + "x" + std::to_string(both.height()));
                }
            }
        }
    }
    return overlaps;
}

// Where every control of the page lies and what it asks for. A tab or font change settles over several turns of
// the event loop (posted layout requests, the X server's answers), later still on a loaded machine.
std::vector<int> LayoutOf(QWidget* page)
{
    std::vector<int> layout;
    for (QWidget* widget : page->findChildren<QWidget*>())
    {
        const QRect geometry = widget->geometry();
        const QSize hint = widget->sizeHint();
        layout.insert(layout.end(), {geometry.x(), geometry.y(), geometry.width(), geometry.height(), hint.width(),
                                     hint.height(), widget->isVisibleTo(page) ? 1 : 0});
    }
    return layout;
}

// True once the page's layout has stayed the same over a few turns of the event loop.
bool LayoutSettles(QWidget* page)
{
    std::vector<int> last = LayoutOf(page);
    int stableTurns = 0;
    return WaitFor(
        [&]
        {
            tessel::test::SettleLayouts();
            QApplication::processEvents();
            std::vector<int> now = LayoutOf(page);
            stableTurns = now == last ? stableTurns + 1 : 0;
            last = std::move(now);
            return stableTurns >= 3;
        });
}

TEST(EventFrameLayoutScreenshotTest, EveryTabReadsWholeAndKeepsItsControlsApartAtBothScreenSizes)
{
    // The client's own font.
    QFont font(QStringLiteral("Arial"), 12);
    font.setKerning(false);
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    const QFont formerFont = QApplication::font();
    QApplication::setFont(font);
    CScopeGuard restoreFont([formerFont] { QApplication::setFont(formerFont); });
    auto* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
    std::unique_ptr<CPublicClientController> dropFacade(facade);
    const char* dir = std::getenv("TESSEL_SHOT_DIR");
    for (const FrameSize& size : kSizes)
    {
        // The main window places the frame by geometry: a frame wider than its room would be squeezed.
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setGeometry(QRect(QPoint(0, 0), size.size));
        Tessel::CEventManagement& frame = *new Tessel::CEventManagement(&window);
        frame.setGeometry(window.rect());
        emit facade->SignalSupportDeviceTypeUpdated();
        emit facade->SignalACSDataChanged(1);
        window.show();
        EXPECT_LE(frame.minimumSizeHint().width(), size.size.width()) << size.name;
        EXPECT_LE(frame.minimumSizeHint().height(), size.size.height()) << size.name;
        auto* tabs = frame.findChild<QTabWidget*>(QStringLiteral("m_pTabWidget"));
        ASSERT_NE(tabs, nullptr);
        ASSERT_EQ(tabs->count(), 5);
        auto* cameraPages = frame.findChild<QStackedWidget*>(QStringLiteral("m_pStackedWidgetCameraEvent"));
        ASSERT_NE(cameraPages, nullptr);
        for (int index = 0; index < tabs->count(); ++index)
        {
            tabs->setCurrentIndex(index);
            const int subPages = index == 0 ? cameraPages->count() : 1;
            for (int sub = 0; sub < subPages; ++sub)
            {
                if (index == 0)
                {
                    cameraPages->setCurrentIndex(sub);
                }
                QWidget* page = tabs->currentWidget();
                ASSERT_TRUE(WaitFor([&] { return frame.isVisible() && page->isVisible() && page->width() > 0; }));
                ASSERT_TRUE(LayoutSettles(page));
                const std::string where =
                    std::string(size.name) + " tab " + std::to_string(index) + " page " + std::to_string(sub);
                EXPECT_THAT(ClippedCaptions(page), ::testing::IsEmpty()) << where;
                EXPECT_THAT(Overlaps(page), ::testing::IsEmpty()) << where;
                if (dir != nullptr)
                {
                    const QImage shot = GrabScreenWhen([](const QImage&) { return true; });
                    shot.copy(QRect(QPoint(0, 0), size.size))
                        .save(QStringLiteral("%1/frame-%2-tab%3-%4.png")
                                  .arg(QString::fromLocal8Bit(dir), QLatin1String(size.name))
                                  .arg(index)
                                  .arg(sub));
                }
            }
        }
    }
}

// The camera pages' client actions at both sizes: the sound box beside "Audio Warning" shows whole in its column,
// and no sliver of a column runs past the row texts.
TEST(EventFrameLayoutScreenshotTest, TheClientActionsShowTheirSoundBoxWholeAtBothScreenSizes)
{
    QFont font(QStringLiteral("Arial"), 12);
    font.setKerning(false);
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    const QFont formerFont = QApplication::font();
    QApplication::setFont(font);
    CScopeGuard restoreFont([formerFont] { QApplication::setFont(formerFont); });
    auto* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
    std::unique_ptr<CPublicClientController> dropFacade(facade);
    for (const FrameSize& size : kSizes)
    {
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setGeometry(QRect(QPoint(0, 0), size.size));
        Tessel::CEventManagement& frame = *new Tessel::CEventManagement(&window);
        frame.setGeometry(window.rect());
        window.show();
        auto* cameraPages = frame.findChild<QStackedWidget*>(QStringLiteral("m_pStackedWidgetCameraEvent"));
        ASSERT_NE(cameraPages, nullptr);
        for (int sub = 0; sub < cameraPages->count(); ++sub)
        {
            cameraPages->setCurrentIndex(sub);
            QWidget* page = cameraPages->currentWidget();
            ASSERT_TRUE(WaitFor([&] { return frame.isVisible() && page->isVisible() && page->width() > 0; }));
            ASSERT_TRUE(LayoutSettles(page));
            const std::string where = std::string(size.name) + " page " + std::to_string(sub);
            int soundBoxes = 0;
            for (QTableWidget* table : page->findChildren<QTableWidget*>())
            {
                auto* sound = qobject_cast<QComboBox*>(table->cellWidget(0, 1));
                if (sound == nullptr || !Shown(table, page))
                {
                    continue;
                }
                ++soundBoxes;
                const QRect cell = table->visualRect(table->model()->index(0, 1));
                EXPECT_TRUE(table->viewport()->rect().contains(cell)) << where;
                EXPECT_GE(table->columnWidth(1), sound->minimumSizeHint().width()) << where;
                EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0) << where;
            }
            EXPECT_GT(soundBoxes, 0) << where;
        }
    }
}
} // namespace
} // namespace tessel::test
