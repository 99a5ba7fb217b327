#pragma once
// The speed pop-up: a small pop-up window holding the speed slider, passing its step reports on.

#include <QtWidgets/QFrame>

namespace Ui
{
class CSliderFrame;
}
class CPlaySlider;

class CSliderFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CSliderFrame(QWidget* parent);
    ~CSliderFrame() override;

    // The slider back at normal speed, then SignalNormal.
    void ReSetToNomarlStatus();
    CPlaySlider* GetSlider() const;

signals:
    void SignalSlow(int rank, int steps);
    void SignalFast(int rank, int steps);
    void SignalNormal();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Ui::CSliderFrame* m_pUi;
};
