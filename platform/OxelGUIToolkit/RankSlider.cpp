#include <OxelGUIToolkit/RankSlider.h>

namespace OxelGUIToolkit
{
CRankSlider::CRankSlider(QWidget* parent) : CSlider(parent) {}
} // namespace OxelGUIToolkit
