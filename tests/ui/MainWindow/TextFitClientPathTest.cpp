// Every text of the running client fits its widget, on a fresh application folder with the demo site: the main
// window at 1024x768 and at 1280x1024, then each window and dialog that the module entries of the menus and
// the control panel open. A label, button, tab or header whose text is wider than its room is cut, unless the
// widget elides on purpose and shows the whole text as its tool tip. No window title is a class or form name.
// A sibling walk opens every dialog entry of the title's menus at both sizes and checks what each opens.
// The client runs in a process of its own (this executable with --folder), which notes what it saw.

#include "ui/ControlPanel/PanelItemLabel.h"
#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/MainWindow.h"
#include "ui/MainWindow/ViewStoregeManager.h"

#include "tests/support/ClientPath.h"
#include "tests/support/Layouts.h"
#include "tests/support/Wait.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QDataStream>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtGui/QWindow>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtGui/QTextDocument>

#include <OxelGUIToolkit/UiSingleton.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using namespace tessel::test::ClientPath;

std::string Path(const QWidget* widget)
{
    const QWidget* window = widget->window();
    std::string title = window->windowTitle().toStdString();
    if (title.empty())
    {
        title = window->metaObject()->className();
    }
    return title + " > " + widget->metaObject()->className() + "#" + widget->objectName().toStdString();
}

bool Shown(const QWidget* widget)
{
    return widget->isVisible() && widget->width() > 0 && widget->height() > 0 &&
           widget->visibleRegion().boundingRect().width() > 0;
}

bool ElidesWithTip(const QWidget* widget, const QString& text)
{
    return !widget->toolTip().isEmpty() && widget->toolTip().contains(text);
}

int Widest(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
    {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

void CheckLabel(const QLabel* label, std::vector<std::string>& cuts)
{
    QString text = label->text();
    if (text.isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
    {
        return;
    }
    if (label->wordWrap())
    {
        // A wrapping label is cut when its lines need more height than it has.
        const int need = label->heightForWidth(label->width());
        if (need > label->height() && !ElidesWithTip(label, text))
        {
            cuts.push_back(Path(label) + " \"" + text.toStdString() + "\" needs height " + std::to_string(need) +
                           " has " + std::to_string(label->height()));
        }
        return;
    }
    if (Qt::mightBeRichText(text) && label->textFormat() != Qt::PlainText)
    {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    const int room = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
    const int need = Widest(label->fontMetrics(), text);
    if (need > room && !ElidesWithTip(label, text))
    {
        cuts.push_back(Path(label) + " \"" + text.toStdString() + "\" needs " + std::to_string(need) + " has " +
                       std::to_string(room));
    }
}

void CheckButton(const QAbstractButton* button, std::vector<std::string>& cuts)
{
    QString text = button->text();
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    if (text.isEmpty())
    {
        return;
    }
    int room = button->contentsRect().width();
    if (qobject_cast<const QCheckBox*>(button) != nullptr || qobject_cast<const QRadioButton*>(button) != nullptr)
    {
        const bool check = qobject_cast<const QCheckBox*>(button) != nullptr;
        room -= button->style()->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                                             nullptr, button) +
                button->style()->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
                                             nullptr, button);
    }
    else if (auto* tool = qobject_cast<const QToolButton*>(button))
    {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
        {
            return;
        }
        if (tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !tool->icon().isNull())
        {
            room -= tool->iconSize().width() + 4;
        }
    }
    else if (!button->icon().isNull())
    {
        room -= button->iconSize().width() + 4;
    }
    if (button->hasHeightForWidth())
    {
        // A button that wraps its text is cut when its lines need more room than it has.
        const QRect lines = button->fontMetrics().boundingRect(QRect(0, 0, std::max(1, room), 100000),
                                                               Qt::AlignCenter | Qt::TextWordWrap, text);
        if ((lines.width() > room || lines.height() > button->contentsRect().height()) && !ElidesWithTip(button, text))
        {
            cuts.push_back(Path(button) + " \"" + text.toStdString() + "\" needs " + std::to_string(lines.width()) +
                           "x" + std::to_string(lines.height()) + " has " + std::to_string(room) + "x" +
                           std::to_string(button->contentsRect().height()));
        }
        return;
    }
    const int need = Widest(button->fontMetrics(), text);
    if (need > room && !ElidesWithTip(button, text))
    {
        cuts.push_back(Path(button) + " \"" + text.toStdString() + "\" needs " + std::to_string(need) + " has " +
                       std::to_string(room));
    }
}

void CheckTabs(const QTabBar* tabs, std::vector<std::string>& cuts)
{
    for (int i = 0; i < tabs->count(); ++i)
    {
        QString text = tabs->tabText(i);
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        if (text.isEmpty() || !tabs->isTabVisible(i))
        {
            continue;
        }
        int room = tabs->tabRect(i).width() - 2 * tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs) / 2;
        if (!tabs->tabIcon(i).isNull())
        {
            room -= tabs->iconSize().width() + 4;
        }
        const int need = tabs->fontMetrics().horizontalAdvance(text);
        if (need > room && !tabs->tabToolTip(i).contains(text))
        {
            cuts.push_back(Path(tabs) + " tab \"" + text.toStdString() + "\" needs " + std::to_string(need) +
                           " has " + std::to_string(room));
        }
    }
}

void CheckHeader(const QHeaderView* header, std::vector<std::string>& cuts)
{
    const QAbstractItemModel* model = header->model();
    if (model == nullptr)
    {
        return;
    }
    const int count = header->orientation() == Qt::Horizontal ? model->columnCount(header->rootIndex())
                                                               : model->rowCount(header->rootIndex());
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int section = 0; section < count; ++section)
    {
        if (header->isSectionHidden(section) || header->sectionSize(section) <= 0)
        {
            continue;
        }
        const QString text = model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty() || header->orientation() != Qt::Horizontal)
        {
            continue;
        }
        const int need = header->fontMetrics().horizontalAdvance(text);
        const int room = header->sectionSize(section) - 2 * margin;
        const QString tip = model->headerData(section, header->orientation(), Qt::ToolTipRole).toString();
        if (need > room && !tip.contains(text))
        {
            cuts.push_back(Path(header) + " column \"" + text.toStdString() + "\" needs " + std::to_string(need) +
                           " has " + std::to_string(room));
        }
    }
}

// The texts that do not fit in the window, one line each.
std::vector<std::string> Cuts(QWidget* window)
{
    std::vector<std::string> cuts;
    for (QWidget* widget : window->findChildren<QWidget*>())
    {
        if (!Shown(widget))
        {
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(widget))
        {
            CheckLabel(label, cuts);
        }
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        {
            CheckButton(button, cuts);
        }
        else if (auto* tabs = qobject_cast<QTabBar*>(widget))
        {
            CheckTabs(tabs, cuts);
        }
        else if (auto* header = qobject_cast<QHeaderView*>(widget))
        {
            CheckHeader(header, cuts);
        }
    }
    return cuts;
}

// A title that is a class or form name: "CAlarmEvent", "Form", "AlarmInfo".
bool InternalTitle(const QString& title)
{
    static const QRegularExpression internal(
        QStringLiteral("^(Form|Frame|Dialog|Widget|C[A-Z][A-Za-z]+|[A-Za-z]+[a-z][A-Z][A-Za-z]*)$"));
    return internal.match(title).hasMatch();
}

void NoteShown(QWidget* window, const std::string& where, std::set<std::string>& noted);

// Each page of the window's tab and stacked widgets in turn, as an operator clicks through them.
void NotePages(QWidget* window, const std::string& where, std::set<std::string>& noted)
{
    for (QStackedWidget* pages : window->findChildren<QStackedWidget*>())
    {
        if (!Shown(pages) || pages->count() < 2)
        {
            continue;
        }
        auto* tabs = qobject_cast<QTabWidget*>(pages->parentWidget());
        const int was = pages->currentIndex();
        for (int page = 0; page < pages->count(); ++page)
        {
            if (tabs != nullptr)
            {
                tabs->setCurrentIndex(page);
            }
            else
            {
                pages->setCurrentIndex(page);
            }
            QApplication::processEvents();
            NoteShown(window, where, noted);
        }
        if (tabs != nullptr)
        {
            tabs->setCurrentIndex(was);
        }
        else
        {
            pages->setCurrentIndex(was);
        }
    }
}

void NoteWindow(QWidget* window, const std::string& where, std::set<std::string>& noted)
{
    NoteShown(window, where, noted);
    NotePages(window, where, noted);
}

void NoteShown(QWidget* window, const std::string& where, std::set<std::string>& noted)
{
    // Texts that changed a moment ago (the alarm bar's newest alarm, the title's clock) get their room first.
    tessel::test::SettleLayouts();
    if (InternalTitle(window->windowTitle()))
    {
        const std::string line = "title " + window->windowTitle().toStdString() + " of " + where;
        if (noted.insert(line).second)
        {
            Note(line);
        }
    }
    for (const std::string& cut : Cuts(window))
    {
        const std::string line = "cut " + cut + " in " + where;
        if (noted.insert(cut).second)
        {
            Note(line);
        }
    }
}

// Windows other than the main window that are up now: dialogs and floating modules, no menus or tips.
std::vector<QWidget*> OtherWindows(const QWidget* mainWindow)
{
    std::vector<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (widget == mainWindow || !widget->isVisible() || qobject_cast<QMenu*>(widget) != nullptr ||
            widget->windowType() == Qt::ToolTip || widget->inherits("QTipLabel") || widget->width() < 40)
        {
            continue;
        }
        windows.push_back(widget);
    }
    return windows;
}

// The entries that would end or lock the session, or hand the display to another program.
bool Skipped(const QAction* action)
{
    static const std::set<QString> frames = {"Exit", "SwitchUser", "Lock", "LockUser", "Logout"};
    return frames.count(action->property("Tessel-FrameID").toString()) != 0;
}

// Ticks through a walk of the main window: once it is up it shows at 1024x768 (step 0), then every later tick goes
// to `steps` with it.
void WalkMainWindow(std::function<void(QTimer* timer, int& step, Tessel::CMainWindow* window)> steps, int limit = 2400)
{
    EveryTick(
        [steps = std::move(steps)](QTimer* timer, int& step, int)
        {
            Tessel::CMainWindow* window = ShownMainWindow();
            if (step != 0)
            {
                steps(timer, step, window);
            }
            else if (window != nullptr)
            {
                window->showNormal();
                window->resize(1024, 768);
                ++step;
            }
        },
        limit);
}

// Whether `window` has `size` and its shown widgets stand where they stood at the last call, whose places `last`
// keeps.
bool Settled(QWidget* window, const QSize& size, QByteArray& last)
{
    tessel::test::SettleLayouts();
    QByteArray places;
    QDataStream out(&places, QIODevice::WriteOnly);
    out << window->size();
    for (const QWidget* widget : window->findChildren<QWidget*>())
    {
        if (widget->isVisible())
        {
            out << widget->geometry();
        }
    }
    const bool same = window->size() == size && places == last;
    last = places;
    return same;
}

// Whether the module of that frame shows as a page of the main window, as a module that opens no window of its own
// does once its opening has returned.
bool ShownAsPage(const QWidget* mainWindow, const QString& frame, const QString& plugin)
{
    tessel::IAbstractWidget* module =
        OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance()->GetAbstractWidget(frame, plugin);
    const QWidget* view = module != nullptr ? module->GetOperatorView() : nullptr;
    return view != nullptr && view->window() == mainWindow && view->isVisible();
}

// Ends the run once the walk has been through all its entries: true then.
bool EndedAtLast(QTimer* timer, size_t at, size_t entries)
{
    if (at < entries)
    {
        return false;
    }
    Note("done");
    timer->stop();
    QCoreApplication::exit(0);
    return true;
}

void WalkTheWindows()
{
    // What an operator opens: the module entries of the menus, then the control panel's tiles.
    struct Entry
    {
        std::string first;
        std::function<void()> second;
        // Its module is up as a page of the main window.
        std::function<bool(const QWidget* mainWindow)> page;
    };
    auto entries = std::make_shared<std::vector<Entry>>();
    auto at = std::make_shared<size_t>(0);
    auto since = std::make_shared<int>(0);
    auto noted = std::make_shared<std::set<std::string>>();
    auto layout = std::make_shared<QByteArray>();
    // Whether the current entry's opening has returned: a module that opens as a page is up by then.
    auto returned = std::make_shared<bool>(false);
    WalkMainWindow(
        [entries, at, since, noted, layout, returned](QTimer* timer, int& step, Tessel::CMainWindow* window)
        {
            // Opens the next entry once what the last one opened has closed (step 5 waits for what it opens), or
            // ends the walk after the last one.
            const auto openNext = [&]
            {
                if (EndedAtLast(timer, *at, entries->size()))
                {
                    return;
                }
                if (!OtherWindows(window).empty() && ++*since < 40)
                {
                    // What the last entry opened is still closing.
                    return;
                }
                *since = 0;
                *returned = false;
                QTimer::singleShot(0, window,
                                   [open = (*entries)[*at].second, returned]
                                   {
                                       open();
                                       *returned = true;
                                   });
                step = 5;
            };
            switch (step)
            {
            case 1:
            case 3:
                // Measured as the user sees it: once the window has its new size and its layouts have stopped
                // moving, which a loaded machine can take well past the first ticks.
                if (++*since < 10 ||
                    (!Settled(window, step == 1 ? QSize(1024, 768) : QSize(1280, 1024), *layout) && *since < 400))
                {
                    return;
                }
                *since = 0;
                layout->clear();
                NoteWindow(window, step == 1 ? "main window 1024x768" : "main window 1280x1024", *noted);
                if (step == 1)
                {
                    window->resize(1280, 1024);
                }
                else
                {
                    window->resize(1024, 768);
                    std::set<QString> frames;
                    for (QAction* action : window->findChildren<QAction*>())
                    {
                        const QString frame = action->property("Tessel-FrameID").toString();
                        if (!frame.isEmpty() && !Skipped(action) && frames.insert(frame).second)
                        {
                            QPointer<QAction> entry(action);
                            const QString plugin = action->property("Tessel-PluginPID").toString();
                            entries->push_back({"entry " + frame.toStdString(), [entry]()
                                                { if (entry) entry->trigger(); },
                                                [frame, plugin](const QWidget* main)
                                                { return ShownAsPage(main, frame, plugin); }});
                        }
                    }
                    for (QWidget* widget : QApplication::allWidgets())
                    {
                        auto* tile = qobject_cast<Tessel::CPanelItemLabel*>(widget);
                        if (tile == nullptr)
                        {
                            continue;
                        }
                        const QString frame = tile->GetPairData(Tessel::CPanelItemLabel::kFrameIDKey).toString();
                        if (!frame.isEmpty() && frames.insert(frame).second)
                        {
                            QPointer<Tessel::CPanelItemLabel> entry(tile);
                            const QString plugin =
                                tile->GetPairData(Tessel::CPanelItemLabel::kPluginIDKey).toString();
                            entries->push_back({"tile " + frame.toStdString(), [entry]()
                                                { if (entry) emit entry->SignalItemClicked(entry.data()); },
                                                [frame, plugin](const QWidget* main)
                                                { return ShownAsPage(main, frame, plugin); }});
                        }
                    }
                    Note("entries " + std::to_string(entries->size()));
                    for (const Entry& entry : *entries)
                    {
                        Note(entry.first);
                    }
                }
                ++step;
                return;
            case 2:
                ++step;
                return;
            case 4:
                openNext();
                return;
            case 5:
            {
                // Up to a second for the entry's window; a module that opens as a page shows in the main window
                // instead, which it does once its opening has returned.
                const std::vector<QWidget*> windows = OtherWindows(window);
                const bool page = *returned && (*entries)[*at].page(window);
                if (windows.empty() && !page && ++*since < 20)
                {
                    return;
                }
                *since = 0;
                const std::string where = (*entries)[*at].first;
                NoteWindow(window, where, *noted);
                for (QWidget* other : windows)
                {
                    NoteWindow(other, where, *noted);
                    if (auto* dialog = qobject_cast<QDialog*>(other))
                    {
                        dialog->reject();
                    }
                    else
                    {
                        other->close();
                    }
                }
                ++*at;
                // The next entry opens in this same tick when what this one opened has closed at once.
                step = 4;
                openNext();
                return;
            }
            default:
                return;
            }
        });
}

// The menu entries that open a dialog of their own rather than a module: every plain entry of the title's menus
// except those that end the session, switch the user or hand the file to the desktop's viewer. Checkable entries
// (window sizes, languages, systems) change the client rather than open a window.
std::vector<QPointer<QAction>> DialogEntries(QWidget* window)
{
    static const std::set<QString> menus = {"Tessel::CFileMenu", "Tessel::CSystemMenu", "Tessel::CViewMenu",
                                            "Tessel::CToolMenu", "Tessel::CHelpMenu"};
    static const std::set<QString> skipped = {"Exit", "Switch User", "Open Source Software Licenses"};
    std::vector<QPointer<QAction>> entries;
    std::set<QAction*> seen;
    for (QMenu* menu : window->findChildren<QMenu*>())
    {
        if (menus.count(QString::fromLatin1(menu->metaObject()->className())) == 0)
        {
            continue;
        }
        for (QAction* action : menu->actions())
        {
            QString text = action->text();
            text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
            text = text.trimmed();
            if (action->isSeparator() || action->menu() != nullptr || action->isCheckable() || text.isEmpty() ||
                !action->property("Tessel-FrameID").toString().isEmpty() || skipped.count(text) != 0 ||
                !seen.insert(action).second)
            {
                continue;
            }
            entries.emplace_back(action);
        }
    }
    return entries;
}

// Ends what an entry opened: a lock by its own unlock (the registered password), a dialog by Cancel, others closed.
void Dismiss(QWidget* other)
{
    // The window on top first: the unlock button of a lock that already shows its unlock window opens another.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != other)
    {
        return;
    }
    if (auto* unlock = other->findChild<QPushButton*>(QStringLiteral("pBtnUnlock")))
    {
        QPointer<QPushButton> button(unlock);
        QTimer::singleShot(0, other, [button]() { if (button) button->click(); });
        return;
    }
    if (auto* unlock = other->findChild<QPushButton*>(QStringLiteral("pUnLockBtn")))
    {
        if (auto* password = other->findChild<QLineEdit*>(QStringLiteral("pPassword")))
        {
            password->setText(QStringLiteral("Chief#2024"));
        }
        QPointer<QPushButton> button(unlock);
        QTimer::singleShot(0, other, [button]() { if (button) button->click(); });
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(other))
    {
        dialog->reject();
    }
    else
    {
        other->close();
    }
}

void WalkTheDialogs()
{
    // Each dialog entry of the menus with the main window at 1024x768, then all again at 1280x1024.
    auto entries = std::make_shared<std::vector<std::pair<std::string, QPointer<QAction>>>>();
    auto at = std::make_shared<size_t>(0);
    auto since = std::make_shared<int>(0);
    auto noted = std::make_shared<std::set<std::string>>();
    auto resized = std::make_shared<bool>(false);
    WalkMainWindow(
        [entries, at, since, noted, resized](QTimer* timer, int& step, Tessel::CMainWindow* window)
        {
            // Opens the next entry (step 5 waits for its window), or ends the walk after the last one.
            const auto openNext = [&]
            {
                if (EndedAtLast(timer, *at, entries->size()))
                {
                    return;
                }
                if (*at == entries->size() / 2 && !*resized)
                {
                    *resized = true;
                    window->resize(1280, 1024);
                    return;
                }
                *since = 0;
                QPointer<QAction> action = (*entries)[*at].second;
                QTimer::singleShot(0, window, [action]() { if (action) action->trigger(); });
                step = 5;
            };
            switch (step)
            {
            case 1:
                if (++*since < 10)
                {
                    return;
                }
                *since = 0;
                for (const char* size : {"1024x768", "1280x1024"})
                {
                    for (const QPointer<QAction>& action : DialogEntries(window))
                    {
                        QString text = action->text();
                        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
                        entries->push_back({"dialog entry \"" + text.trimmed().toStdString() + "\" at " + size, action});
                    }
                }
                Note("entries " + std::to_string(entries->size()));
                for (const auto& entry : *entries)
                {
                    Note(entry.first);
                }
                step = 4;
                return;
            case 4:
                openNext();
                return;
            case 5:
                // Up to two seconds for the entry's window.
                if (OtherWindows(window).empty() && ++*since < 40)
                {
                    return;
                }
                if (OtherWindows(window).empty())
                {
                    Note("no window for " + (*entries)[*at].first);
                }
                *since = 0;
                // The window is looked at in this same tick.
                step = 6;
                [[fallthrough]];
            case 6:
            {
                // What is up is checked, then ended; what that opens (the unlock window) is checked in turn. Once
                // all is ended the next entry opens in this same tick.
                const std::vector<QWidget*> windows = OtherWindows(window);
                if (windows.empty())
                {
                    ++*at;
                    step = 4;
                    openNext();
                    return;
                }
                const std::string where = (*entries)[*at].first;
                if (*since > 200)
                {
                    Note("no end for " + where);
                    ++*at;
                    step = 4;
                    return;
                }
                // Looked at every fifth of a second: what a dismissal opens (the lock's unlock window) shows by then.
                if ((*since)++ % 4 != 0)
                {
                    return;
                }
                for (QWidget* other : windows)
                {
                    // Qt's own file dialog is not ours to mend.
                    const bool ours = qobject_cast<QFileDialog*>(other) == nullptr;
                    const std::string seen = std::string(ours ? "checked " : "not checked ") +
                                             other->metaObject()->className() + " \"" +
                                             other->windowTitle().toStdString() + "\" for " + where;
                    if (noted->insert(seen).second)
                    {
                        Note(seen);
                    }
                    if (ours)
                    {
                        NoteWindow(other, where, *noted);
                    }
                    Dismiss(other);
                }
                return;
            }
            default:
                return;
            }
        },
        4000);
}

void WalkThePath()
{
    if (Folder().find("tessel_textdialogs") != std::string::npos)
    {
        WalkTheDialogs();
        return;
    }
    WalkTheWindows();
}

// The shipped language's texts, as the build lays them beside the executable.
void CopyTranslations(const std::filesystem::path& folder)
{
    const std::filesystem::path bin = std::filesystem::read_symlink("/proc/self/exe").parent_path() / ".." / "bin";
    std::filesystem::copy(bin / "translations", folder / "translations", std::filesystem::copy_options::recursive);
}

// The lines of the walk's notes that begin with one of `kinds`; `done` whether it noted the end of the walk.
std::vector<std::string> Problems(const std::string& result, std::initializer_list<const char*> kinds, bool& done)
{
    std::vector<std::string> problems;
    std::string line;
    std::istringstream in(result);
    done = false;
    while (std::getline(in, line))
    {
        if (std::any_of(kinds.begin(), kinds.end(), [&](const char* kind) { return line.rfind(kind, 0) == 0; }))
        {
            problems.push_back(line);
        }
        done = done || line == "done";
    }
    return problems;
}

TEST(TextFitClientPathTest, EveryTextOfTheMainWindowAndTheModuleWindowsFitsAndNoTitleIsAClassName)
{
    ChildRun run;
    // Thirty modules opened in turn: on a machine running twice as many tests as it has cores, that has taken
    // longer than the default 150 s.
    RunInFreshFolder("/tmp/tessel_textfit_XXXXXX", run, CopyTranslations, std::chrono::seconds(260));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(run.ended);
    bool done = false;
    const std::vector<std::string> problems = Problems(run.result, {"cut ", "title "}, done);
    EXPECT_TRUE(done) << run.result;
    EXPECT_THAT(run.result, ::testing::HasSubstr("entries "));
    EXPECT_THAT(problems, ::testing::IsEmpty()) << run.result;
    std::filesystem::remove_all(run.folder);
}
TEST(TextFitClientPathTest, EveryTextOfTheDialogsTheMenusOpenFitsAtBothWindowSizes)
{
    ChildRun run;
    RunInFreshFolder("/tmp/tessel_textdialogs_XXXXXX", run, CopyTranslations, std::chrono::seconds(260));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(run.ended);
    bool done = false;
    const std::vector<std::string> problems = Problems(run.result, {"cut ", "title ", "no window ", "no end "}, done);
    EXPECT_TRUE(done) << run.result;
    EXPECT_THAT(run.result, ::testing::HasSubstr("dialog entry \"About\" at 1280x1024"));
    // The lock's own unlock window is checked too, and it ended the lock.
    EXPECT_THAT(run.result, ::testing::HasSubstr("\"Unlock\" for dialog entry \"Lock\" at 1024x768"));
    EXPECT_THAT(problems, ::testing::IsEmpty()) << run.result;
    std::filesystem::remove_all(run.folder);
}
} // namespace

int main(int argc, char** argv)
{
    return tessel::test::ClientPath::Main(argc, argv, WalkThePath);
}
