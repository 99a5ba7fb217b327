#pragma once
// The temperature frame a thermal camera's stream carries (8540 bytes, little-endian): up to 21 measuring
// regions, each an outline in thousandths of the picture with its temperature values. Shared by the live
// and the playback temperature data.

#include <QtCore/QMap>
#include <QtCore/QMetaType>
#include <QtGui/QPolygon>

#include <cstddef>
#include <mutex>

// The values of one region, as the play window shows them.
struct RegionTemperatureStruct
{
    float maxTemperature = 0.0f;
    float minTemperature = 0.0f;
    float averageTemperature = 0.0f;
    float temperatureDifference = 0.0f;
    float currentTemperature = 0.0f;
    int unit = 0; // 0 Celsius, 1 Fahrenheit, 2 kelvin
    bool invalid = false;
    int regionType = 0; // 3 a point; 1 and 2 areas, only 1 with a difference
};

namespace ThermometricFrame
{
constexpr std::size_t kFrameLength = 8540;
constexpr int kRegionCount = 21;

// The outlines of the frame's regions in pixels of a window of that size, keyed by region index.
QMap<int, QPolygon> Outlines(const unsigned char* frame, int width, int height);
// The values of region `region` (0 to 20) of the frame; an index outside that range is invalid.
RegionTemperatureStruct Region(const unsigned char* frame, int region);
// The value formatted with one decimal and read back, as the play window shows it.
float Rounded(float value);
// Within -0.00001 .. 0.00001, bounds included.
bool IsZero(float value);

// The steps of a temperature data object, each under the object's lock. Store replaces the frame by one
// delivery (at most kFrameLength bytes) and gives its outlines; a null delivery is ignored and an empty one
// clears the frame and sets the error flag: both answer false, nothing to publish.
bool Store(std::mutex& lock, unsigned char* frame, bool& dataError, const int& width, const int& height,
           const void* data, unsigned long length, QMap<int, QPolygon>& outlines);
RegionTemperatureStruct Read(std::mutex& lock, const unsigned char* frame, const bool& dataError, int region);
// The signal's map type, for queued delivery.
void RegisterTypes();
} // namespace ThermometricFrame

Q_DECLARE_METATYPE(RegionTemperatureStruct)
