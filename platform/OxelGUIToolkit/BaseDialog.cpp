#include <OxelGUIToolkit/BaseDialog.h>
#include <OxelGUIToolkit/SimHooks.h>

#include "ui_BaseDialog.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace
{
// The toolkit's own look; a skin's style sheet may override it by object name.
const char* const kTitleBarStyle = "#TitleBar { background-color: #2f3338; }"
                                   "#TitleLabel { color: #ffffff; font-weight: bold; }"
                                   "#CloseBtn { color: #d0d3d6; background: transparent; border: none; }"
                                   "#CloseBtn:hover { color: #ffffff; background-color: #c8102e; }";
const QColor kFrameColour(0x5a, 0x5f, 0x66);
const QColor kBackgroundColour(0xf4, 0xf5, 0xf6);
} // namespace

namespace OxelGUIToolkit
{
CBaseDialog::CBaseDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_pUi(new Ui::CBaseDialog)
{
    m_pUi->setupUi(this);
    m_pContentWnd = m_pUi->SetUpUiWidget;
    m_pUi->TitleBar->setAttribute(Qt::WA_StyledBackground, true);
    m_pUi->TitleBar->setStyleSheet(QString::fromLatin1(kTitleBarStyle));
    m_pUi->TitleBar->installEventFilter(this);
    m_pUi->TitleLabel->installEventFilter(this);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBackgroundColour);
    setPalette(colours);
    setAutoFillBackground(true);
    connect(m_pUi->CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
}

CBaseDialog::~CBaseDialog()
{
    delete m_pUi;
}

void CBaseDialog::SetTitle(const QString& title)
{
    m_pUi->TitleLabel->setText(title);
    setWindowTitle(title);
}

QString CBaseDialog::GetTitle() const
{
    return m_pUi->TitleLabel->text();
}

void CBaseDialog::SetCloseBtnVisible(bool visible)
{
    m_pUi->CloseBtn->setVisible(visible);
}

QPushButton* CBaseDialog::GetCloseBtn() const
{
    return m_pUi->CloseBtn;
}

QWidget* CBaseDialog::GetSetUpUiWidget() const
{
    return m_pContentWnd;
}

void CBaseDialog::SetContentWnd(QWidget* content)
{
    if (content == nullptr || content == m_pContentWnd)
    {
        return;
    }
    m_pUi->m_pContentLayout->removeWidget(m_pContentWnd);
    m_pContentWnd->hide();
    content->setParent(m_pUi->ContentArea);
    m_pUi->m_pContentLayout->addWidget(content);
    content->show();
    m_pContentWnd = content;
}

void CBaseDialog::SetTitleDoubleClickEnable(bool enable)
{
    m_bTitleDoubleClick = enable;
}

void CBaseDialog::AddTitleWidget(QWidget* widget)
{
    if (widget == nullptr)
    {
        return;
    }
    widget->setParent(m_pUi->TitleBar);
    m_pUi->m_pTitleLayout->insertWidget(m_pUi->m_pTitleLayout->indexOf(m_pUi->CloseBtn), widget);
    widget->show();
}

void CBaseDialog::Maximize()
{
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    ShowMaximized(this);
}

void CBaseDialog::keyPressEvent(QKeyEvent* event)
{
    QDialog::keyPressEvent(event);
}

int CBaseDialog::exec()
{
    OxelGUIToolkitSim::Hooks::Record(m_shownKind, GetTitle(), m_shownText);
    m_bFinished = false;
    // The dialog may be deleted with its window while a scripted answer waits.
    QPointer<CBaseDialog> guard(this);
    const bool scripted = OxelGUIToolkitSim::Hooks::AnswerScripted(
        *this, [this, guard] { return guard.isNull() || m_bFinished; },
        [this, guard](OxelGUIToolkitSim::Answer answer)
        {
            if (!guard.isNull())
            {
                PerformAnswer(answer);
            }
        });
    if (scripted)
    {
        return guard.isNull() ? QDialog::Rejected : result();
    }
    return QDialog::exec();
}

void CBaseDialog::done(int result)
{
    m_bFinished = true;
    QDialog::done(result);
}

void CBaseDialog::PerformAnswer(OxelGUIToolkitSim::Answer answer)
{
    switch (answer)
    {
    case OxelGUIToolkitSim::Answer::Confirm:
        accept();
        break;
    case OxelGUIToolkitSim::Answer::Cancel:
        reject();
        break;
    case OxelGUIToolkitSim::Answer::Close:
        m_pUi->CloseBtn->click();
        break;
    case OxelGUIToolkitSim::Answer::Left:
        break;
    }
}

void CBaseDialog::SetShownRecord(OxelGUIToolkitSim::Kind kind, const QString& text)
{
    m_shownKind = kind;
    m_shownText = text;
}

QVBoxLayout* CBaseDialog::GetFrameLayout() const
{
    return m_pUi->m_pFrameLayout;
}

QWidget* CBaseDialog::GetTitleBar() const
{
    return m_pUi->TitleBar;
}

bool CBaseDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Without a window frame the title bar is what the operator drags the dialog by.
    if (watched == m_pUi->TitleBar || watched == m_pUi->TitleLabel)
    {
        switch (event->type())
        {
        case QEvent::MouseButtonPress:
        {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton)
            {
                m_bDragging = true;
                m_dragOffset = mouse->globalPos() - frameGeometry().topLeft();
                return true;
            }
            break;
        }
        case QEvent::MouseMove:
            if (m_bDragging)
            {
                move(static_cast<QMouseEvent*>(event)->globalPos() - m_dragOffset);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            m_bDragging = false;
            break;
        case QEvent::MouseButtonDblClick:
            if (m_bTitleDoubleClick && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            {
                m_bDragging = false;
                if (IsMaximized() || IsFullScreen())
                {
                    ShowNormal(this, normalGeometry().size());
                }
                else
                {
                    Maximize();
                }
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CBaseDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(kFrameColour);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CBaseDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
    {
        m_pUi->retranslateUi(this);
    }
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
    {
        emit SignalWndSizeStatusChanged();
    }
}

void CBaseDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    emit SignalWndSizeStatusChanged();
}
} // namespace OxelGUIToolkit
