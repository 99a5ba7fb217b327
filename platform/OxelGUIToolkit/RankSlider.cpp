#include <OxelGUIToolkit/RankSlider.h>

namespace OxelGUIToolkit
{
CRankSlider::CRankSlider(QWidget* parent) : CSlider(parent) {}

void CRankSlider::SetTickStrings(const QStringList& texts)
{
    m_lstTicks = texts;
    setTickPosition(texts.isEmpty() ? QSlider::NoTicks : QSlider::TicksBelow);
    update();
}
} // namespace OxelGUIToolkit
