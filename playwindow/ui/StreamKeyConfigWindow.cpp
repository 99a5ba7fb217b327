#include "playwindow/ui/StreamKeyConfigWindow.h"

#include "ui_StreamKeyConfigWindow.h"

#include "controller/Plugin/IQueltCamera.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/ToolTip.h>

#include <QtCore/QRegularExpression>

#include <new>
#include <string>

namespace OxelPlayWindow
{
namespace
{
constexpr int kButtonPage = 1;
constexpr int kFormPage = 0;
constexpr int kPopupGap = 6;
constexpr int kPopupLeftShift = 287;
constexpr int kPopupRightReach = 286;
constexpr int kKeyValidator = 16;

bool IsKeyText(const QString& text)
{
    // Anchored as a whole: a final line break must not pass as the end of the key.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("^[0-9A-Za-z]+$")));
    return pattern.match(text).hasMatch();
}
} // namespace

CStreamKeyConfigWindow::CStreamKeyConfigWindow(int margin, QWidget* parent, bool popup)
    : QFrame(parent), m_pUi(new (std::nothrow) Ui_UiStreamKeyConfigWindow), m_iMargin(margin)
{
    if (m_pUi == nullptr)
    {
        return;
    }
    m_pUi->setupUi(this);
    if (popup)
    {
        setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
        // Without a window frame, a line keeps the pop-up apart from the window it lies over.
        setFrameStyle(QFrame::Box | QFrame::Plain);
        m_pUi->m_pLabelInfo->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));
    }
    else
    {
        m_pUi->m_pLabelInfo->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    }
    m_pUi->m_pLineEditStreamKey->setValidator(new (std::nothrow) OxelGUIToolkit::CRegExpValidator(kKeyValidator, this));
    m_pUi->m_pStackedWidget->setCurrentIndex(kFormPage);
    connect(m_pUi->m_pBtnOK, SIGNAL(clicked()), this, SLOT(OnOKBtnClicked()));
    connect(m_pUi->m_pBtnStreamKey, SIGNAL(clicked()), this, SLOT(OnStreamKeyBtnClicked()));
}

CStreamKeyConfigWindow::~CStreamKeyConfigWindow()
{
    delete m_pPopup;
    delete m_pUi;
}

void CStreamKeyConfigWindow::SetCamera(tessel::IQueltCamera* camera)
{
    // An open pop-up was opened for the camera before: it closes rather than store a key in that one.
    if (m_pPopup != nullptr && camera != m_pCamera)
    {
        m_pPopup->hide();
        m_pPopup->SetCamera(camera);
    }
    m_pCamera = camera;
    if (m_pUi == nullptr)
    {
        return;
    }
    if (camera != nullptr)
    {
        m_pUi->m_pLineEditStreamKey->setText(OxelGUIToolkit::ConvertToUnicode(camera->GetStreamKey().c_str()));
    }
    else
    {
        // No key of another camera lingers in the field.
        m_pUi->m_pLineEditStreamKey->clear();
    }
}

void CStreamKeyConfigWindow::AdjustGeometry()
{
    adjustSize();
    const QWidget* parent = parentWidget();
    if (parent == nullptr || m_pUi == nullptr)
    {
        return;
    }
    setGeometry(m_iMargin, m_iMargin, parent->width() - 2 * m_iMargin, parent->height() - 2 * m_iMargin);
    const bool small = width() < kFormWidth || height() < kFormHeight;
    m_pUi->m_pStackedWidget->setCurrentIndex(small ? kButtonPage : kFormPage);
}

void CStreamKeyConfigWindow::OnOKBtnClicked()
{
    if (m_pCamera == nullptr || m_pUi == nullptr)
    {
        return;
    }
    QLineEdit* edit = m_pUi->m_pLineEditStreamKey;
    const QString text = edit->text();
    if (!edit->isHidden() && !text.isEmpty() && !IsKeyText(text))
    {
        ShowTip(tr("Only the numeric and letter are valid."));
        return;
    }
    // Device texts are local code-page bytes, and the key ends at the first NUL.
    const std::string key(OxelGUIToolkit::ConvertFromUnicode(text).c_str());
    if (!m_pCamera->IsStreamKeyCorrect(key))
    {
        ShowTip(tr("Stream key is not correct."));
        return;
    }
    m_pCamera->SetStreamKey(key, true);
    hide();
    emit SignalStreamKeyCorrect();
}

void CStreamKeyConfigWindow::OnStreamKeyBtnClicked()
{
    if (m_pCamera == nullptr || m_pUi == nullptr)
    {
        return;
    }
    if (m_pPopup == nullptr)
    {
        m_pPopup = new (std::nothrow) CStreamKeyConfigWindow(1, nullptr, true);
        if (m_pPopup == nullptr)
        {
            return;
        }
        connect(m_pPopup, &CStreamKeyConfigWindow::SignalStreamKeyCorrect, this, [this] { hide(); });
        connect(m_pPopup, &CStreamKeyConfigWindow::SignalStreamKeyCorrect, this,
                &CStreamKeyConfigWindow::SignalStreamKeyCorrect);
    }
    m_pPopup->SetCamera(m_pCamera);
    m_pPopup->setFixedSize(kPopupWidth, kPopupHeight);

    const QWidget* button = m_pUi->m_pBtnStreamKey;
    const QRect local(button->mapTo(this, QPoint(0, 0)), button->size());
    const QPoint topLeft = mapToGlobal(local.topLeft());
    const QPoint bottomRight = mapToGlobal(local.bottomRight());
    int x = bottomRight.x() + kPopupGap;
    int y = topLeft.y();
    if (const QWidget* window = OxelGUIToolkit::GetIndependentWindow(this))
    {
        const QPoint windowEdge = window->mapToGlobal(window->rect().bottomRight());
        if (windowEdge.x() < x + kPopupRightReach)
        {
            x = topLeft.x() - kPopupLeftShift;
        }
        if (windowEdge.y() < y + kPopupHeight)
        {
            y = bottomRight.y() - (kPopupHeight - 1);
        }
    }
    m_pPopup->move(x, y);
    m_pPopup->show();
}

void CStreamKeyConfigWindow::hideEvent(QHideEvent* event)
{
    // The pop-up is a window of its own: it goes with the overlay the play window takes away.
    if (m_pPopup != nullptr)
    {
        m_pPopup->hide();
    }
    QFrame::hideEvent(event);
}

void CStreamKeyConfigWindow::ShowTip(const QString& text)
{
    QLineEdit* edit = m_pUi->m_pLineEditStreamKey;
    edit->setFocus();
    OxelGUIToolkit::CToolTip::ShowText(edit->mapToGlobal(QPoint(0, 0)), text, edit);
}
} // namespace OxelPlayWindow
