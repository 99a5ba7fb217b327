#pragma once
// The similarity badge between the two sides of the comparison: a thin red circle, the caption and the value
// line the comparison window fills.

#include <OxelGUIToolkit/Label.h>

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace Tessel
{
class CRoundCompareWgt : public QWidget
{
    Q_OBJECT

public:
    explicit CRoundCompareWgt(QWidget* parent = nullptr);
    ~CRoundCompareWgt() override;

    OxelGUIToolkit::CLabel m_TitleLabel;
    OxelGUIToolkit::CLabel m_ValueLabel;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_circleColor{164, 14, 14, 255};
};

// The similarity as the badge shows it: truncated to two decimals in single precision, then "%".
QString SimilarityText(float similarity);
} // namespace Tessel
