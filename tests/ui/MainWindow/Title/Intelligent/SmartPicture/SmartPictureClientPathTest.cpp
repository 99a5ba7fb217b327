// A new administrator's path to the picture searches of the running client, on a fresh application folder with the
// demo site, driven with the real pointer under a window manager. The "Face Search" tile (found by paging the
// operation panel, each page laid out before a click) opens its tab with today's times and the search types;
// ticking the Office Camera brings "Facial Features" and the result count; "Search" fills the grid with the
// camera's pictures five by five and the navigator with its pages, "Next" and "Previous" page through them, a
// reversed time range is refused, and a picture with two faces gives two cut-outs whose search shows similarities.
// The recorder's Entrance camera, without the face search over the HTTP interface, searches by a picture on the
// library's own protocol: both pages show its own faces, read from the controller that ran the search.
// The human body, vehicle and behaviour tiles open their own windows with their controls. No text of a window is
// cut. The client runs in a process of its own (this executable with --folder), which notes what it saw.

#include "ui/ControlPanel/PageButton.h"
#include "ui/ControlPanel/PanelItemLabel.h"
#include "ui/MainWindow/MainWindow.h"
#include "ui/MainWindow/Title/Intelligent/CheckBoxHeatMapGroupView.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPicturePlayWnd.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/WrappedButtonText.h"
#include "ui/Public/PublicWidget/PageController.h"
#include "ui_SmartPicturePlayWnd.h"

#include "tests/support/ClientPath.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/XmlWorkbook.h"
#include "tests/ui/MainWindow/Title/Intelligent/DemoCameraLogin.h"
#include "tests/ui/SystemOption/RealPointer.h"

#include <OxelGUIToolkit/PicBaseLabel.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TabScene.h>
#include <Vistrel/Sim.h>

#include <QtCore/QAbstractItemModel>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QTextDocument>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

namespace
{
namespace fs = std::filesystem;
using namespace tessel::test::ClientPath;
using namespace tessel::test::RealPointer;

// Walks the running client one small step per timer tick and compares what it noted with an
// expected text. Each test has RunWalk prepare a fresh folder, where a marker file may choose the
// walk, and start the child process. There WalkThePath keeps a step number: a tick returns early
// until the state its step needs is on the screen, then notes it, clicks and moves on. Clicks
// travel through the window system, so their effect is looked for in a later tick. The order and
// wording of the notes are compared exactly.
constexpr char kCamera[] = "Open Office_Office Camera";
// The recorder's camera, whose face searches run on the library's own protocol.
constexpr char kLibraryCamera[] = "Entrance_Lobby NVR";
// The steps where the walks of the other tiles, of the results and of the library protocol begin, and the end of
// the walks.
constexpr int kTilesWalk = 11;
// The walks share one switch, so their step numbers must not overlap: this walk goes up to
// kResultsWalk + 20, which is 50 and stays below kLibraryWalk.
constexpr int kResultsWalk = 30;
constexpr int kLibraryWalk = 60;
// Has no case of its own in the switch, so it reaches the default branch, which closes the client.
constexpr int kEnd = 100;

QImage Screen()
{
    // Handles pending paint events first, so the grab shows the current state. This can also let
    // the tick timer fire in the middle of a step, which the busy flag in WalkThePath absorbs.
    QApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

QRect OnScreen(const QWidget& widget)
{
    // Adds the widget's offset inside its window to the place of that window: a window at (100,
    // 50) with the widget at (20, 30) gives (120, 80).
    return QRect(ServerPlace(*widget.window()) + widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
}

// The point is in the widget's own coordinates. The click goes to whatever lies under the pointer,
// so the pointer has to be moved first and the widget must not be covered.
void ClickAt(const QWidget& widget, const QPoint& point)
{
    MoveThePointer(widget, point);
    Xdotool("click 1");
}

void Click(const QWidget& widget)
{
    ClickAt(widget, widget.rect().center());
}

// All four kinds of search window are one class told apart by m_eType. Gives null until the window
// is visible and has a width, which the steps use as their signal to wait.
CSmartPictureWnd* ShownWindow(Tessel::SmartPictureType type)
{
    for (QWidget* widget : QApplication::allWidgets())
    {
        auto* window = qobject_cast<CSmartPictureWnd*>(widget);
        if (window != nullptr && window->m_eType == type && window->isVisible() && window->width() > 0)
        {
            return window;
        }
    }
    return nullptr;
}

// Gives null while no visible tile carries that frame ID, for instance when the tile stands on
// another page of the panel.
Tessel::CPanelItemLabel* Tile(Tessel::CMainWindow& window, const QString& frameID)
{
    for (auto* tile : window.findChildren<Tessel::CPanelItemLabel*>())
    {
        if (tile->isVisible() && tile->GetPairData(Tessel::CPanelItemLabel::kFrameIDKey).toString() == frameID)
        {
            return tile;
        }
    }
    return nullptr;
}

bool ClickControlPanelTab(Tessel::CMainWindow& window)
{
    for (auto* tabs : window.findChildren<OxelGUIToolkit::CTabScene*>())
    {
        for (int i = 0; i < tabs->GetCount(); ++i)
        {
            // The tabs are drawn in a graphics scene, not as widgets. value(0) gives null for a
            // scene without a view.
            QGraphicsView* view = tabs->views().value(0);
            if (tabs->TabText(i) == "ControlPanel" && view != nullptr && view->isVisible())
            {
                // The tab's rectangle is in scene coordinates and has to be mapped to the
                // viewport, where the click is sent.
                ClickAt(*view->viewport(), view->mapFromScene(tabs->TabRect(i).center()));
                return true;
            }
        }
    }
    return false;
}

// Whether a press at the tile's middle reaches the tile: the panel has laid out the page it stands on.
bool UnderThePointer(const Tessel::CPanelItemLabel& tile)
{
    // The topmost widget there may be a child of the tile, such as its picture or caption, and a
    // press on it still counts as one on the tile.
    const QWidget* hit = QApplication::widgetAt(tile.mapToGlobal(tile.rect().center()));
    return hit != nullptr && (hit == &tile || tile.isAncestorOf(hit));
}

// One tick of reaching a module's tile: clicks it once the page that holds it is laid out where the pointer goes,
// else brings the control panel forward or pages the operation panel, one page button per tick, and waits for
// that page to be current before looking again. True once the tile was clicked.
bool ReachTile(Tessel::CMainWindow& window, const QString& frameID)
{
    // Kept between ticks: the page button clicked last. The QPointer turns null if the panel
    // deletes the button in the meantime.
    static QPointer<Tessel::CPageButton> pending;
    static QRect lastPlace;
    Tessel::CPanelItemLabel* tile = Tile(window, frameID);
    if (tile != nullptr && UnderThePointer(*tile))
    {
        // The place must hold for two ticks: a page being laid out moves its tiles.
        const QRect place(tile->mapTo(&window, QPoint(0, 0)), tile->size());
        // The first tick that sees the tile only stores its place and the next one clicks if it
        // has not moved. Every move starts the wait again.
        if (place != lastPlace)
        {
            lastPlace = place;
            return false;
        }
        Click(*tile);
        pending = nullptr;
        // Forgets the place, so that the next tile asked for also has to hold still for two ticks.
        lastPlace = QRect();
        return true;
    }
    // The page asked for is not current yet. Without this wait the next tick would click again and
    // could run past the page that holds the tile.
    if (pending != nullptr && !pending->isChecked())
    {
        return false;
    }
    bool panelShown = false;
    for (auto* button : window.findChildren<Tessel::CPageButton*>())
    {
        // One visible page button is enough to tell that the operation panel is in front.
        panelShown = panelShown || button->isVisible();
    }
    if (!panelShown)
    {
        ClickControlPanelTab(window);
        return false;
    }
    // The tile is visible but something else lies where the click would go, so its page is still
    // being laid out; paging on would leave it.
    if (tile != nullptr)
    {
        return false;
    }
    // The next page after the current one, round the row.
    QList<Tessel::CPageButton*> buttons;
    for (auto* button : window.findChildren<Tessel::CPageButton*>())
    {
        if (button->isVisible())
        {
            buttons.append(button);
        }
    }
    // findChildren gives the buttons in the order of the object tree, which need not be their
    // order on the screen.
    std::sort(buttons.begin(), buttons.end(),
              [](const Tessel::CPageButton* a, const Tessel::CPageButton* b) { return a->x() < b->x(); });
    for (int i = 0; i < buttons.size(); ++i)
    {
        if (buttons[i]->isChecked())
        {
            // The remainder wraps from the last button to the first: with three buttons and the
            // third current, (2 + 1) % 3 gives 0.
            pending = buttons[(i + 1) % buttons.size()];
            Click(*pending);
            return false;
        }
    }
    return false;
}

// The names of the shown controls under root whose text is cut where it is drawn.
std::string CutTexts(const QWidget& root)
{
    // Collects names, each with a space in front, so the first space is dropped at the end. An
    // empty list becomes "none", which the expected texts contain.
    std::string cut;
    for (QWidget* widget : root.findChildren<QWidget*>())
    {
        // Names that begin with "qt_" belong to widgets Qt creates inside its own controls.
        if (!widget->isVisible() || widget->objectName().startsWith("qt_"))
        {
            continue;
        }
        bool fits = true;
        if (auto* label = qobject_cast<QLabel*>(widget))
        {
            const QString text = label->text();
            // The margin is taken off on both sides: 100 pixels of contents with a margin of 2
            // leave 96 for the text.
            const int width = label->contentsRect().width() - 2 * label->margin();
            // Rich text is passed over, because measuring the string would count its markup as
            // well.
            if (!text.isEmpty() && !Qt::mightBeRichText(text))
            {
                // A label that wraps is cut when it lacks height, a label on one line when it
                // lacks width.
                fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                         : label->fontMetrics().horizontalAdvance(text) <= width;
            }
        }
        else if (auto* button = qobject_cast<QPushButton*>(widget))
        {
            // These buttons may wrap or shrink their text, so the plain width test would report
            // them wrongly. They pass when the text fits on one line or the fitting font is still
            // at least 7 points.
            if (button->objectName().startsWith("m_pBtn") && button->parentWidget()->objectName() == "widget_2")
            {
                fits = Tessel::CWrappedButtonText::FitsOnOneLine(*button) ||
                       Tessel::CWrappedButtonText::FittingFont(*button).pointSizeF() >= 7.0;
            }
            else if (!button->text().isEmpty())
            {
                // An icon takes its width and 4 pixels, and 6 more are kept free: a text of 80
                // pixels with a 16-pixel icon needs 80 + 20 + 6 = 106.
                const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
                fits = button->fontMetrics().horizontalAdvance(button->text()) + icon + 6 <= button->width();
            }
        }
        else if (qobject_cast<QCheckBox*>(widget) != nullptr || qobject_cast<QRadioButton*>(widget) != nullptr)
        {
            // The size hint includes the indicator and its spacing, not only the text.
            fits = widget->sizeHint().width() <= widget->width();
        }
        else if (auto* edit = qobject_cast<QDateTimeEdit*>(widget))
        {
            // The edit's own line shows the text within its two-pixel side margins.
            const QLineEdit* line = edit->findChild<QLineEdit*>();
            // An edit without an inner line counts as cut, so a change in its make-up does not
            // pass unnoticed.
            fits = line != nullptr && line->fontMetrics().horizontalAdvance(line->text()) + 4 <= line->width();
        }
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
        {
            // Only the current item is measured, with 30 pixels kept for what the box draws beside
            // it.
            fits = combo->fontMetrics().horizontalAdvance(combo->currentText()) + 30 <= combo->width();
        }
        if (!fits)
        {
            // The object name is all that a failing note shows, so it has to be enough to find the
            // control.
            cut += " " + widget->objectName().toStdString();
        }
    }
    return cut.empty() ? "none" : cut.substr(1);
}

std::string Items(const QComboBox& combo)
{
    std::string items;
    for (int i = 0; i < combo.count(); ++i)
    {
        items += (i > 0 ? ", " : "") + combo.itemText(i).toStdString();
    }
    return items;
}

// Searches depth first and compares the whole text of column 0; the first match from the top wins.
// An invalid index means the text is nowhere below the parent.
QModelIndex FindRow(const QAbstractItemModel& model, const QModelIndex& parent, const QString& text)
{
    for (int row = 0; row < model.rowCount(parent); ++row)
    {
        const QModelIndex index = model.index(row, 0, parent);
        if (index.data().toString() == text)
        {
            return index;
        }
        const QModelIndex below = FindRow(model, index, text);
        if (below.isValid())
        {
            return below;
        }
    }
    return QModelIndex();
}

// Ticks the camera's check box in the window's tree with the pointer, its group opened first; false while the
// tree has not got there yet.
bool TickCamera(CSmartPictureWnd& window, const QString& camera)
{
    Tessel::CCheckBoxHeatMapGroupView* tree = window.ui.m_pCameraTreeView;
    // The rows arrive some time after the window opens, so a missing camera means trying again in
    // a later tick.
    const QModelIndex index = FindRow(*tree->model(), QModelIndex(), camera);
    if (!index.isValid())
    {
        return false;
    }
    // Opens every group above the camera; a row inside a closed group has no rectangle to click.
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
    {
        tree->expand(parent);
    }
    tree->scrollTo(index);
    const QRect box = tree->CheckIndicatorRect(index);
    // The expanding or scrolling may not have taken effect yet. Clicking outside the viewport
    // would hit another control.
    if (box.isEmpty() || !tree->viewport()->rect().contains(box))
    {
        return false;
    }
    // One click toggles the box, so a caller has to move on after true; calling again would untick
    // the camera.
    ClickAt(*tree->viewport(), box.center());
    return true;
}

// Picks the combo box's item with the pointer: opens its list, then clicks the row once the list shows.
bool PickItem(QComboBox& combo, const QString& text)
{
    QAbstractItemView* list = combo.view();
    const int row = combo.findText(text);
    // The item may be added only later, as "Facial Features" is after a camera is ticked.
    if (row < 0)
    {
        return false;
    }
    // Needs two ticks at least: the first opens the list and reports false, a later one finds it
    // visible and clicks the row.
    if (!list->isVisible())
    {
        Click(combo);
        return false;
    }
    // The list shows one column under the combo box's root index, so the row number alone would
    // not name the right item.
    const QModelIndex index = list->model()->index(row, combo.modelColumn(), combo.rootModelIndex());
    ClickAt(*list->viewport(), list->visualRect(index).center());
    return true;
}

// Tiles of the result grid that show a picture on the screen: more than a fifth of their pixels coloured.
int TilesWithPictures(const QImage& shot, const CSmartPictureWnd& window)
{
    // Looks at the screen and not at the labels' data, so a tile counts only once its picture is
    // really painted.
    int tiles = 0;
    for (OxelGUIToolkit::CPicBaseLabel* label : window.ui.m_pFrame_PictureResult->GetShownLabels())
    {
        const QRect place = OnScreen(*label);
        const int coloured =
            tessel::test::CountPixels(shot, place, [](QColor c) { return c.saturation() > 40 && c.value() > 40; });
        // Multiplying avoids a fraction: a tile of 100 by 80 has 8000 pixels and needs more than
        // 1600 coloured ones.
        tiles += coloured * 5 > place.width() * place.height() ? 1 : 0;
    }
    return tiles;
}

std::string NavigatorText(const CSmartPictureWnd& window)
{
    // The labels are found by object name and used without a check, so the navigator must keep
    // these names.
    const auto* sum = window.ui.m_pPageController->findChild<QLabel*>("pSumLabel");
    const auto* page = window.ui.m_pPageController->findChild<QLabel*>("pPageLabel");
    return "total " + sum->text().toStdString() + " page " + page->text().toStdString();
}

// Whether the "Searching..." wait of a search or page step is up: the window's own state is not yet the page's.
bool Searching()
{
    // The wait is a window of its own, so only top-level widgets are searched for the label.
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (!widget->isVisible())
        {
            continue;
        }
        for (const QLabel* label : widget->findChildren<QLabel*>())
        {
            if (label->isVisible() && label->text() == "Searching...")
            {
                return true;
            }
        }
    }
    return false;
}

// The page is shown whole: its wait is over and the grid holds as many pictures as the page has results.
bool PageShown(const CSmartPictureWnd& window, int page)
{
    const int total = window.ui.m_pPageController->findChild<QLabel*>("pSumLabel")->text().toInt();
    // With 40 results, page 1 expects 25, page 2 expects 40 - 25 = 15, and page 3 comes to -10,
    // which is raised to 0. An expected count of 0 never passes, so an empty total reads as not
    // shown yet.
    const int expected = qBound(0, total - 25 * (page - 1), 25);
    return !Searching() && window.ui.m_pPageController->GetCurrentPage() == page &&
           window.ui.m_pFrame_PictureResult->GetShownLabels().size() == expected && expected > 0;
}

bool NoticeShown(const QString& text)
{
    // Any notice still in either list matches, however old. A text that is expected a second time
    // has to be counted with NoticeCount.
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        if (notice.text == text)
        {
            return true;
        }
    }
    // The data controller's notices may be the toolkit's, which keeps what it showed.
    for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems())
    {
        if (shown.kind == OxelGUIToolkitSim::Kind::Notice && shown.text == text)
        {
            return true;
        }
    }
    return false;
}

// A picture the demo finds two faces in (its size says so).
QString TwoFacePicture()
{
    QImage image(800, 400, QImage::Format_RGB32);
    image.fill(QColor(90, 120, 150));
    QPainter painter(&image);
    painter.setBrush(QColor(240, 200, 170));
    painter.drawEllipse(QRect(150, 100, 140, 180));
    painter.drawEllipse(QRect(500, 100, 140, 180));
    // The painter has to let go of the image before the image is saved.
    painter.end();
    // Folder() is joined without a separator here and below, so it has to end with one.
    const QString path = QString::fromStdString(Folder()) + "two-faces.jpg";
    image.save(path, "JPG");
    return path;
}

// The shown top-level dialog of that title, if any.
QWidget* ShownDialog(const QString& title)
{
    // Compares the exact title and gives null when no such dialog is visible; the steps use this
    // both to wait for a dialog and to wait until it is gone.
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (widget->isVisible() && widget->windowTitle() == title)
        {
            return widget;
        }
    }
    return nullptr;
}

// Counts in the toolkit's list only, unlike NoticeShown, which also looks through the other one.
int NoticeCount(const QString& text)
{
    int count = 0;
    for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems())
    {
        count += shown.kind == OxelGUIToolkitSim::Kind::Notice && shown.text == text ? 1 : 0;
    }
    return count;
}

QString ExportFolder()
{
    const QString folder = QString::fromStdString(Folder()) + "export";
    // Creates the folder on first use; mkpath also succeeds when it already exists, so every
    // caller may go through here.
    QDir().mkpath(folder);
    return folder;
}

QStringList Exported(const QString& filter)
{
    // Takes a wildcard pattern and sorts by name, so the first entry is the same on each call.
    return QDir(ExportFolder()).entryList({filter}, QDir::Files, QDir::Name);
}

// Pixels of the detail frame's red target rectangle on the screen.
int RedPixels(const QImage& shot, const QWidget& frame)
{
    // The limits leave out pale and orange tones; only strong red with little green and blue is
    // counted.
    return tessel::test::CountPixels(shot, OnScreen(frame),
                                     [](QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; });
}

// The result tile at that place of the shown page.
OxelGUIToolkit::CPicBaseLabel* ResultTile(const CSmartPictureWnd& window, int index)
{
    // Gives null for a place the page does not fill, so the steps wait for PageShown before using
    // the result.
    return window.ui.m_pFrame_PictureResult->GetShownLabels().value(index, nullptr);
}

// One tick of reaching the face search tile, once the camera's device has logged in: its searches need the login.
bool ReachFaceTile(Tessel::CMainWindow* main, const QString& camera)
{
    // The order matters: ReachTile clicks, so it comes last and runs only when everything before
    // it holds. True means that the tile was clicked, not that its window is open.
    return main != nullptr && tessel::test::DemoCameraLogin::LoggedIn(camera) && AgreeOnThePlace(*main) &&
           ReachTile(*main, QStringLiteral("SmartPictureFace"));
}

// Ticks the camera once the window's tree has its rows.
bool TickInFilledTree(CSmartPictureWnd& window, const QString& camera)
{
    return window.ui.m_pCameraTreeView->model()->rowCount() > 0 && TickCamera(window, camera);
}

void WalkThePath()
{
    // Stands in for the file dialog, so the walk never has to operate one. The note is written
    // while the click on the select button is being handled, which is why its line follows the
    // picture page's.
    CSmartPictureWnd::SetFileDialogHook(
        [](const QString& caption, const QString&, const QString& filter)
        {
            Note("dialog " + caption.toStdString() + " " + filter.toStdString());
            return TwoFacePicture();
        });
    // The limit of 6000 ticks of 50 ms makes 300 seconds, 30 less than RunWalk grants the child.
    EveryTick(
        [](QTimer* timer, int& step, int ticks)
        {
            // Screen() handles events, and a timer event among them would enter this function
            // again in the middle of a step. Such a nested tick returns at once.
            static bool busy = false;
            if (busy)
            {
                return;
            }
            busy = true;
            // Clears the flag on each of the many returns below.
            const tessel::test::CScopeGuard idle([] { busy = false; });
            // The marker files are read on the first tick only; on a later one they would throw
            // the walk back to its start. Without a marker the walk begins at step 0.
            if (ticks == 1 && QFile::exists(QString::fromStdString(Folder() + "tiles")))
            {
                step = kTilesWalk;
            }
            if (ticks == 1 && QFile::exists(QString::fromStdString(Folder() + "results")))
            {
                step = kResultsWalk;
                CSmartPictureWnd::SetFolderDialogHook([](const QString&) { return ExportFolder(); });
            }
            if (ticks == 1 && QFile::exists(QString::fromStdString(Folder() + "library")))
            {
                step = kLibraryWalk;
            }
            Tessel::CMainWindow* main = ShownMainWindow();
            CSmartPictureWnd* face = ShownWindow(Tessel::SmartPictureFace);
            // From here on these steps may use `face` without a check. The steps that open the
            // window are left out of the ranges, as it does not exist yet, and step 1 tests for it
            // itself.
            if (((step >= 2 && step <= 10) || (step > kResultsWalk && step < kLibraryWalk) ||
                 (step > kLibraryWalk && step < kEnd)) &&
                face == nullptr)
            {
                return;
            }
            switch (step)
            {
            case 0:
                if (ReachFaceTile(main, kCamera))
                {
                    ++step;
                }
                return;
            case 1:
            {
                // The window opens before its tree is filled; the rows are the sign that it is
                // ready to be described.
                if (face == nullptr || face->ui.m_pCameraTreeView->model()->rowCount() == 0)
                {
                    return;
                }
                const auto& ui = face->ui;
                const QDate today = QDate::currentDate();
                Note("face window with " + ui.label->text().toStdString() + " and " + ui.label_9->text().toStdString() +
                     " and " + ui.label_10->text().toStdString());
                Note("search by " + Items(*ui.m_pSearchTypeCmb) + "; event type " + Items(*ui.m_pComboBoxEventType));
                Note(std::string("times ") +
                     (ui.m_pStartTime->dateTime() == QDateTime(today, QTime(0, 0, 0)) ? "today 00:00:00" : "other") +
                     " to " +
                     (ui.m_pEndTime->dateTime() == QDateTime(today, QTime(23, 59, 59)) ? "today 23:59:59" : "other"));
                Note(std::string("picture export ") + (ui.m_pBtn_PicExport->isVisible() ? "shown" : "hidden") +
                     (ui.m_pBtn_PicExport->isEnabled() ? " enabled" : " disabled"));
                Note("cut texts " + CutTexts(*face));
                // The notes above describe the window before a camera is ticked, so they come
                // before the click that changes it.
                if (TickCamera(*face, kCamera))
                {
                    ++step;
                }
                return;
            }
            case 2:
            {
                const auto& ui = face->ui;
                // Three search types are offered at first. The fourth, "Facial Features", appears
                // after the tick, so its arrival shows that the camera's abilities are known.
                if (face->m_vecCheckedCameras.isEmpty() || ui.m_pSearchTypeCmb->count() < 4)
                {
                    return;
                }
                Note("ticked " + face->m_vecCheckedCameras.first().strCameraName + ": search by " +
                     Items(*ui.m_pSearchTypeCmb));
                Note(ui.m_pSearchNumLabel->text().toStdString() + " " + ui.m_pSearchNumLineEdit->text().toStdString() +
                     (ui.m_pSearchNumLineEdit->isVisible() ? " shown" : " hidden"));
                Click(*ui.m_pSearchBtn);
                ++step;
                return;
            }
            case 3:
            {
                if (face->ui.m_pPageController->GetPageCount() < 2 || !PageShown(*face, 1))
                {
                    return;
                }
                const QImage shot = Screen();
                // PageShown tells that the grid has its labels, this that their pictures are
                // painted as well.
                if (TilesWithPictures(shot, *face) < 25)
                {
                    return;
                }
                shot.save(QString::fromStdString(Folder() + "results.png"));
                Note("page 1 shows 25 pictures; " + NavigatorText(*face));
                Note(std::string("picture export ") +
                     (face->ui.m_pBtn_PicExport->isEnabled() ? "enabled" : "disabled"));
                Note("cut texts " + CutTexts(*face));
                Click(*face->ui.m_pPageController->findChild<QPushButton*>("pNextBtn"));
                ++step;
                return;
            }
            case 4:
            case 5:
            {
                // Steps 4 and 5 share their checks: the first waits for page 2 after "Next", the
                // second for page 1 after "Previous".
                const int wanted = step == 4 ? 2 : 1;
                if (!PageShown(*face, wanted))
                {
                    return;
                }
                const QImage shot = Screen();
                const int shown = face->ui.m_pFrame_PictureResult->GetShownLabels().size();
                if (TilesWithPictures(shot, *face) < shown)
                {
                    return;
                }
                Note((step == 4 ? "next: " : "previous: ") + std::to_string(shown) + " pictures; " +
                     NavigatorText(*face));
                if (step == 4)
                {
                    Click(*face->ui.m_pPageController->findChild<QPushButton*>("pPreviousBtn"));
                }
                else
                {
                    // Back on page 1; a reversed range next.
                    face->ui.m_pStartTime->setDateTime(face->ui.m_pEndTime->dateTime().addSecs(60));
                    Click(*face->ui.m_pSearchBtn);
                }
                ++step;
                return;
            }
            case 6:
                if (!NoticeShown("The start time can't be later than or equal to end time."))
                {
                    return;
                }
                Note("reversed times: The start time can't be later than or equal to end time.");
                // Restores a valid range, which the search by picture in step 9 needs.
                face->ui.m_pStartTime->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
                ++step;
                return;
            case 7:
                if (PickItem(*face->ui.m_pSearchTypeCmb, "Picture"))
                {
                    ++step;
                }
                return;
            case 8:
                // The item was only clicked in the step before; its page has to be in front before
                // its button can be pressed.
                if (face->ui.m_pSearchTypeCmb->currentText() != "Picture" ||
                    !face->ui.m_pBtn_SelectPicture->isVisible())
                {
                    return;
                }
                Note("picture page with " + face->ui.m_pBtn_SelectPicture->text().toStdString() + ", " +
                     face->ui.label_11->text().toStdString() + " " +
                     face->ui.m_pLineEdit_PicSimilarity->text().toStdString());
                Click(*face->ui.m_pBtn_SelectPicture);
                ++step;
                return;
            case 9:
            {
                // The picture has to be analysed first, which ends in one key for each face found.
                if (face->m_listSearchPicKeys.size() < 2)
                {
                    return;
                }
                // Compared with a list of exactly one key, so a selection of both cut-outs would
                // be noted as "another".
                const auto selected = face->ui.m_pFrame_PictureFace->GetSelectedPics(nullptr);
                Note(std::to_string(face->m_listSearchPicKeys.size()) + " cut-outs, " +
                     (selected == QList<unsigned int>{face->m_listSearchPicKeys.first()} ? "the first" : "another") +
                     " selected");
                Click(*face->ui.m_pSearchBtn);
                ++step;
                return;
            }
            case 10:
            {
                if (face->m_listResultKeys.isEmpty() || !PageShown(*face, 1))
                {
                    return;
                }
                // Only the beginning and the end of the caption are checked, so the note does not
                // depend on the value in between.
                const QString caption = face->ui.m_pFrame_PictureResult->GetLabelTip(face->m_listResultKeys.first());
                Note(std::string("by picture: captions ") +
                     (caption.startsWith("Similarity:") && caption.endsWith("%") ? "Similarity:…%" : "other"));
                Screen().save(QString::fromStdString(Folder() + "bypicture.png"));
                step = kEnd;
                return;
            }
            case kTilesWalk:
                // The Office Camera logs in while the client starts; its searches need its login.
                if (main != nullptr && tessel::test::DemoCameraLogin::LoggedIn(kCamera) && AgreeOnThePlace(*main) &&
                    ReachTile(*main, QStringLiteral("SmartPictureHuman")))
                {
                    ++step;
                }
                return;
            case 12:
            {
                // Looked up in each step again, because nothing is kept between ticks but the step
                // number.
                CSmartPictureWnd* human = ShownWindow(Tessel::SmartPictureHuman);
                if (human == nullptr || !TickCamera(*human, kCamera))
                {
                    return;
                }
                ++step;
                return;
            }
            case 13:
            {
                CSmartPictureWnd* human = ShownWindow(Tessel::SmartPictureHuman);
                // Ticking the camera starts the question whether it can search for human bodies;
                // the controls are described after the answer.
                if (human == nullptr || human->m_vecCheckedCameras.isEmpty() || !human->m_bHumanSearchSupported)
                {
                    return;
                }
                // "Appearance" is offered on a Chinese client only; the demo's client speaks English.
                const auto& ui = human->ui;
                Note(std::string("human body: By Picture ") +
                     (ui.m_pCheckBoxByPicture->isChecked() ? "ticked" : "not") + ", Appearance " +
                     (ui.m_pCheckBoxHumanMode->isVisible() ? "shown" : "hidden") + ", count " +
                     ui.m_pSearchNumLineEdit->text().toStdString() + ", similarity " +
                     ui.m_pLineEdit_PicSimilarity->text().toStdString() + ", " +
                     ui.m_pBtn_SelectPicture->text().toStdString());
                Note("cut texts " + CutTexts(*human));
                // There is no step 14: counting on by one would reach the default branch and close
                // the client.
                step = 15;
                return;
            }
            case 15:
                if (main != nullptr && ReachTile(*main, QStringLiteral("SmartPictureVehicle")))
                {
                    ++step;
                }
                return;
            case 17:
                if (main != nullptr && ReachTile(*main, QStringLiteral("SmartPictureBehavior")))
                {
                    ++step;
                }
                return;
            case 16:
            case 18:
            {
                // Steps 16 and 18 share this case; the even numbers describe the window that the
                // odd step before them opened.
                const bool vehicle = step == 16;
                CSmartPictureWnd* window =
                    ShownWindow(vehicle ? Tessel::SmartPictureVehicle : Tessel::SmartPictureBehavior);
                if (window == nullptr || window->ui.m_pCameraTreeView->model()->rowCount() == 0)
                {
                    return;
                }
                const auto& ui = window->ui;
                std::string shown;
                // The map sorts by name, so the controls are noted alphabetically whatever their
                // order here: "plate search start stop tree".
                const std::map<std::string, const QWidget*> controls = {
                    {"plate", ui.m_pLineEdit_Plate},  {"search type", ui.m_pSearchTypeCmb},
                    {"conditions", ui.stackedWidget}, {"event type", ui.m_pComboBoxEventType},
                    {"name", ui.m_pNameLineEdit},     {"count", ui.m_pSearchNumLineEdit},
                    {"start", ui.m_pStartTime},       {"stop", ui.m_pEndTime},
                    {"search", ui.m_pSearchBtn},      {"tree", ui.m_pCameraTreeView}};
                for (const auto& control : controls)
                {
                    shown += control.second->isVisible() ? " " + control.first : "";
                }
                Note(std::string(vehicle ? "vehicle:" : "behaviour:") + shown);
                Note("cut texts " + CutTexts(*window));
                // Leads from 16 to 17, which opens the next tile, and from 18 to 19, which has no
                // case and so ends the walk in the default branch.
                ++step;
                return;
            }
            case kResultsWalk:
                if (ReachFaceTile(main, kCamera))
                {
                    ++step;
                }
                return;
            case kResultsWalk + 1:
                if (TickInFilledTree(*face, kCamera))
                {
                    ++step;
                }
                return;
            case kResultsWalk + 2:
                // The same sign as in step 2 that the camera's search types have arrived.
                if (face->m_vecCheckedCameras.isEmpty() || face->ui.m_pSearchTypeCmb->count() < 4)
                {
                    return;
                }
                Click(*face->ui.m_pSearchBtn);
                ++step;
                return;
            case kResultsWalk + 3:
            {
                // The cheaper check comes first, so the screen is grabbed only when the page is
                // complete.
                if (!PageShown(*face, 1) || TilesWithPictures(Screen(), *face) < 25)
                {
                    return;
                }
                Click(*ResultTile(*face, 1));
                ++step;
                return;
            }
            case kResultsWalk + 4:
            {
                const auto& ui = face->ui;
                // The key tells that a result was chosen, the pixmap that its large picture has
                // been loaded; the two need not come in the same tick.
                if (face->m_uShownResultKey == 0 || face->m_pixBigPicture.isNull())
                {
                    return;
                }
                const QImage shot = Screen();
                // The target frame is drawn over the picture, so the screen is tested for it and
                // not the loaded pixmap.
                if (RedPixels(shot, *ui.m_pFrameBigPicture) < 40)
                {
                    return;
                }
                shot.save(QString::fromStdString(Folder() + "detail.png"));
                Note("detail: " + ui.m_pLabelHumanMode->text().toStdString() + ", red target drawn");
                // Compares without a fraction: in a column of 600 pixels the picture needs at
                // least 200.
                Note(std::string("picture ") +
                     (ui.m_pFrameBigPicture->height() * 3 >= ui.widget_4->height() ? "a third or more" : "squeezed") +
                     " of the column, playback " + (ui.m_pFrame_BigPicture->height() >= 320 ? "320 or more" : "less") +
                     ", Play " + (ui.m_pFrame_BigPicture->GetUi()->m_pBtnPlay->isEnabled() ? "enabled" : "disabled"));
                Note("cut texts " + CutTexts(*face));
                Click(*ui.m_pBtn_PicExport);
                ++step;
                return;
            }
            case kResultsWalk + 5:
            case kResultsWalk + 6:
            {
                // Two tiles ticked with their own check boxes.
                auto* box = ResultTile(*face, step - kResultsWalk - 5)->findChild<QCheckBox*>("m_pPicCheckBox");
                // The step number picks the tile: step 35 takes tile 0 and step 36 tile 1. The box
                // becomes usable after the click on the export button.
                if (box == nullptr || !box->isVisible())
                {
                    return;
                }
                Click(*box);
                ++step;
                return;
            }
            case kResultsWalk + 7:
                // The number in the caption follows the ticks, so this waits until both clicks
                // have been counted.
                if (face->ui.m_pBtn_Export->text() != "Export(2)")
                {
                    return;
                }
                Note("ticked two: " + face->ui.m_pBtn_Export->text().toStdString() + ", " +
                     face->ui.m_pBtn_SelectAll->text().toStdString() + ", " +
                     face->ui.m_pBtn_Return->text().toStdString());
                Click(*face->ui.m_pBtn_Export);
                ++step;
                return;
            case kResultsWalk + 8:
                // The files are counted only after this notice, as the download goes on after the
                // click.
                if (!NoticeShown("Picture(s) are downloaded."))
                {
                    return;
                }
                Note("Picture(s) are downloaded.: " + std::to_string(Exported("*.jpg").size()) + " JPEGs");
                Click(*face->ui.m_pBtn_Return);
                ++step;
                return;
            case kResultsWalk + 9:
                if (!face->ui.m_pBtn_CurrentPage->isVisible())
                {
                    return;
                }
                Click(*face->ui.m_pBtn_CurrentPage);
                ++step;
                return;
            case kResultsWalk + 10:
            {
                // The first "Exported." belongs to the current page; the later export of a block
                // waits for a second one.
                if (NoticeCount("Exported.") < 1)
                {
                    return;
                }
                const QStringList sheets = Exported("ExportAlarmResult*.xls");
                // value(0) gives an empty name when nothing was exported, so opening fails and the
                // note says "no workbook".
                QFile sheet(ExportFolder() + "/" + sheets.value(0));
                QList<QStringList> rows;
                const bool workbook =
                    sheet.open(QIODevice::ReadOnly) && tessel::test::ReadXmlWorkbook(sheet.readAll(), rows);
                // The first row is the header and is not counted: 26 rows read give 25. qMax keeps
                // an empty sheet at 0 instead of -1.
                Note("Exported.: " + std::to_string(sheets.size()) + " package, " +
                     (workbook ? "a workbook" : "no workbook") + " of " + std::to_string(qMax(0, rows.size() - 1)) +
                     " rows, header " + rows.value(0).join(QStringLiteral(", ")).toStdString());
                Click(*face->ui.m_pBtn_Download);
                ++step;
                return;
            }
            case kResultsWalk + 11:
            {
                QWidget* range = ShownDialog("Select Export Range");
                // The dialog may not be up yet, so its table is looked for only when it exists.
                auto* table = range != nullptr ? range->findChild<QTableWidget*>("m_pExportTable") : nullptr;
                if (table == nullptr || table->rowCount() == 0 || table->cellWidget(0, 2) == nullptr)
                {
                    return;
                }
                // Two things must hold: no horizontal scroll bar, and each section wide enough for
                // its header with 8 pixels to spare.
                bool headersFit = !table->horizontalScrollBar()->isVisible();
                for (int column = 0; column < table->columnCount(); ++column)
                {
                    const QString header = table->horizontalHeaderItem(column)->text();
                    headersFit = headersFit && table->horizontalHeader()->fontMetrics().horizontalAdvance(header) + 8 <=
                                                   table->horizontalHeader()->sectionSize(column);
                }
                const auto* download = qobject_cast<QAbstractButton*>(table->cellWidget(0, 2));
                // An icon can be set and still have no picture to draw, so its available sizes are
                // asked for as well.
                Note("Select Export Range: " + table->item(0, 0)->text().toStdString() + " " +
                     table->item(0, 1)->text().toStdString() + ", download button " +
                     (download != nullptr && !download->icon().isNull() && !download->icon().availableSizes().isEmpty()
                          ? "with its picture"
                          : "without a picture") +
                     ", headers " + (headersFit ? "fit" : "cut") + "; cut texts " + CutTexts(*range));
                Click(*table->cellWidget(0, 2));
                ++step;
                return;
            }
            case kResultsWalk + 12:
            {
                QWidget* range = ShownDialog("Select Export Range");
                // The notice of the page export is still in the list, so only a count of two shows
                // that the block is done.
                if (NoticeCount("Exported.") < 2 || range == nullptr)
                {
                    return;
                }
                Note("block exported: " + std::to_string(Exported("ExportAlarmResult*.xls").size()) + " packages");
                auto* cancel = range->findChild<QPushButton*>("CancelBtn");
                // Uses the dialog's own button when it can be clicked and closes the dialog
                // directly otherwise; the next step waits until it is gone.
                if (cancel != nullptr && cancel->isVisible())
                {
                    Click(*cancel);
                }
                else
                {
                    range->close();
                }
                ++step;
                return;
            }
            case kResultsWalk + 13:
            {
                // The click goes to the window on top, so the dialog must have left before a tile
                // behind it can be pressed.
                if (ShownDialog("Select Export Range") != nullptr)
                {
                    return;
                }
                auto* button = ResultTile(*face, 2)->findChild<QToolButton*>("m_pPicButton");
                if (button == nullptr || !button->isVisible())
                {
                    return;
                }
                Click(*button);
                ++step;
                return;
            }
            case kResultsWalk + 14:
                if (!NoticeShown("It is already added to picture search condition."))
                {
                    return;
                }
                // As many search pictures as the demo finds faces in that result's picture.
                Note(std::string("search by a result: ") +
                     (face->m_listSearchPicKeys.isEmpty() ? "no" : "its faces as") + " search pictures, conditions " +
                     face->ui.m_pSearchTypeCmb->currentText().toStdString());
                ++step;
                return;
            case kResultsWalk + 15:
                if (PickItem(*face->ui.m_pSearchTypeCmb, "EventType"))
                {
                    ++step;
                }
                return;
            case kResultsWalk + 16:
                // PickItem acts only once the event types are in force, and it needs several ticks
                // itself, so this step repeats until the row was clicked.
                if (face->ui.m_pSearchTypeCmb->currentText() != "EventType" ||
                    !PickItem(*face->ui.m_pComboBoxEventType, "Face Picture Comparison"))
                {
                    return;
                }
                ++step;
                return;
            case kResultsWalk + 17:
                if (face->ui.m_pComboBoxEventType->currentText() != "Face Picture Comparison")
                {
                    return;
                }
                Click(*face->ui.m_pSearchBtn);
                ++step;
                return;
            case kResultsWalk + 18:
                // The mode is checked too, because the grid left by the earlier search could
                // satisfy the other two conditions.
                if (face->m_nFaceSearchMode != 2 || !PageShown(*face, 1) || TilesWithPictures(Screen(), *face) < 1)
                {
                    return;
                }
                Click(*ResultTile(*face, 0));
                ++step;
                return;
            case kResultsWalk + 19:
            {
                const auto& ui = face->ui;
                // A comparison has a second picture and a similarity in its text; the earlier
                // detail view had neither, so this cannot pass on what it left.
                if (face->m_uShownResultKey == 0 || face->m_pixSecondPicture.isNull() ||
                    !ui.m_pLabelHumanMode->text().contains("Similarity:"))
                {
                    return;
                }
                Screen().save(QString::fromStdString(Folder() + "comparison.png"));
                // The fields of the line are separated by two spaces. The last one is cut at its
                // colon, so "Similarity: 85%" is noted as "Similarity" and the value does not
                // matter.
                const QString line = ui.m_pLabelHumanMode->text();
                Note("comparison: two pictures, " + line.section("  ", -1).section(':', 0, 0).toStdString() +
                     " shown, More " + (ui.m_pMoreBtn->isVisible() ? "shown" : "hidden") + "; cut texts " +
                     CutTexts(*ui.widget_3));
                Click(*ui.m_pMoreBtn);
                ++step;
                return;
            }
            case kResultsWalk + 20:
            {
                QWidget* more = ShownDialog("Face Picture Comparison Info");
                if (more == nullptr)
                {
                    return;
                }
                Screen().save(QString::fromStdString(Folder() + "more.png"));
                Note("Face Picture Comparison Info " + std::to_string(more->width()) + "x" +
                     std::to_string(more->height()) + "; cut texts " + CutTexts(*more));
                more->close();
                step = kEnd;
                return;
            }
            case kLibraryWalk:
            case kLibraryWalk + 1:
                // The face search tile, then the recorder's camera in its tree.
                if (step == kLibraryWalk ? ReachFaceTile(main, kLibraryCamera)
                                         : TickInFilledTree(*face, kLibraryCamera))
                {
                    ++step;
                }
                return;
            case kLibraryWalk + 2:
                // Goes on only for the recorder's camera without the search over HTTP, so that the
                // search takes the library's own protocol.
                if (face->m_vecCheckedCameras.size() != 1 ||
                    face->m_vecCheckedCameras.first().strCameraName != kLibraryCamera ||
                    face->m_capFaceDataLibrary.supportFCSearchByORVIX)
                {
                    return;
                }
                // Stays on this step until the item was clicked; the next step then checks that
                // the choice took effect.
                if (PickItem(*face->ui.m_pSearchTypeCmb, "Picture"))
                {
                    ++step;
                }
                return;
            case kLibraryWalk + 3:
                if (face->ui.m_pSearchTypeCmb->currentText() != "Picture" ||
                    !face->ui.m_pBtn_SelectPicture->isVisible())
                {
                    return;
                }
                // Low enough that the recorder's matches fill more than one page.
                face->ui.m_pLineEdit_PicSimilarity->setText(QStringLiteral("70"));
                Click(*face->ui.m_pBtn_SelectPicture);
                ++step;
                return;
            case kLibraryWalk + 4:
                // The library's own analysis of the picture, after its import to the recorder.
                if (face->m_mapSearchFaceModels.isEmpty() || QApplication::activeModalWidget() != nullptr)
                {
                    return;
                }
                Note("cut-outs by the library's analysis: " + std::to_string(face->m_listSearchPicKeys.size()));
                Click(*face->ui.m_pSearchBtn);
                ++step;
                return;
            case kLibraryWalk + 5:
            case kLibraryWalk + 6:
            {
                const int wanted = step == kLibraryWalk + 5 ? 1 : 2;
                // Makes sure that the search did not go over the device's HTTP interface before
                // its page is looked at.
                if (face->m_bSearchByDeviceInterface || !PageShown(*face, wanted))
                {
                    return;
                }
                const QImage shot = Screen();
                const int shown = face->ui.m_pFrame_PictureResult->GetShownLabels().size();
                if (TilesWithPictures(shot, *face) < shown)
                {
                    return;
                }
                // Writes down the sizes of two maps, since the source of the records is the point
                // of this walk: all should lie in m_mapResultHeads and none in m_mapFaceResults.
                Note("page " + std::to_string(wanted) + ": " + std::to_string(shown) + " pictures, " +
                     std::to_string(face->m_mapResultHeads.size()) + " of its records, " +
                     std::to_string(face->m_mapFaceResults.size()) + " others; " + NavigatorText(*face));
                if (wanted == 1)
                {
                    shot.save(QString::fromStdString(Folder() + "library.png"));
                    Click(*face->ui.m_pPageController->findChild<QPushButton*>("pNextBtn"));
                    ++step;
                    return;
                }
                step = kEnd;
                return;
            }
            default:
                // Reached by kEnd and by any number without a case, such as 19 after the tiles.
                if (main != nullptr)
                {
                    // Stopped first, so that no further tick runs while the client closes.
                    timer->stop();
                    // The answer has to be waiting before close() is called, as the question on
                    // leaving is asked during that call.
                    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
                    main->close();
                }
                return;
            }
        },
        // 50 ms ticks for five minutes, within the parent's wait.
        6000);
}

// The help point's calls and the door's remote-open requests open windows of their own over the tabs; `walk`
// names the walk other than the face search's ("tiles": the human body, vehicle and behaviour tiles; "results";
// "library": the recorder's face search on the library's own protocol).
void RunWalk(ChildRun& run, const char* walk)
{
    // The folder is edited in the callback, before the child reads it. A fatal check in there
    // leaves only the callback, so the tests look at HasFatalFailure after this returns.
    RunInFreshFolder(
        "/tmp/tessel_smartpicture_XXXXXX", run,
        [walk](const fs::path& folder)
        {
            QFile file(QString::fromStdString((folder / "SimSite.xml").string()));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            QString site = QString::fromUtf8(file.readAll());
            file.close();
            // Matches self-closing HelpCall elements whose first attribute is a numeric Every; a
            // different order of attributes in the site file would not match.
            site.remove(QRegularExpression(R"(<HelpCall Every="\d+"[^>]*/>)"));
            site.remove(QRegularExpression(R"(<Alarm Type="DoorRequest"[^>]*/>)"));
            // Truncated because the new text is shorter; otherwise the end of the old file would
            // remain behind it.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(site.toUtf8());
            file.close();
            if (walk != nullptr)
            {
                // Opening the file for writing creates it empty. Only its name counts, and it must
                // equal one of the names WalkThePath looks for.
                QFile marker(QString::fromStdString((folder / walk).string()));
                ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
            }
        },
        // The face walk's searches and pages take minutes under the sanitizers on a loaded machine.
        std::chrono::seconds(330));
}

TEST(SmartPictureClientPathTest, TheFaceSearchTileSearchesAndPagesTheOfficeCameraAndSearchesByAPicture)
{
    ChildRun run;
    RunWalk(run, nullptr);
    // A fatal failure inside RunWalk ends that function but not this test, so it has to be asked
    // for here.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(run.ended);
    // Compared as one text, so a missing, repeated or reordered note fails too. The 40 results
    // make two pages of 25 and 15.
    EXPECT_EQ(run.result,
              "face window with Camera and Pictures and Details\n"
              "search by EventType, Picture, Person Name; event type All, Face Picture Comparison, "
              "Stranger Detection Alarm\n"
              "times today 00:00:00 to today 23:59:59\n"
              "picture export shown disabled\n"
              "cut texts none\n"
              "ticked Open Office_Office Camera: search by EventType, Picture, Person Name, Facial Features\n"
              "Number of Result to Show: 1000 shown\n"
              "page 1 shows 25 pictures; total 40 page 1/2\n"
              "picture export enabled\n"
              "cut texts none\n"
              "next: 15 pictures; total 40 page 2/2\n"
              "previous: 25 pictures; total 40 page 1/2\n"
              "reversed times: The start time can't be later than or equal to end time.\n"
              "picture page with Select A Picture, Similarity: 80\n"
              "dialog Please Select A Picture File Picture Files(*.jpg *.jpeg)\n"
              "2 cut-outs, the first selected\n"
              "by picture: captions Similarity:…%\n");
    for (const char* shot : {"results.png", "bypicture.png"})
    {
        // A file that is missing or unreadable loads as a null image, so this checks that the walk
        // reached the point of saving it.
        EXPECT_FALSE(QImage(QString::fromStdString((run.folder / shot).string())).isNull()) << shot;
    }
    std::error_code ignored;
    // With an error code the removal does not throw, so a leftover file cannot fail the test.
    fs::remove_all(run.folder, ignored);
}

// The total of 26 is one more than a page holds, so the second page shows a single picture, and
// both pages have to take their records from the same map.
TEST(SmartPictureClientPathTest, ALibraryProtocolSearchOfTheRecorderShowsItsOwnFacesOnBothPages)
{
    ChildRun run;
    RunWalk(run, "library");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.result, "dialog Please Select A Picture File Picture Files(*.jpg *.jpeg)\n"
                          "cut-outs by the library's analysis: 1\n"
                          "page 1: 25 pictures, 25 of its records, 0 others; total 26 page 1/2\n"
                          "page 2: 1 pictures, 1 of its records, 0 others; total 26 page 2/2\n");
    EXPECT_FALSE(QImage(QString::fromStdString((run.folder / "library.png").string())).isNull());
    std::error_code ignored;
    fs::remove_all(run.folder, ignored);
}

// One child visits all three windows in turn, which saves starting the client three times.
TEST(SmartPictureClientPathTest, TheHumanBodyVehicleAndBehaviourTilesOpenTheirWindowsWithTheirControls)
{
    ChildRun run;
    RunWalk(run, "tiles");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(run.ended);
    // The lists of controls are in alphabetical order because they come out of a map; a newly
    // visible control has to be put in at its sorted place.
    EXPECT_EQ(run.result,
              "human body: By Picture ticked, Appearance hidden, count 1000, similarity 50, Select A Picture\n"
              "cut texts none\n"
              "vehicle: plate search start stop tree\n"
              "cut texts none\n"
              "behaviour: search start stop tree\n"
              "cut texts none\n");
    std::error_code ignored;
    fs::remove_all(run.folder, ignored);
}

// Follows one result through everything that can be done with it. The counts depend on each other:
// the workbook holds the 25 rows of the page, the range "1-40" covers all results, and the second
// package is added to the first.
TEST(SmartPictureClientPathTest, AResultShowsInDetailExportsAndSearchesByItsPicture)
{
    ChildRun run;
    RunWalk(run, "results");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.result, "detail: Camera:Open Office_Office Camera, red target drawn\n"
                          "picture a third or more of the column, playback 320 or more, Play enabled\n"
                          "cut texts none\n"
                          "ticked two: Export(2), Select All, Return\n"
                          "Picture(s) are downloaded.: 2 JPEGs\n"
                          "Exported.: 1 package, a workbook of 25 rows, header Number, Device, Channels\n"
                          "Select Export Range: 1 1-40, download button with its picture, headers fit; cut texts none\n"
                          "block exported: 2 packages\n"
                          "search by a result: its faces as search pictures, conditions Picture\n"
                          "comparison: two pictures, Similarity shown, More shown; cut texts none\n"
                          "Face Picture Comparison Info 900x640; cut texts none\n");
    for (const char* shot : {"detail.png", "comparison.png", "more.png"})
    {
        EXPECT_FALSE(QImage(QString::fromStdString((run.folder / shot).string())).isNull()) << shot;
    }
    std::error_code ignored;
    fs::remove_all(run.folder, ignored);
}
} // namespace

int main(int argc, char** argv)
{
    // The same executable serves as test runner and as client, so the walk is handed over here for
    // the child to run.
    return tessel::test::ClientPath::Main(argc, argv, WalkThePath);
}
