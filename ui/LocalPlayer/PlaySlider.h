#pragma once
// The seven-step speed slider of the speed pop-up: it reports how many steps slower or faster the operator's new
// rank is than the current one, never a speed itself.

#include <OxelGUIToolkit/RankSlider.h>

class CPlaySlider : public OxelGUIToolkit::CRankSlider
{
    Q_OBJECT

public:
    static constexpr int kNormalRank = 3;

    explicit CPlaySlider(QWidget* parent);

    // Back to rank 3 without a report.
    void ReSetToNomarlStatus();
    int GetCurrentRank() const { return m_iCurrentRank; }

public slots:
    void OnValueChanged(int rank);

signals:
    void SignalSlow(int rank, int steps);
    void SignalFast(int rank, int steps);

private:
    int m_iCurrentRank = kNormalRank;
};
