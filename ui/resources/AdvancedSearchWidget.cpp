#include "ui/resources/AdvancedSearchWidget.h"

#include "ui/resources/DeviceTypeImages.h"

#include "ui_AdvancedSearchWidget.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>

namespace Tessel
{
CAdvancedSearchWidget::CAdvancedSearchWidget(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui::CAdvancedSearchWidgetUi>())
{
    InitDeviceTypeImages();
    m_pUi->setupUi(this);
    connect(m_pUi->m_pAdvancedSearchTbtn, &QToolButton::clicked, this, &CAdvancedSearchWidget::SignalClicked);
    connect(m_pUi->m_pAdvancedSearchTbtn, &QToolButton::clicked, this, &CAdvancedSearchWidget::OnUpdateStyle,
            Qt::QueuedConnection);
    OnUpdateStyle();
}

CAdvancedSearchWidget::~CAdvancedSearchWidget() = default;

bool CAdvancedSearchWidget::IsChecked() const
{
    return m_pUi->m_pAdvancedSearchTbtn->isChecked();
}

void CAdvancedSearchWidget::OnUpdateStyle()
{
    const bool bHovered = rect().contains(mapFromGlobal(QCursor::pos()));
    const bool bChecked = m_pUi->m_pAdvancedSearchTbtn->isChecked();
    const QString images = QStringLiteral(":/Tessel/Icon/Images/Public/Icon/");
    const QString background =
        bHovered ? QStringLiteral("AdvancedBackgroundHover.png") : QStringLiteral("AdvancedBackground.png");
    QString icon = bChecked ? QStringLiteral("AdvancedShrink") : QStringLiteral("AdvancedExpand");
    icon += bHovered ? QStringLiteral("Hover.png") : QStringLiteral(".png");
    const QString colour = bHovered ? QStringLiteral("rgb(222, 10, 10)") : QStringLiteral("rgb(88, 166, 220)");
    setStyleSheet(
        QStringLiteral("QFrame#m_pAdvancedBottomFrame{border-image:url(%1%2) 1 0 1 0;"
                       "border-width:1px 0 1px 0;}\n"
                       "QToolButton{background:transparent;border:none;qproperty-icon:url(%1%3);icon-size:9px 9px;"
                       "qproperty-iconSize:9px 9px;}\n"
                       "QLabel{color:%4;}")
            .arg(images, background, icon, colour));
}

void CAdvancedSearchWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
    {
        event->ignore();
        return;
    }
    if (rect().contains(event->pos()))
    {
        m_pUi->m_pAdvancedSearchTbtn->click();
    }
}

void CAdvancedSearchWidget::enterEvent(QEvent* event)
{
    OnUpdateStyle();
    QWidget::enterEvent(event);
}

void CAdvancedSearchWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    OnUpdateStyle();
}
} // namespace Tessel
