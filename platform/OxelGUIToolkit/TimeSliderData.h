#pragma once
// Records of the time slider.

#include <QtCore/QDateTime>
#include <QtGui/QBrush>

namespace OxelGUIToolkit
{
struct struTimeSliderData
{
    // One stretch of recorded time on a track: its begin and end, the brush it is drawn with and its
    // type (the caller's record type).
    struct TimeSegmentParam
    {
        QDateTime dtBegin;
        QDateTime dtEnd;
        QBrush brush = QBrush(QColor(72, 160, 88));
        int iType = 0;
    };
};

// The visible span of the slider, by scale value (14 shows one whole day).
enum TimeSliderOneScale
{
    TimeSliderScale5Min = 0,
    TimeSliderScale10Min = 1,
    TimeSliderScale15Min = 2,
    TimeSliderScale30Min = 3,
    TimeSliderScale1Hour = 4,
    TimeSliderScale2Hour = 5,
    TimeSliderScale3Hour = 6,
    TimeSliderScale4Hour = 7,
    TimeSliderScale6Hour = 8,
    TimeSliderScale8Hour = 9,
    TimeSliderScale10Hour = 10,
    TimeSliderScale12Hour = 11,
    TimeSliderScale16Hour = 12,
    TimeSliderScale20Hour = 13,
    TimeSliderScale24Hour = 14,
};
} // namespace OxelGUIToolkit
