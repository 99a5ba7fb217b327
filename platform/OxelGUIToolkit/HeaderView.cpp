/*
 * Draws a check box in the first header section and turns left clicks there into a new check
 * state. The model's header data holds the state, so painting and clicks both read it afresh and
 * the header keeps no copy.
 */
#include <OxelGUIToolkit/HeaderView.h>

#include <OxelGUIToolkit/ItemDataRole.h>

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleOptionButton>

namespace OxelGUIToolkit
{
namespace
{
constexpr int kBoxMargin = 4;
}

CHeaderView::CHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setStretchLastSection(true);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void CHeaderView::SetAutoChangeCheckbox(bool autoChange)
{
    m_bAutoChange = autoChange;
}

bool CHeaderView::IsCheckable() const
{
    return model() != nullptr && model()->headerData(0, orientation(), HeaderCheckableRole).toBool();
}

Qt::CheckState CHeaderView::HeaderState() const
{
    if (model() == nullptr)
    {
        return Qt::Unchecked;
    }
    return static_cast<Qt::CheckState>(model()->headerData(0, orientation(), Qt::CheckStateRole).toInt());
}

void CHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // A valid check state is enough to draw the box; without HeaderCheckableRole it is drawn
    // disabled and clicks do not change it.
    if (logicalIndex != 0 || model() == nullptr || !model()->headerData(0, orientation(), Qt::CheckStateRole).isValid())
    {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    // The box takes the left of the section, the text follows it.
    QStyleOptionButton box;
    const int side = style()->pixelMetric(QStyle::PM_IndicatorWidth);
    box.rect = QRect(rect.left() + kBoxMargin, rect.center().y() - side / 2, side, side);
    const Qt::CheckState state = HeaderState();
    box.state = (state == Qt::Checked ? QStyle::State_On
                                      : (state == Qt::PartiallyChecked ? QStyle::State_NoChange : QStyle::State_Off));
    if (IsCheckable() && isEnabled())
    {
        box.state |= QStyle::State_Enabled;
    }
    painter->save();
    // With a 13 pixel box and the section at 0, the box covers x 4 to 16 and the text part starts
    // at 21. IsOnBox accepts 0 to 20, so both must use the same margins.
    QHeaderView::paintSection(painter, rect.adjusted(side + 2 * kBoxMargin, 0, 0, 0), logicalIndex);
    painter->restore();
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, this);
}

bool CHeaderView::IsOnBox(int x) const
{
    const int left = sectionViewportPosition(0);
    return x >= left && x < left + style()->pixelMetric(QStyle::PM_IndicatorWidth) + 2 * kBoxMargin;
}

void CHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    QHeaderView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || logicalIndexAt(event->pos()) != 0 || !IsCheckable())
    {
        return;
    }
    if (isSortIndicatorShown() && !IsOnBox(event->pos().x()))
    {
        return;
    }
    // Unchecked and partially checked both go to checked; only checked goes to unchecked.
    const Qt::CheckState next = HeaderState() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    if (m_bAutoChange)
    {
        model()->setHeaderData(0, orientation(), next, Qt::CheckStateRole);
    }
    viewport()->update();
    // Sent whether or not the model took the state. With automatic change off, the receiver has to
    // store it, or the box keeps its old look.
    emit SignalHeadClicked(next);
}
} // namespace OxelGUIToolkit
