#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/SimHooks.h>

#include "ui_InformationDlg.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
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
} // namespace

namespace OxelGUIToolkit
{
// Without a Qt parent: a notice outlives the page or dialog that showed it (which often closes right after).
// Past the window manager: it would place the notice itself, and stack it under a full-screen window.
CInformationDlg::CInformationDlg(QWidget* parent)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint),
      m_pUi(new Ui::CInformationDlg), m_pScreen(ScreenOf(parent))
{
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
        QTimer::singleShot(0, QCoreApplication::instance(), &CInformationDlg::Restack);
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
    notice->show();
    Restack();
    return notice;
}

void CInformationDlg::Restack()
{
    std::vector<QPointer<CInformationDlg>>& notices = Notices();
    notices.erase(std::remove_if(notices.begin(), notices.end(),
                                 [](const QPointer<CInformationDlg>& notice)
                                 { return notice.isNull() || !notice->isVisible(); }),
                  notices.end());
    // The newest notice sits lowest; older ones move up, and those pushed off the top close.
    int bottom = 0;
    bool first = true;
    for (auto it = notices.rbegin(); it != notices.rend(); ++it)
    {
        CInformationDlg* notice = it->data();
        const QRect area = AvailableArea(notice->m_pScreen.data());
        if (first)
        {
            bottom = area.bottom() - kScreenMargin;
            first = false;
        }
        const int top = bottom - notice->height() + 1;
        if (top < area.top() && it != notices.rbegin())
        {
            notice->close();
            continue;
        }
        notice->move(area.right() - kScreenMargin - notice->width() + 1, top);
        bottom = top - kSpacing - 1;
    }
}
} // namespace OxelGUIToolkit
