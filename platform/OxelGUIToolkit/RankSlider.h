#pragma once
// The toolkit's slider for graded settings (sensitivity ranks, play speeds); its owner gives it its range. The
// tick texts are painted at the steps; SignalRankChanged tells only the operator's moves, not the program's.

#include <OxelGUIToolkit/Slider.h>

#include <QtCore/QStringList>

namespace OxelGUIToolkit
{
class CRankSlider : public CSlider
{
    Q_OBJECT

public:
    enum TextPosition
    {
        TEXT_BELOW = 0, // the tick texts under the groove
        TEXT_ABOVE = 1,
    };

    explicit CRankSlider(QWidget* parent = nullptr);

    // Texts of the ticks, the first at the minimum and one per step after it.
    void SetTickStrings(const QStringList& texts);
    const QStringList& TickStrings() const { return m_lstTicks; }
    // Paints the tick texts at that side from now on (they are not painted before).
    void SetTextPosition(TextPosition position);
    TextPosition GetTextPosition() const { return m_eTextPosition; }

public Q_SLOTS:
    // Moves the handle to the rank without announcing it.
    void OnSetRankValue(int iRank);

Q_SIGNALS:
    // The operator moved the handle to a rank.
    void SignalRankChanged(int iRank);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_lstTicks;
    TextPosition m_eTextPosition = TEXT_BELOW;
    bool m_bTextsPainted = false;
    bool m_bProgramChange = false;
};
} // namespace OxelGUIToolkit
