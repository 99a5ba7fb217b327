#pragma once
// Draws a fixed-size push button's text on two lines, in a smaller font where needed, once it no longer fits on
// one: the result bar's buttons keep their size whatever the translation.

#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtGui/QFont>

class QPushButton;

namespace Tessel
{
class CWrappedButtonText : public QObject
{
    Q_OBJECT

public:
    explicit CWrappedButtonText(QObject* parent = nullptr);

    // Installs one painter on each button; the painter belongs to the first button's parent.
    static void Apply(const QList<QPushButton*>& buttons);
    // Where the text goes and the largest font (down to 6 points) whose wrapped text fits there.
    static QRect TextArea(const QPushButton& button);
    static QFont FittingFont(const QPushButton& button);
    static bool FitsOnOneLine(const QPushButton& button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
} // namespace Tessel
