#pragma once
// The toolkit's slider for graded settings (sensitivity ranks); its owner gives it its range.

#include <OxelGUIToolkit/Slider.h>

#include <QtCore/QStringList>

namespace OxelGUIToolkit
{
class CRankSlider : public CSlider
{
    Q_OBJECT

public:
    explicit CRankSlider(QWidget* parent = nullptr);

    // Texts of the ticks, the first at the minimum and one per step after it.
    void SetTickStrings(const QStringList& texts);
    const QStringList& TickStrings() const { return m_lstTicks; }

private:
    QStringList m_lstTicks;
};
} // namespace OxelGUIToolkit
