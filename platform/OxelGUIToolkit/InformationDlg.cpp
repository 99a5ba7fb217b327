#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/SimHooks.h>

#include "ui_InformationDlg.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLayout>

#include <algorithm>
#include <vector>

namespace
{
constexpr int kScreenMargin = 12;
constexpr int kSpacing = 8;
constexpr int kPictureWidth = 300;
constexpr int kPictureHeight = 170;

const char* const kNoticeStyle = "#NoticeTitleBar { background-color: #2f3338; }"
                                 "#NoticeTitleLabel { color: #ffffff; font-weight: bold; }"
                                 "#NoticeCloseBtn { color: #d0d3d6; background: transparent; border: none; }"
                                 "#NoticeCloseBtn:hover { color: #ffffff; background-color: #c8102e; }"
                                 "#NoticeText { color: #2f3338; }";

// Shown notices, oldest first; GUI thread only.
std::vector<QPointer<OxelGUIToolkit::CInformationDlg>>& Notices()
{
    static std::vector<QPointer<OxelGUIToolkit::CInformationDlg>> notices;
    return notices;
}

// A process without a widget application (a service or a console tool) has nowhere to show a notice.
bool HasGui()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

QScreen* ScreenOf(const QWidget* parent)
{
    if (parent != nullptr && parent->window()->windowHandle() != nullptr)
    {
        return parent->window()->windowHandle()->screen();
    }
    return QGuiApplication::primaryScreen();
}

QRect AvailableArea(const QScreen* screen)
{
    if (screen == nullptr)
    {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

// The widget a notice is placed by: its parent, or without one the window the operator works in.
QWidget* PlacedBy(QWidget* parent)
{
    return parent != nullptr ? parent : QApplication::activeWindow();
}

// The dialog a notice of `parent` shows by: the parent's window when that is a dialog on screen.
QWidget* AnchorOf(QWidget* parent)
{
    QWidget* window = parent != nullptr ? parent->window() : nullptr;
    if (window == nullptr || qobject_cast<QDialog*>(window) == nullptr || !window->isVisible() || window->isMinimized())
    {
        return nullptr;
    }
    return window;
}

// The other window a notice of `parent` keeps to the lower right of (a main window, a page's own window), whether
// on screen yet or not.
QWidget* WindowOf(QWidget* parent)
{
    QWidget* window = parent != nullptr ? parent->window() : nullptr;
    return window != nullptr && qobject_cast<QDialog*>(window) == nullptr ? window : nullptr;
}

// The part of the screen a window's notices keep to: the window where it shows smaller than the screen, else
// (hidden, minimised, or over the whole screen) nothing, and they keep to the screen's corner.
QRect WindowArea(const QWidget* window, const QRect& screenArea)
{
    if (window == nullptr || !window->isVisible() || window->isMinimized())
    {
        return {};
    }
    const QRect shown = window->geometry() & screenArea;
    return shown == screenArea ? QRect() : shown;
}

// A dialog on screen that a notice at `spot` would cover; null when none.
const QWidget* DialogUnder(const QRect& spot)
{
    for (const QWidget* window : QApplication::topLevelWidgets())
    {
        if (qobject_cast<const QDialog*>(window) != nullptr && window->isVisible() && !window->isMinimized() &&
            window->frameGeometry().intersects(spot))
        {
            return window;
        }
    }
    return nullptr;
}

// Widgets the notices of the screen's corner stay above; GUI thread only.
std::vector<QPointer<QWidget>>& KeptClear()
{
    static std::vector<QPointer<QWidget>> widgets;
    return widgets;
}

// Places the notices again once a watched object that concerns them shows, moves or changes its size.
class CRestackWatch : public QObject
{
public:
    explicit CRestackWatch(bool (*concerns)(QObject*)) : m_concerns(concerns) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) && m_concerns(watched))
        {
            QTimer::singleShot(0, this, [] { OxelGUIToolkit::CInformationDlg::RestackNow(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool (*m_concerns)(QObject*);
};

// Watches the kept-clear widgets: each of them concerns the notices.
QObject* KeptClearWatch()
{
    static CRestackWatch* watch = new CRestackWatch([](QObject*) { return true; });
    return watch;
}

// Places the notices again once a dialog shows, or moves as the window manager frames it: one that opens over a
// window's notices moves them off its buttons.
void WatchDialogs()
{
    static CRestackWatch* watch = new CRestackWatch(
        [](QObject* watched)
        {
            return qobject_cast<QDialog*>(watched) != nullptr && static_cast<QWidget*>(watched)->isWindow() &&
                   !Notices().empty();
        });
    // Once per application object: a test process may build a new one.
    static QPointer<QCoreApplication> watched;
    if (watched != QCoreApplication::instance())
    {
        watched = QCoreApplication::instance();
        if (watched != nullptr)
        {
            watched->installEventFilter(watch);
        }
    }
}

// The lowest bottom edge, from `bottom` upwards, that a notice of `height` between `left` and `right` may have so
// that it covers none of the kept-clear widgets in the lower half of the area.
int ClearBottom(const QRect& area, int left, int right, int bottom, int height)
{
    std::vector<QPointer<QWidget>>& widgets = KeptClear();
    widgets.erase(std::remove_if(widgets.begin(), widgets.end(), [](const QPointer<QWidget>& w) { return w.isNull(); }),
                  widgets.end());
    bool lifted = true;
    while (lifted)
    {
        lifted = false;
        for (const QPointer<QWidget>& widget : widgets)
        {
            if (!widget->isVisible() || widget->window()->isMinimized())
            {
                continue;
            }
            const QRect rect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
            const QRect notice(QPoint(left, bottom - height + 1), QPoint(right, bottom));
            if (rect.intersects(notice) && rect.bottom() >= area.center().y())
            {
                bottom = rect.top() - kSpacing - 1;
                lifted = true;
            }
        }
    }
    return bottom;
}

// Places one place's notices (newest first) from `start` on, downwards or upwards; past `limit` all but the
// newest close.
void StackAt(const std::vector<OxelGUIToolkit::CInformationDlg*>& newestFirst, int x, int start, bool downwards,
             int limit)
{
    int edge = start;
    for (std::size_t i = 0; i < newestFirst.size(); ++i)
    {
        OxelGUIToolkit::CInformationDlg* notice = newestFirst[i];
        const int top = downwards ? edge : edge - notice->height() + 1;
        const int bottom = top + notice->height() - 1;
        if (i > 0 && (downwards ? bottom > limit : top < limit))
        {
            notice->close();
            continue;
        }
        notice->move(x, top);
        edge = downwards ? bottom + kSpacing + 1 : top - kSpacing - 1;
    }
}

// A dialog's notices: below it, else above it, else beside it on the right or the left, else inside its lower
// right corner; always whole on its screen.
void PlaceByDialog(const std::vector<OxelGUIToolkit::CInformationDlg*>& newestFirst, const QRect& dialog,
                   const QRect& area)
{
    const int width = OxelGUIToolkit::CInformationDlg::kWidth;
    const int height = newestFirst.front()->height();
    const int lowest = area.bottom() - kScreenMargin;
    const int highest = area.top() + kScreenMargin;
    const int alignedX =
        std::clamp(dialog.right() - width + 1, area.left() + kScreenMargin, area.right() - kScreenMargin - width + 1);
    if (dialog.bottom() + kSpacing + height <= lowest)
    {
        StackAt(newestFirst, alignedX, dialog.bottom() + kSpacing + 1, true, lowest);
        return;
    }
    if (dialog.top() - kSpacing - height >= highest)
    {
        StackAt(newestFirst, alignedX, dialog.top() - kSpacing - 1, false, highest);
        return;
    }
    const int besideBottom = std::min(dialog.bottom(), lowest);
    if (dialog.right() + kSpacing + width <= area.right() - kScreenMargin)
    {
        StackAt(newestFirst, dialog.right() + kSpacing + 1, besideBottom, false, highest);
        return;
    }
    if (dialog.left() - kSpacing - width >= area.left() + kScreenMargin)
    {
        StackAt(newestFirst, dialog.left() - kSpacing - width, besideBottom, false, highest);
        return;
    }
    StackAt(newestFirst, std::max(area.left(), alignedX - kScreenMargin), besideBottom - kScreenMargin, false,
            std::max(highest, dialog.top()));
}
} // namespace

namespace OxelGUIToolkit
{
// Without a Qt parent: a notice outlives the page or dialog that showed it (which often closes right after).
// Past the window manager: it would place the notice itself, and stack it under a full-screen window.
CInformationDlg::CInformationDlg(QWidget* parent)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint),
      m_pUi(new Ui::CInformationDlg), m_pScreen(ScreenOf(PlacedBy(parent))), m_pAnchor(AnchorOf(PlacedBy(parent)))
{
    if (m_pAnchor.isNull())
    {
        m_pWindow = WindowOf(PlacedBy(parent));
    }
    m_pPlaceKey = m_pScreen.data();
    if (!m_pAnchor.isNull())
    {
        m_anchorFrame = m_pAnchor->frameGeometry();
        m_pPlaceKey = m_pAnchor.data();
    }
    m_pUi->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    m_pUi->NoticeTitleBar->setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QString::fromLatin1(kNoticeStyle));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xf4, 0xf5, 0xf6));
    setPalette(colours);
    setAutoFillBackground(true);
    m_pUi->NoticePicture->hide();
    setFixedWidth(kWidth);
    connect(m_pUi->NoticeCloseBtn, &QPushButton::clicked, this, &QWidget::close);
    // A timer of the notice's own, found by its name: it goes with the notice, and a test can look at it.
    auto* lifetime = new QTimer(this);
    lifetime->setObjectName(QStringLiteral("NoticeLifetime"));
    lifetime->setSingleShot(true);
    connect(lifetime, &QTimer::timeout, this, &QWidget::close);
    lifetime->start(kLifetimeMs);
}

CInformationDlg::~CInformationDlg()
{
    delete m_pUi;
    // The notices above move down into the place this one leaves.
    if (QCoreApplication::instance() != nullptr && !QCoreApplication::closingDown())
    {
        QTimer::singleShot(0, QCoreApplication::instance(), [] { Restack(); });
    }
}

CInformationDlg* CInformationDlg::ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent, bool, bool,
                                                                     bool)
{
    OxelGUIToolkitSim::Hooks::Record(OxelGUIToolkitSim::Kind::Notice, QString(), text);
    if (!HasGui())
    {
        return nullptr;
    }
    auto* notice = new CInformationDlg(parent);
    notice->m_pUi->NoticeText->setText(text);
    return Show(notice);
}

CInformationDlg* CInformationDlg::ShowSnapshotAtScreenRightBottom(const QString& path, QWidget* parent)
{
    OxelGUIToolkitSim::Hooks::Record(OxelGUIToolkitSim::Kind::Notice, QString(), path);
    if (!HasGui())
    {
        return nullptr;
    }
    auto* notice = new CInformationDlg(parent);
    notice->m_pUi->NoticeTitleLabel->setText(tr("Snapshot"));
    const QPixmap picture(path);
    if (!picture.isNull())
    {
        notice->m_pUi->NoticePicture->setPixmap(
            picture.scaled(kPictureWidth, kPictureHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        notice->m_pUi->NoticePicture->show();
    }
    notice->m_pUi->NoticeText->setText(path);
    return Show(notice);
}

QList<CInformationDlg*> CInformationDlg::VisibleNotices()
{
    QList<CInformationDlg*> visible;
    for (const QPointer<CInformationDlg>& notice : Notices())
    {
        if (!notice.isNull() && notice->isVisible())
        {
            visible.append(notice.data());
        }
    }
    return visible;
}

QString CInformationDlg::GetText() const
{
    return m_pUi->NoticeText->text();
}

void CInformationDlg::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(0x5a, 0x5f, 0x66));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

CInformationDlg* CInformationDlg::Show(CInformationDlg* notice)
{
    // Word-wrapped text: the height follows from the fixed width, not from the text's preferred width.
    notice->ensurePolished();
    QLayout* layout = notice->layout();
    const int height = layout != nullptr && layout->hasHeightForWidth() ? layout->totalHeightForWidth(kWidth)
                                                                        : notice->sizeHint().height();
    notice->resize(kWidth, height);
    Notices().emplace_back(notice);
    WatchDialogs();
    // Placed before it shows: shown first, it would flash at the screen's top-left corner before it moves.
    Restack(notice);
    notice->show();
    return notice;
}

void CInformationDlg::KeepClearOf(QWidget* widget)
{
    if (widget == nullptr)
    {
        return;
    }
    std::vector<QPointer<QWidget>>& widgets = KeptClear();
    if (std::find(widgets.begin(), widgets.end(), widget) == widgets.end())
    {
        widgets.emplace_back(widget);
        // Notices shown before it came (a start-up notice before the main window) move off it when it shows.
        widget->installEventFilter(KeptClearWatch());
    }
}

void CInformationDlg::Restack(const CInformationDlg* showing)
{
    std::vector<QPointer<CInformationDlg>>& notices = Notices();
    notices.erase(std::remove_if(notices.begin(), notices.end(),
                                 [showing](const QPointer<CInformationDlg>& notice)
                                 { return notice.isNull() || (!notice->isVisible() && notice.data() != showing); }),
                  notices.end());
    // One place per dialog, per window smaller than the screen and per screen's corner; each place's notices
    // newest first.
    std::vector<std::pair<const void*, std::vector<CInformationDlg*>>> places;
    for (auto it = notices.rbegin(); it != notices.rend(); ++it)
    {
        CInformationDlg* notice = it->data();
        if (!notice->m_pAnchor.isNull() && notice->m_pAnchor->isVisible())
        {
            notice->m_anchorFrame = notice->m_pAnchor->frameGeometry();
        }
        const void* key = notice->m_pPlaceKey;
        if (!WindowArea(notice->m_pWindow.data(), AvailableArea(notice->m_pScreen.data())).isEmpty())
        {
            key = notice->m_pWindow.data();
        }
        auto place =
            std::find_if(places.begin(), places.end(), [key](const auto& known) { return known.first == key; });
        if (place == places.end())
        {
            places.emplace_back(key, std::vector<CInformationDlg*>{});
            place = places.end() - 1;
        }
        place->second.push_back(notice);
    }
    for (const auto& place : places)
    {
        CInformationDlg* newest = place.second.front();
        if (!newest->m_anchorFrame.isNull())
        {
            QScreen* screen = QGuiApplication::screenAt(newest->m_anchorFrame.center());
            PlaceByDialog(place.second, newest->m_anchorFrame,
                          AvailableArea(screen != nullptr ? screen : newest->m_pScreen.data()));
            continue;
        }
        const QRect screenArea = AvailableArea(newest->m_pScreen.data());
        const QRect window = WindowArea(newest->m_pWindow.data(), screenArea);
        const QRect area = window.isEmpty() ? screenArea : window;
        // A window narrower than a notice keeps it whole on the screen.
        const int x = std::max(area.right() - kScreenMargin - kWidth + 1, screenArea.left() + kScreenMargin);
        const int bottom = ClearBottom(area, x, x + kWidth - 1, area.bottom() - kScreenMargin, newest->height());
        // Over a dialog they would hide its buttons (a window's corner is where a large dialog ends): by it instead.
        if (const QWidget* dialog = DialogUnder(QRect(x, bottom - newest->height() + 1, kWidth, newest->height())))
        {
            PlaceByDialog(place.second, dialog->frameGeometry(), screenArea);
            continue;
        }
        // A window's notices keep to its lower half: above that they would cover what the operator works on.
        StackAt(place.second, x, bottom, false, window.isEmpty() ? area.top() : area.center().y());
    }
}
} // namespace OxelGUIToolkit
