#pragma once
// The start-up splash screen; its message is drawn as plain text. Journal: "SetMessageInfo" (text, alignment,
// colour).

#include <QtGui/QColor>
#include <QtWidgets/QSplashScreen>

namespace OxelGUIToolkit
{
class CSplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    explicit CSplashScreen(const QPixmap& pixmap = QPixmap(), Qt::WindowFlags flags = Qt::WindowFlags());

    void SetMessageInfo(const QString& text, int alignment = Qt::AlignLeft | Qt::AlignBottom,
                        const QColor& colour = Qt::white);
    QString GetMessageInfo() const { return m_strMessage; }

protected:
    void drawContents(QPainter* painter) override;

private:
    QString m_strMessage;
    int m_nAlignment = Qt::AlignLeft | Qt::AlignBottom;
    QColor m_colour = Qt::white;
};
} // namespace OxelGUIToolkit
