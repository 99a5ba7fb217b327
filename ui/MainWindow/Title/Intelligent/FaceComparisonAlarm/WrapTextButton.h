#pragma once
// A push button whose text wraps onto more lines when its column is narrower than the text, growing in height
// rather than cutting the text; on one line it looks and sizes as any push button.

#include <QtWidgets/QPushButton>

namespace Tessel
{
class CWrapTextButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CWrapTextButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // Where the text is drawn at the button's present size.
    QRect TextArea() const;

private:
    // The width the style keeps beside the text.
    int Sides() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
} // namespace Tessel
