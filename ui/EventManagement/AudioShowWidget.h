#pragma once
// The chart of the live audio input volume on the audio exception page. Until its page feeds it, it shows its
// empty background.

#include <QtWidgets/QWidget>

class CAudioShowWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CAudioShowWidget(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
