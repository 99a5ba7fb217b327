#include <OxelGUIToolkit/SplashScreen.h>

#include <Journal/Journal.h>

#include <QtGui/QPainter>

namespace
{
constexpr int kTextMargin = 10;
// The progress line sits in the splash picture's foot band; the default font reads too small there.
constexpr int kTextPixelSize = 15;
} // namespace

namespace OxelGUIToolkit
{
CSplashScreen::CSplashScreen(const QPixmap& pixmap, Qt::WindowFlags flags) : QSplashScreen(pixmap, flags) {}

void CSplashScreen::SetMessageInfo(const QString& text, int alignment, const QColor& colour)
{
    Journal::Record("SetMessageInfo", text.toStdString(), alignment, colour.name().toStdString());
    m_strMessage = text;
    m_nAlignment = alignment;
    m_colour = colour;
    // QSplashScreen's own message would guess rich text; ours is drawn in drawContents.
    showMessage(text, alignment, colour);
}

void CSplashScreen::drawContents(QPainter* painter)
{
    QFont font = painter->font();
    font.setPixelSize(kTextPixelSize);
    painter->setFont(font);
    painter->setPen(m_colour);
    painter->drawText(rect().adjusted(kTextMargin, kTextMargin, -kTextMargin, -kTextMargin), m_nAlignment,
                      m_strMessage);
}
} // namespace OxelGUIToolkit
