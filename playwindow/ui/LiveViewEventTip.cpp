#include "playwindow/ui/LiveViewEventTip.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QGraphicsDropShadowEffect>

#include <algorithm>

CLiveViewEventTip::CLiveViewEventTip(int iMargin, QWidget* parent)
    : QLabel(parent), m_pPlayWindow(parent), m_iMargin(iMargin)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setMinimumSize(0, 24);
    setMaximumSize(16777215, 16777215);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setMargin(3);
    // Light letters with a dark edge read on any picture; a ground would hide the video the tip covers.
    QPalette letters = palette();
    letters.setColor(QPalette::WindowText, QColor(0xf4, 0xf4, 0xf4));
    setPalette(letters);
    auto* edge = new QGraphicsDropShadowEffect(this);
    edge->setBlurRadius(4);
    edge->setOffset(1, 1);
    edge->setColor(QColor(0, 0, 0, 230));
    setGraphicsEffect(edge);
    hide();
}

CLiveViewEventTip::~CLiveViewEventTip() = default;

QString CLiveViewEventTip::Elided() const
{
    return fontMetrics().elidedText(m_strInfo, Qt::ElideRight, width(), 0);
}

void CLiveViewEventTip::SetInfo(QString text)
{
    if (text.isEmpty())
    {
        m_strInfo.clear();
        return;
    }
    m_strInfo = text;
    setText(Elided());
    setToolTip(m_strInfo);
    AdjustGeometry();
}

void CLiveViewEventTip::AdjustGeometry()
{
    adjustSize();
    if (m_pPlayWindow != nullptr)
    {
        setGeometry(m_iMargin, m_iMargin, std::max(0, m_pPlayWindow->width() - 2 * m_iMargin),
                    std::max(0, m_pPlayWindow->height() - 2 * m_iMargin));
    }
    setText(Elided());
    if (m_strInfo.isEmpty())
    {
        hide();
    }
}

void CLiveViewEventTip::ClearInfo()
{
    m_strInfo.clear();
    setText(QString());
    setToolTip(QString());
    hide();
}
