#include "ui/LocalPlayer/PlaySlider.h"

CPlaySlider::CPlaySlider(QWidget* parent) : OxelGUIToolkit::CRankSlider(parent)
{
    setFixedSize(155, 30);
    setOrientation(Qt::Horizontal);
    SetTextPosition(static_cast<OxelGUIToolkit::CRankSlider::TextPosition>(0));
    SetTickStrings({QStringLiteral("1/8"), QStringLiteral("1/4"), QStringLiteral("1/2"), QStringLiteral("1"),
                    QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8")});
    setRange(0, 6);
    OnSetRankValue(kNormalRank);
    connect(this, &OxelGUIToolkit::CRankSlider::SignalRankChanged, this, &CPlaySlider::OnValueChanged);
}

void CPlaySlider::ReSetToNomarlStatus()
{
    m_iCurrentRank = kNormalRank;
    OnSetRankValue(kNormalRank);
}

void CPlaySlider::OnValueChanged(int rank)
{
    if (rank < m_iCurrentRank)
    {
        emit SignalSlow(rank, m_iCurrentRank - rank);
    }
    else if (rank > m_iCurrentRank)
    {
        emit SignalFast(rank, rank - m_iCurrentRank);
    }
    m_iCurrentRank = rank;
}
