#pragma once
// The speed button of a local player: shows the play speed and opens the speed pop-up above itself. It reports
// the number of single slow or fast steps the owner makes on its player.

#include <QtWidgets/QToolButton>

class CSliderFrame;

class CPlayButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CPlayButton(QWidget* parent);

    void PopupSliderFrame();
    void HideSliderFrame();
    void ReSetToNomarlStatus();
    CSliderFrame* GetSliderFrame() const { return m_pSliderFrame; }
    // The button text of a rank, 0 (1/8x) to 6 (8x); empty for any other.
    static QString RankText(int rank);

public slots:
    void OnSlow(int rank, int steps);
    void OnFast(int rank, int steps);
    void OnNormal();

signals:
    void SignalSlow(int steps);
    void SignalFast(int steps);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    CSliderFrame* m_pSliderFrame;
};
