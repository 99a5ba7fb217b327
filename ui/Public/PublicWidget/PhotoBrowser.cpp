#include "ui/Public/PublicWidget/PhotoBrowser.h"
#include "ui/Public/PublicWidget/PublicWidgetResources.h"
#include "ui/Public/PublicWidget/TransparentLabel.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QPushButton>

#include <algorithm>

namespace
{
constexpr int kButtonWidth = 27;
constexpr int kButtonHeight = 120;
constexpr int kPhotoWidth = 240;
constexpr int kPhotoHeight = 120;
// A thumbnail and the gap after it.
constexpr int kStep = kPhotoWidth + 3;
// The caption window starts right of its icon.
constexpr int kLabelIconColumn = 35;

QString ButtonStyle(const QString& image, const QString& hover)
{
    const QString prefix = QStringLiteral(":/Tessel/PhotoBrowser/Images/Public/Control/PhotoBrowser/");
    return QStringLiteral("QPushButton{border-image:url(%1%2);border:none;}"
                          "QPushButton:hover{border-image:url(%1%3);}")
        .arg(prefix, image, hover);
}
} // namespace

CPhotoBrowser::CPhotoBrowser(QWidget* parent)
    : QFrame(parent), m_pLeftBtn(new QPushButton(this)), m_pRightBtn(new QPushButton(this)),
      m_pLabel(new CTransparentLabel(this))
{
    Tessel::InitPublicWidgetResources();
    m_pLeftBtn->setFixedSize(kButtonWidth, kButtonHeight);
    m_pLeftBtn->move(0, 2);
    m_pLeftBtn->setStyleSheet(ButtonStyle("PhotoLeftBtn.png", "PhotoLeftBtnHover.png"));
    m_pLeftBtn->setEnabled(false);
    connect(m_pLeftBtn, &QPushButton::clicked, this, &CPhotoBrowser::MoveLeft);

    m_pRightBtn->setFixedSize(kButtonWidth, kButtonHeight);
    m_pRightBtn->move(width() - kButtonWidth, 2);
    m_pRightBtn->setStyleSheet(ButtonStyle("PhotoRightBtn.png", "PhotoRightBtnHover.png"));
    m_pRightBtn->setEnabled(true);
    connect(m_pRightBtn, &QPushButton::clicked, this, &CPhotoBrowser::MoveRight);

    m_pLabel->setAlignment(Qt::AlignCenter);
    QFont labelFont(font().family());
    labelFont.setPointSize(10);
    m_pLabel->setFont(labelFont);

    setFixedHeight(121);
}

void CPhotoBrowser::AddPhoto(QPixmap& photo)
{
    m_vecPhotos.append(photo.scaled(kPhotoWidth, kPhotoHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_nContentWidth += kStep;
}

void CPhotoBrowser::Clear()
{
    m_vecPhotos.clear();
}

void CPhotoBrowser::SetLabelText(const QString& text)
{
    m_pLabel->setText(text);
    // The label's own size leaves out the icon column its text is drawn right of.
    const QSize hint = m_pLabel->sizeHint();
    m_pLabel->resize(hint.width() + kLabelIconColumn, std::max(hint.height(), kLabelIconColumn));
    m_pLabel->UpdateMask();
}

void CPhotoBrowser::RepaintPixmap()
{
    if (width() <= 0 || height() <= 0)
    {
        return;
    }
    m_backBuffer = QPixmap(size());
    m_backBuffer.fill(palette().color(QPalette::Window));
    QPainter painter(&m_backBuffer);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBackground(palette().brush(QPalette::Window));
    painter.setFont(font());
    DrawBackground(&painter);
    Draw(&painter);
    update();
}

void CPhotoBrowser::DrawBackground(QPainter* painter)
{
    const QString prefix = QStringLiteral(":/Tessel/PhotoBrowser/Images/Public/Control/PhotoBrowser/");
    const QPixmap left(prefix + "PhotoBrowserLeftBg1.png");
    const QPixmap middle(prefix + "PhotoBrowserMidBg1.png");
    const QPixmap right(prefix + "PhotoBrowserRightBg1.png");
    const int w = width();
    painter->setPen(Qt::NoPen);
    painter->drawPixmap(0, 0, left);
    painter->fillRect(QRect(QPoint(left.width(), 0), QPoint(w - 1 - right.width(), kPhotoHeight)), QBrush(middle));
    painter->drawPixmap(w - right.width(), 0, right);
}

void CPhotoBrowser::Draw(QPainter* painter)
{
    const int w = width();
    painter->setClipRect(QRect(QPoint(kButtonWidth, 0), QPoint(w - kButtonWidth - 1, kPhotoHeight)));
    int x = kButtonWidth - m_nLeftOffset;
    for (const QPixmap& photo : qAsConst(m_vecPhotos))
    {
        painter->drawPixmap(x, 3, photo);
        if (m_nSelectPos >= x && m_nSelectPos <= x + photo.width())
        {
            painter->setPen(QPen(QBrush(Qt::yellow), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter->setBrush(Qt::NoBrush);
            // The outline runs from (x, 3) to (x + width - 1, height + 2).
            painter->drawRect(x, 3, photo.width() - 1, photo.height() - 1);
            m_pLabel->move(mapToGlobal(QPoint(x, photo.height() + 7)));
        }
        x += photo.width() + 3;
    }
}

void CPhotoBrowser::MoveLeft()
{
    if (m_nLeftOffset <= 0)
    {
        return;
    }
    m_pRightBtn->setEnabled(true);
    const int step = std::min(m_nLeftOffset, kStep);
    m_nLeftOffset -= step;
    m_nRightRemainder += step;
    m_nSelectPos += step;
    RepaintPixmap();
    if (m_nLeftOffset <= 0)
    {
        m_pRightBtn->setEnabled(true);
        m_pLeftBtn->setEnabled(false);
    }
}

void CPhotoBrowser::MoveRight()
{
    if (m_nRightRemainder <= 0)
    {
        return;
    }
    m_pLeftBtn->setEnabled(true);
    const int step = std::min(m_nRightRemainder, kStep);
    m_nLeftOffset += step;
    m_nRightRemainder -= step;
    m_nSelectPos -= step;
    RepaintPixmap();
    if (m_nRightRemainder <= 0)
    {
        m_pRightBtn->setEnabled(false);
        m_pLeftBtn->setEnabled(true);
    }
}

void CPhotoBrowser::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_pRightBtn->move(width() - kButtonWidth, 2);
    const int newWidth = event->size().width();
    const QSize oldSize = event->oldSize();
    m_nVisibleWidth = newWidth - 2 * kButtonWidth;
    if (oldSize.width() >= 0 && oldSize.height() >= 0 && newWidth > oldSize.width())
    {
        m_nRightRemainder -= newWidth - oldSize.width();
        if (m_nRightRemainder < 0)
        {
            m_nLeftOffset = std::max(0, m_nLeftOffset + m_nRightRemainder);
            m_nRightRemainder = 0;
        }
    }
    else if (m_nContentWidth > m_nLeftOffset + m_nVisibleWidth)
    {
        m_nRightRemainder = m_nContentWidth - m_nVisibleWidth - m_nLeftOffset;
    }
    RepaintPixmap();
}

void CPhotoBrowser::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_backBuffer);
}

void CPhotoBrowser::mousePressEvent(QMouseEvent* event)
{
    m_nSelectPos = qRound(event->localPos().x());
    // Drawn first, so the caption window appears already under its thumbnail.
    RepaintPixmap();
    m_pLabel->show();
    QFrame::mousePressEvent(event);
}

void CPhotoBrowser::mouseReleaseEvent(QMouseEvent* event)
{
    m_pLabel->hide();
    QFrame::mouseReleaseEvent(event);
}
