#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureLabel.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/MaxButtonStyle.h"

#include <OxelGUIToolkit/Label.h>

#include <QtGui/QResizeEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>

namespace
{
constexpr int kButtonSize = 24;
constexpr int kButtonTop = 34;
} // namespace

CBigPictureFrame::CBigPictureFrame(QWidget* parent)
    : QFrame(parent), m_pBtnMax(new QPushButton(parent != nullptr ? parent : this)), // never a window of its own
      m_pFirstLabel(new CBigPictureLabel(nullptr)), m_pSecondLabel(new OxelGUIToolkit::CLabel(nullptr))
{
    m_pBtnMax->setObjectName(QStringLiteral("m_pBtnMax"));
    m_pBtnMax->setMaximumSize(kButtonSize, kButtonSize);
    m_pBtnMax->setMouseTracking(true);
    m_pBtnMax->hide();
    SetMaxBtnStyle(false);
    m_pFirstLabel->setScaledContents(true);
    m_pSecondLabel->setScaledContents(true);
    // The pictures are scaled to the frame: their own sizes must not push the frame's layout.
    m_pFirstLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pSecondLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* layout = new QHBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    // Two pictures take half the frame each: the target rectangle is converted for exactly that width.
    layout->setSpacing(0);
    layout->addWidget(m_pFirstLabel);
    layout->addWidget(m_pSecondLabel);
    setLayout(layout);
    m_pSecondLabel->hide();
    connect(m_pBtnMax, &QPushButton::clicked, this, &CBigPictureFrame::SignalMaxBtnClicked);
    connect(m_pFirstLabel, &OxelGUIToolkit::CLabel::SignalDoubleClicked, this, &CBigPictureFrame::SignalDoubleClicked);
    connect(m_pSecondLabel, &OxelGUIToolkit::CLabel::SignalDoubleClicked, this, &CBigPictureFrame::SignalDoubleClicked);
}

CBigPictureFrame::~CBigPictureFrame() = default;

void CBigPictureFrame::SetPictureRect(float x, float y, float width, float height)
{
    m_fX = x;
    m_fY = y;
    m_fWidth = width;
    m_fHeight = height;
}

void CBigPictureFrame::SetPixmap(const QPixmap& first, const QPixmap& second)
{
    if (m_pFirstLabel == nullptr || m_pSecondLabel == nullptr)
    {
        return;
    }
    const int frameWidth = width();
    const float frameHeight = static_cast<float>(height());
    if (second.isNull())
    {
        const float w = static_cast<float>(frameWidth);
        m_pFirstLabel->SetPictureRect(m_fX * w, m_fY * frameHeight, m_fWidth * w, m_fHeight * frameHeight);
        m_pFirstLabel->setPixmap(first);
        m_pSecondLabel->hide();
        m_bTwoPictures = false;
    }
    else
    {
        m_pSecondLabel->show();
        const float half = static_cast<float>(frameWidth / 2);
        m_pFirstLabel->SetPictureRect(m_fX * half, m_fY * frameHeight, m_fWidth * half, m_fHeight * frameHeight);
        m_pFirstLabel->setPixmap(first);
        m_pSecondLabel->setPixmap(second);
        m_bTwoPictures = true;
    }
    update();
    m_pBtnMax->raise();
}

void CBigPictureFrame::SetMaxBtnVisible(bool visible)
{
    m_pBtnMax->setVisible(visible);
}

void CBigPictureFrame::SetMaxBtnStyle(bool restore)
{
    m_pBtnMax->setToolTip(restore ? tr("Restore") : tr("Enlarge"));
    m_pBtnMax->setStyleSheet(Tessel::MaxButtonStyleSheet(restore));
}

void CBigPictureFrame::resizeEvent(QResizeEvent* event)
{
    const int w = event->size().width();
    const int h = event->size().height();
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    if (m_bTwoPictures)
    {
        m_pFirstLabel->resize(w / 2, h);
        m_pSecondLabel->resize(w / 2, h);
        m_pFirstLabel->SetPictureRect(m_fX * fw * 0.5f, m_fY * fh, fw * m_fWidth * 0.5f, m_fHeight * fh);
    }
    else
    {
        m_pFirstLabel->resize(w, h);
        m_pFirstLabel->SetPictureRect(m_fX * fw, m_fY * fh, m_fWidth * fw, m_fHeight * fh);
    }
    m_pBtnMax->setGeometry(QRect(QPoint(w - kButtonSize, kButtonTop), QPoint(w - 1, kButtonTop + kButtonSize - 1)));
    m_pBtnMax->raise();
    QFrame::resizeEvent(event);
}
