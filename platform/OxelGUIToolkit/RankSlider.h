#pragma once
// The toolkit's slider for graded settings (sensitivity ranks); its owner gives it its range.

#include <OxelGUIToolkit/Slider.h>

namespace OxelGUIToolkit
{
class CRankSlider : public CSlider
{
    Q_OBJECT

public:
    explicit CRankSlider(QWidget* parent = nullptr);
};
} // namespace OxelGUIToolkit
