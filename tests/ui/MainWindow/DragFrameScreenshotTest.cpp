// A main frame with three tabs and an auxiliary frame as real windows on an X server: each shows its title strip,
// its tab bar and the current tab's page below, and the page of a tab clicked in the bar replaces the one shown.
// A main frame of the least window with more tabs than its bar holds reaches every tab by the bar's arrows and by
// Ctrl+Tab, with the real pointer and keyboard.
// Screenshots are checked by their pixels; with TESSEL_SCREENSHOT_DIR set, the screen is also saved there.

#include "ui/MainWindow/BaseDragFrame/AuxiliaryDragFrame.h"
#include "ui/MainWindow/BaseDragFrame/MainDragFrame.h"

#include "controller/Plugin/ClientAppPluginAPI.h"
#include "controller/Plugin/PluginAppParam.h"
#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/ViewElementManager.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/Public/PublicWidget/CustomEvent.h"

#include "tests/support/ScreenPixels.h"
#include "tests/support/Spawn.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/TabScene.h>
#include <OxelGUIToolkit/UiSingleton.h>

#include <QtCore/QProcess>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tessel::test
{
namespace
{
// A module entry whose page is one plain colour.
class CColourEntry : public tessel::IAbstractWidget
{
public:
    CColourEntry(QString frameID, QString tabName, QColor colour)
        : m_frameID(std::move(frameID)), m_tabName(std::move(tabName)), m_page(new QFrame)
    {
        m_page->setAutoFillBackground(true);
        QPalette palette = m_page->palette();
        palette.setColor(QPalette::Window, colour);
        m_page->setPalette(palette);
    }
    ~CColourEntry() override { delete m_page; }

    QString GetFrameID() const override { return m_frameID; }
    QString GetPanelName() const override { return m_tabName; }
    QString GetPanelDescription() const override { return QString(); }
    QPixmap GetPanelIcon() const override { return QPixmap(); }
    QString GetTabName() const override { return m_tabName; }
    QPixmap GetTabIcon() const override { return QPixmap(); }
    QString GetMenuName() const override { return m_tabName; }
    QPixmap GetMenuIcon() const override { return QPixmap(); }
    QWidget* GetOperatorView() override { return m_page; }
    void InitUi() override {}
    bool ShowView() override { return true; }
    void HideView() override {}
    void UpdateAfterSwitchUser() override {}
    bool IsWorking() const override { return false; }
    void StopWorking() override {}
    QString GetWorkInfomation() const override { return QString(); }
    void Close() override {}

private:
    QString m_frameID;
    QString m_tabName;
    QFrame* m_page;
};

void SaveScreen(const char* name)
{
    const QByteArray folder = qgetenv("TESSEL_SCREENSHOT_DIR");
    if (!folder.isEmpty())
    {
        // What the test saw is painted before the picture is taken.
        QApplication::processEvents();
        QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                     QString::fromLocal8Bit(folder) + "/" + name});
    }
}

// The entries become the registry's modules and the view elements the frames sort their tabs by.
void Register(const std::vector<std::unique_ptr<CColourEntry>>& entries)
{
    auto* registry = OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance();
    for (const auto& entry : entries)
    {
        registry->AddOperationAbstractWidget(entry.get(), QString());
    }
    QVector<Tessel::AbstractWidgetParam> widgets;
    registry->GetAllAbstractWidgetParams(widgets);
    OxelGUIToolkit::CUiSingleton<Tessel::CViewElementManager>::Instance()->Init(widgets, {}, {});
}

void Open(QWidget* frame, const QString& frameID)
{
    Tessel::CCustomEvent open(Tessel::CCustomEvent::SHOW_FRAME);
    open.InsertPairData(static_cast<int>(Tessel::CCustomEvent::KEY_FRAME_ID), frameID);
    open.InsertPairData(static_cast<int>(Tessel::CCustomEvent::KEY_PLUGIN_ID), QString());
    QApplication::sendEvent(frame, &open);
}

QImage GrabScreen()
{
    QApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

bool Near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
           std::abs(a.blue() - b.blue()) < 12;
}

const QColor kResources(40, 120, 200);
const QColor kLogs(220, 160, 40);
const QColor kControlPanel(90, 170, 90);
const QColor kEvents(170, 60, 120);

TEST(DragFrameScreenshotTest, FramesShowTheirTabBarAndTheCurrentPage)
{
    std::vector<std::unique_ptr<CColourEntry>> entries;
    entries.push_back(std::make_unique<CColourEntry>("ControlPanel", "Control Panel", kControlPanel));
    entries.push_back(std::make_unique<CColourEntry>("ResourceManagement", "Resource Management", kResources));
    entries.push_back(std::make_unique<CColourEntry>("LocalLog", "Log Search", kLogs));
    entries.push_back(std::make_unique<CColourEntry>("EventManagement", "Event Management", kEvents));
    Register(entries);

    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setGeometry(0, 0, 1024, 768);
    auto* mainFrame = new Tessel::CMainDragFrame(&window);
    for (const char* frameID : {"ControlPanel", "LocalLog", "ResourceManagement"})
    {
        Open(mainFrame, frameID);
    }
    window.show();

    auto* auxiliary = new Tessel::CAuxiliaryDragFrame(nullptr, Qt::FramelessWindowHint);
    std::unique_ptr<QWidget> keepAuxiliary(auxiliary);
    Open(auxiliary, "EventManagement");
    auxiliary->move(600, 500);
    auxiliary->ShowSize(640, 480);
    auxiliary->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(auxiliary));
    EXPECT_EQ(auxiliary->size(), QSize(640, 480));

    // The main frame shows the newest tab's page below its tab bar; the auxiliary frame its only page.
    const QRect mainPage(1, 75, 1022, 692);
    const QRect auxiliaryPage(601, 575, 638, 404);
    ASSERT_TRUE(WaitFor(
        [&]
        {
            return CountPixels(GrabScreen(), mainPage.adjusted(0, 0, -440, -300),
                               [](QColor c) { return Near(c, kResources); }) > 0;
        }));
    SaveScreen("h36b_frames_1.png");
    QImage screen = GrabScreen();
    const QRect mainVisible = mainPage.adjusted(0, 0, -440, -300); // left of and above the auxiliary window
    EXPECT_EQ(CountPixels(screen, mainVisible, [](QColor c) { return Near(c, kResources); }),
              mainVisible.width() * mainVisible.height());
    EXPECT_EQ(CountPixels(screen, auxiliaryPage, [](QColor c) { return Near(c, kEvents); }),
              auxiliaryPage.width() * auxiliaryPage.height());
    // Nothing of a page shows in the title strip or the tab bar.
    for (const QRect& strip : {QRect(1, 0, 560, 75), QRect(601, 500, 638, 75)})
    {
        EXPECT_EQ(CountPixels(screen, strip, [](QColor c) { return Near(c, kResources) || Near(c, kEvents); }), 0);
    }

    // The newer of two unsorted modules stands left: "Resource Management", then "Log Search". A click on the
    // latter shows its page instead.
    auto* scene = mainFrame->findChild<OxelGUIToolkit::CTabScene*>();
    auto* view = mainFrame->findChild<OxelGUIToolkit::CTabView*>();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(scene->GetCount(), 3);
    EXPECT_EQ(scene->TabText(0), "Control Panel");
    EXPECT_EQ(scene->TabText(1), "Resource Management");
    EXPECT_EQ(scene->TabText(2), "Log Search");
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(scene->TabRect(2).center()));
    ASSERT_TRUE(WaitFor(
        [&]
        {
            return CountPixels(GrabScreen(), mainVisible, [](QColor c) { return Near(c, kLogs); }) ==
                   mainVisible.width() * mainVisible.height();
        }));
    SaveScreen("h36b_frames_2.png");
}

void Xdotool(const QStringList& arguments)
{
    ASSERT_TRUE(RunAndWait(QStringLiteral("xdotool"), arguments).ended) << arguments.join(' ').toStdString();
}

void ClickAt(const QWidget& widget)
{
    const QPoint at = widget.mapToGlobal(widget.rect().center());
    Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

// A full bar of 1024 pixels: its arrows, the wheel and Ctrl+Tab reach every tab, and the Control Panel tab stays in
// view.
TEST(DragFrameScreenshotTest, EveryTabOfAFullBarIsReachedByItsArrowsAndByCtrlTab)
{
    std::vector<std::unique_ptr<CColourEntry>> entries;
    entries.push_back(std::make_unique<CColourEntry>("ControlPanel", "Control Panel", kControlPanel));
    QStringList modules;
    for (int n = 1; n <= 8; ++n)
    {
        modules << QStringLiteral("Module%1").arg(n);
        entries.push_back(std::make_unique<CColourEntry>(modules.back(),
                                                         QStringLiteral("Picture Search Module %1").arg(n),
                                                         QColor(20 * n, 200 - 15 * n, 60 + 10 * n)));
    }
    Register(entries);

    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setGeometry(0, 0, 1024, 768);
    auto* mainFrame = new Tessel::CMainDragFrame(&window);
    Open(mainFrame, "ControlPanel");
    for (const QString& frameID : modules)
    {
        Open(mainFrame, frameID);
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* scene = mainFrame->findChild<OxelGUIToolkit::CTabScene*>();
    auto* view = mainFrame->findChild<OxelGUIToolkit::CTabView*>();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(scene->GetCount(), 9);
    ASSERT_GT(scene->sceneRect().width(), view->width());
    QToolButton* next = view->GetNextButton();
    QToolButton* previous = view->GetPreviousButton();
    ASSERT_TRUE(next->isVisible());
    ASSERT_TRUE(previous->isVisible());
    const auto wholly = [&](int index)
    { return view->ShownRect().adjusted(-0.5, -0.5, 0.5, 0.5).contains(scene->TabRect(index)); };
    // Beside the Control Panel tab, not under it.
    const auto free = [&](int index)
    { return view->FreeRect().adjusted(-0.5, -0.5, 0.5, 0.5).contains(scene->TabRect(index)); };
    // The bar shows the current tab: the first one, from the start of the bar.
    const int last = scene->GetCount() - 1;
    scene->SetCurrentIndex(0);
    ASSERT_TRUE(WaitFor([&] { return wholly(0); }));
    EXPECT_FALSE(wholly(last));

    // The arrows at the bar's end bring the last tab into view, one tab a click, and the first one back.
    for (int clicks = 0; clicks < 12 && !wholly(last); ++clicks)
    {
        ClickAt(*next);
        (void)WaitFor([&] { return !next->isEnabled() || wholly(last); }, std::chrono::milliseconds(300));
    }
    ASSERT_TRUE(WaitFor([&] { return wholly(last); }));
    SaveScreen("h17_tabs_scrolled.png");
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(scene->TabRect(last).center()));
    ASSERT_TRUE(WaitFor([&] { return scene->GetCurrentIndex() == last; }));
    for (int clicks = 0; clicks < 12 && !free(1); ++clicks)
    {
        ClickAt(*previous);
        (void)WaitFor([&] { return free(1); }, std::chrono::milliseconds(300));
    }
    ASSERT_TRUE(WaitFor([&] { return free(1); }));
    EXPECT_TRUE(wholly(0));

    // Ctrl+Tab goes on from the last tab to the first, showing its page; Ctrl+Shift+Tab goes back round.
    const QRect page(1, 75, 1022, 692);
    const auto showing = [&](QColor colour)
    {
        return WaitFor(
            [&] {
                return CountPixels(GrabScreen(), page, [&](QColor c) { return Near(c, colour); }) ==
                       page.width() * page.height();
            });
    };
    Xdotool({"key", "ctrl+Tab"});
    ASSERT_TRUE(WaitFor([&] { return scene->GetCurrentIndex() == 0; }));
    EXPECT_TRUE(showing(kControlPanel));
    Xdotool({"key", "ctrl+shift+Tab"});
    ASSERT_TRUE(WaitFor([&] { return scene->GetCurrentIndex() == last; }));
    EXPECT_TRUE(WaitFor([&] { return wholly(last); }));
    SaveScreen("h17_tabs_ctrltab.png");

    // Scrolled to its end, the bar still shows the Control Panel tab at its start: a click there opens it, not the
    // module scrolled under it. The wheel over the bar scrolls it back.
    EXPECT_TRUE(wholly(0));
    const QPoint controlPanel = view->viewport()->mapToGlobal(view->mapFromScene(scene->TabRect(0).center()));
    EXPECT_LT(controlPanel.x(), view->mapToGlobal(QPoint(200, 0)).x());
    Xdotool({"mousemove", QString::number(controlPanel.x()), QString::number(controlPanel.y()), "click", "1"});
    ASSERT_TRUE(WaitFor([&] { return scene->GetCurrentIndex() == 0; }));
    EXPECT_FALSE(free(1));
    const QPoint bar = view->viewport()->mapToGlobal(view->viewport()->rect().center());
    for (int notches = 0; notches < 12 && !free(1); ++notches)
    {
        Xdotool({"mousemove", QString::number(bar.x()), QString::number(bar.y()), "click", "4"});
        (void)WaitFor([&] { return free(1); }, std::chrono::milliseconds(300));
    }
    ASSERT_TRUE(WaitFor([&] { return free(1); }));
    EXPECT_EQ(scene->GetCurrentIndex(), 0);
}
} // namespace
} // namespace tessel::test
