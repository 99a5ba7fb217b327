#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/RoundCompareWgt.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace Tessel
{
CRoundCompareWgt::CRoundCompareWgt(QWidget* parent) : QWidget(parent), m_TitleLabel(this), m_ValueLabel(this)
{
    setFixedSize(112, 112);
    QFont title(QStringLiteral("AriaIMT"));
    title.setPixelSize(16);
    m_TitleLabel.setFont(title);
    m_TitleLabel.setFixedSize(112, 53);
    m_TitleLabel.setText(tr("Similarity"));
    m_TitleLabel.setStyleSheet(QStringLiteral("color:#a40e0e;"));
    m_TitleLabel.setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    QFont value(QStringLiteral("SimSun"));
    value.setPixelSize(30);
    m_ValueLabel.setFont(value);
    m_ValueLabel.setFixedSize(112, 53);
    m_ValueLabel.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_ValueLabel.setStyleSheet(QStringLiteral("color:#a40e0e;"));
    // Placed once here: the badge's size is fixed, and a child moved while its parent paints is painted late.
    m_TitleLabel.move(0, 0);
    m_ValueLabel.move(0, m_TitleLabel.height() + 5);
}

CRoundCompareWgt::~CRoundCompareWgt() = default;

void CRoundCompareWgt::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_circleColor, 1.0));
        const int radius = width() / 2;
        painter.drawEllipse(0, height() / 2 - radius, 2 * radius, 2 * radius);
    }
    QWidget::paintEvent(event);
}

QString SimilarityText(float similarity)
{
    // The value comes from the device: one that is not finite or beyond int shows as 0 or the bound.
    float scaled = similarity * 100.0f * 100.0f;
    if (!std::isfinite(scaled))
    {
        scaled = 0.0f;
    }
    scaled = std::max(-2147483520.0f, std::min(scaled, 2147483520.0f));
    const float percent = static_cast<float>(static_cast<int>(scaled)) / 100.0f;
    return QString::number(percent, 'g', 6) + QStringLiteral("%");
}
} // namespace Tessel
