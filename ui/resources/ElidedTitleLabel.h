#pragma once
// A one-line caption that names something of the operator's (a group): it shows as much of its text as its room
// takes, ending in an ellipsis, and its tool tip then reads the whole text. It asks for no more width than that,
// so a long name widens nothing; text() stays the whole text.

#include <QtWidgets/QLabel>

namespace Tessel
{
class CElidedTitleLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CElidedTitleLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The room for the text: the contents less the indent.
    QRect TextRect() const;
    QString ShownText() const;
};
} // namespace Tessel
