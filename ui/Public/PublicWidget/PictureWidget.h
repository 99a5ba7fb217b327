#pragma once
// A picture handed over as encoded bytes (as alarm pictures arrive), cut to a target or framed, scaled to the label.

#include <PluginAPI/Alarm/AlarmPictureBufferInfo.h>

#include <QtGui/QColor>
#include <QtWidgets/QLabel>

#include <vector>

namespace Tessel
{
enum PictureWidgetScaleType
{
    PictureWidgetScale_Stretch = 0,
    PictureWidgetScale_KeepRatio = 1,
};

class CPictureWidget : public QLabel
{
    Q_OBJECT

public:
    explicit CPictureWidget(QWidget* parent = nullptr);
    ~CPictureWidget() override;

    // Copies the bytes; frame true shows the whole picture and frames the target, false only the target's part.
    void ShowPictureByBuffer(const unsigned char* data, unsigned int length, const tessel::AlarmPictureRect& rect,
                             bool frame);
    void showImg(QSize size);
    void ClearImg();
    void ShowBorder(bool show, QColor colour);
    void SetPictureScaleType(PictureWidgetScaleType type);
    void SetShowImgOnResize(bool onResize);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PictureWidgetScaleType m_eScaleType = PictureWidgetScale_KeepRatio;
    std::vector<unsigned char> m_vecData; // kept only until shown once
    tessel::AlarmPictureRect m_struRect;
    bool m_bBorder = false;
    QColor m_borderColour;
    bool m_bShowOnResize = true;
    bool m_bTargetFrame = false;
};

// A device fraction times a size as a truncated int: a fraction that is not finite counts as 0 and a product
// beyond int is clamped, so no device value reaches an undefined conversion.
int FractionOf(int size, float fraction);
} // namespace Tessel
