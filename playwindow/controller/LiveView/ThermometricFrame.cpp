/*
 * Decodes a temperature frame at fixed byte offsets into region outlines and region values. Store
 * copies a delivery into the caller's buffer and derives the outlines in the same locked section;
 * Read later decodes a single region from that buffer under the same lock. Outlines and Region
 * take no lock themselves, so their caller has to keep the frame from changing meanwhile.
 */
#include "playwindow/controller/LiveView/ThermometricFrame.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace ThermometricFrame
{
namespace
{
constexpr std::size_t kUnitOffset = 40;
constexpr std::size_t kRegionsOffset = 71;
constexpr std::size_t kRegionStride = 208;
constexpr std::size_t kTypeOffset = 116;
constexpr std::size_t kMinOffset = 156;
constexpr std::size_t kMaxOffset = 160;
constexpr std::size_t kAverageOffset = 164;
constexpr std::size_t kDifferenceOffset = 168;
constexpr std::size_t kPointCountOffset = 188;
constexpr std::size_t kPointsOffset = 192;
// The points that fit a region's entry before the next region's type: a device's larger count is cut here.
constexpr int kMaxPoints = 16;
// The last region's points end at 192 + 208 * 20 + 8 * 16 = 4480, within the 8540 bytes.
static_assert(kPointsOffset + kRegionStride * (kRegionCount - 1) + 8 * kMaxPoints <= kFrameLength,
              "every point read lies inside the frame");

// Copies the bytes out because offsets counted from an odd base need not be aligned for T. The
// value is taken in the host's byte order.
template <typename T> T Read(const unsigned char* frame, std::size_t offset)
{
    T value;
    std::memcpy(&value, frame + offset, sizeof(value));
    return value;
}

// Offsets are given for region 0 and moved on by whole strides: the type of region 2 is at 116 + 2
// * 208 = 532.
std::size_t At(std::size_t offset, int region)
{
    return offset + kRegionStride * static_cast<std::size_t>(region);
}
} // namespace

// A tolerance rather than an exact comparison; the smallest non-zero coordinate, 0.001, lies well
// outside it.
bool IsZero(float value)
{
    return value >= -0.00001f && value <= 0.00001f;
}

float Rounded(float value)
{
    return QString::number(static_cast<double>(value), 'f', 1).toFloat();
}

QMap<int, QPolygon> Outlines(const unsigned char* frame, int width, int height)
{
    QMap<int, QPolygon> outlines;
    // The announced number of regions ends the scan early. If it is 0, the countdown goes negative
    // and never meets 0, so all 21 entries are examined.
    int expected = frame[kRegionsOffset];
    for (int region = 0; region < kRegionCount; ++region)
    {
        // A negative count passes through the minimum unchanged and the loop below does not run.
        const int count = std::min(Read<std::int32_t>(frame, At(kPointCountOffset, region)), kMaxPoints);
        QPolygon outline;
        for (int i = 0; i < count; ++i)
        {
            const std::size_t point = At(kPointsOffset, region) + 8 * static_cast<std::size_t>(i);
            const float x = static_cast<float>(Read<std::int32_t>(frame, point)) / 1000.0f;
            const float y = static_cast<float>(Read<std::int32_t>(frame, point + 4)) / 1000.0f;
            // A pair of zeros counts as an unused point, while a point with only one zero
            // coordinate is kept.
            if (IsZero(x) && IsZero(y))
            {
                continue;
            }
            // A stored 500 becomes 0.5 and, in a window 1920 wide, pixel 960; fractions of a pixel
            // are cut off.
            outline << QPoint(static_cast<int>(x * static_cast<float>(width)),
                              static_cast<int>(y * static_cast<float>(height)));
        }
        // A region without points neither appears in the map nor counts towards the announced
        // number, so the keys may have gaps.
        if (outline.isEmpty())
        {
            continue;
        }
        outlines.insert(region, outline);
        if (--expected == 0)
        {
            break;
        }
    }
    return outlines;
}

RegionTemperatureStruct Region(const unsigned char* frame, int region)
{
    RegionTemperatureStruct result;
    if (region < 0 || region >= kRegionCount)
    {
        result.invalid = true;
        return result;
    }
    result.unit = Read<std::int32_t>(frame, kUnitOffset);
    result.regionType = Read<std::int32_t>(frame, At(kTypeOffset, region));
    const float minimum = Read<float>(frame, At(kMinOffset, region));
    const float maximum = Read<float>(frame, At(kMaxOffset, region));
    const float average = Read<float>(frame, At(kAverageOffset, region));
    const float difference = Read<float>(frame, At(kDifferenceOffset, region));
    // A point has a single temperature, read from the average's place and reported as
    // currentTemperature.
    if (result.regionType == 3)
    {
        result.invalid = IsZero(average);
        if (!result.invalid)
        {
            result.currentTemperature = Rounded(average);
        }
        return result;
    }
    const bool withDifference = result.regionType == 1;
    // An area is invalid only when all its values are zero, so a genuine 0 degree minimum beside a
    // 5 degree maximum stays valid. An all-zero frame makes each region invalid.
    result.invalid = IsZero(average) && IsZero(maximum) && IsZero(minimum) && (!withDifference || IsZero(difference));
    if (!result.invalid)
    {
        result.maxTemperature = Rounded(maximum);
        result.minTemperature = Rounded(minimum);
        result.averageTemperature = Rounded(average);
        if (withDifference)
        {
            result.temperatureDifference = Rounded(difference);
        }
    }
    return result;
}
bool Store(std::mutex& lock, unsigned char* frame, bool& dataError, const int& width, const int& height,
           const void* data, unsigned long length, QMap<int, QPolygon>& outlines)
{
    if (data == nullptr)
    {
        return false;
    }
    std::lock_guard<std::mutex> guard(lock);
    // Clearing first means a delivery shorter than the frame leaves zeros behind it, not remains
    // of the previous frame.
    std::memset(frame, 0, kFrameLength);
    dataError = length == 0;
    if (dataError)
    {
        return false;
    }
    std::memcpy(frame, data, std::min<std::size_t>(length, kFrameLength));
    // Width and height arrive as references so that they are read here, under the lock that guards
    // their change.
    outlines = Outlines(frame, width, height);
    return true;
}

RegionTemperatureStruct Read(std::mutex& lock, const unsigned char* frame, const bool& dataError, int region)
{
    std::lock_guard<std::mutex> guard(lock);
    if (dataError)
    {
        RegionTemperatureStruct result;
        result.invalid = true;
        return result;
    }
    return Region(frame, region);
}

void RegisterTypes()
{
    static const bool registered = (qRegisterMetaType<QMap<int, QPolygon>>("QMap<int,QPolygon>"), true);
    (void)registered;
}
} // namespace ThermometricFrame
