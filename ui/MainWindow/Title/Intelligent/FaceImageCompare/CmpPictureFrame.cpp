#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/CmpPictureFrame.h"

#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceRectPixels.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureLabel.h"

#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>

namespace
{
// Draws the selection border over the label: the label fills the frame, so a border the frame paints under it is
// covered by the picture.
class CSelectionBorder : public QWidget
{
public:
    explicit CSelectionBorder(CCmpPictureFrame* frame) : QWidget(frame), m_pFrame(frame)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        if (!m_pFrame->m_bSelected)
        {
            return;
        }
        QPainter painter(this);
        painter.setPen(QPen(QBrush(Qt::red), 5.0));
        painter.drawRect(QRectF(0.0, 0.0, width() + 1.0, height() + 1.0));
    }

private:
    CCmpPictureFrame* m_pFrame;
};
} // namespace

CCmpPictureFrame::CCmpPictureFrame(QWidget* parent) : QFrame(parent)
{
    m_pLabel = new CBigPictureLabel(this);
    m_pLabel->setObjectName(QStringLiteral("m_pLabel"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pLabel);
    m_pLabel->setFrameShape(QFrame::StyledPanel);
    m_pLabel->setStyleSheet(QStringLiteral("QLabel#m_pLabel{border-color: rgb(216, 216, 216);border: 1px solid;}"));
    connect(m_pLabel, &CBigPictureLabel::SignalMouseClicked, this, &CCmpPictureFrame::SignalClicked);
    // Above the label, below the close button.
    m_pBorder = new CSelectionBorder(this);
    m_pBorder->setGeometry(rect());

    m_pCloseBtn = new QPushButton(this);
    m_pCloseBtn->setObjectName(QStringLiteral("m_pCloseBtn"));
    m_pCloseBtn->setStyleSheet(
        QStringLiteral("QPushButton#m_pCloseBtn{ border-image:url(:/Tessel/MainView/Images/MainView/undo.png); }"));
    m_pCloseBtn->setFixedSize(16, 16);
    m_pCloseBtn->setVisible(m_bShowCloseBtn);
    m_pCloseBtn->setToolTip(tr("Close"));
    connect(m_pCloseBtn, &QPushButton::clicked, this, &CCmpPictureFrame::SignalWidgetHide);
}

CCmpPictureFrame::~CCmpPictureFrame() = default;

void CCmpPictureFrame::PlaceFaceRect()
{
    const QRectF face = Tessel::FaceRectPixels(m_rcFace[0], m_rcFace[1], m_rcFace[2], m_rcFace[3],
                                               static_cast<float>(width()), static_cast<float>(height()));
    m_pLabel->SetPictureRect(static_cast<float>(face.x()), static_cast<float>(face.y()),
                             static_cast<float>(face.width()), static_cast<float>(face.height()));
}

void CCmpPictureFrame::SetPixmap(const QPixmap& picture)
{
    PlaceFaceRect();
    m_pLabel->setPixmap(picture.scaled(m_pLabel->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    update();
}

void CCmpPictureFrame::SetPictureRect(float x, float y, float width, float height)
{
    m_rcFace[0] = x;
    m_rcFace[1] = y;
    m_rcFace[2] = width;
    m_rcFace[3] = height;
    update();
}

void CCmpPictureFrame::enterEvent(QEvent* event)
{
    if (m_bShowCloseBtn)
    {
        m_pCloseBtn->show();
    }
    QFrame::enterEvent(event);
}

void CCmpPictureFrame::leaveEvent(QEvent* event)
{
    if (m_bShowCloseBtn)
    {
        m_pCloseBtn->hide();
    }
    QFrame::leaveEvent(event);
}

void CCmpPictureFrame::paintEvent(QPaintEvent* event)
{
    m_pCloseBtn->move(width() - m_pCloseBtn->width() - 1, 1);
    // The red border of a selected frame is drawn by the overlay, which repaints with the frame.
    QFrame::paintEvent(event);
}

void CCmpPictureFrame::resizeEvent(QResizeEvent* event)
{
    m_pLabel->resize(event->size());
    m_pBorder->setGeometry(QRect(QPoint(0, 0), event->size()));
    PlaceFaceRect();
    const QPixmap picture = m_pLabel->pixmap(Qt::ReturnByValue);
    if (!picture.isNull())
    {
        m_pLabel->setPixmap(picture.scaled(m_pLabel->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    QFrame::resizeEvent(event);
}
