// The temperature frames of a thermal camera, live and in playback: region outlines in window pixels,
// published from the library's thread, and the values of one region rounded to one decimal.

#include "playwindow/controller/LiveView/ThermometricData.h"
#include "playwindow/controller/Playback/PlaybackThermometricData.h"

#include "tests/support/Wait.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

#include <gmock/gmock.h>

#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace
{
using tessel::test::WaitFor;

// A temperature frame built field by field, at the offsets the cameras use.
class CFrame
{
public:
    // The bytes start at zero, so a field that a test doesn't set reads as 0.
    explicit CFrame(std::size_t length = 8540) : m_bytes(length, 0) {}

    CFrame& Unit(int unit) { return Put(40, unit); }
    CFrame& Regions(unsigned char count)
    {
        // The count is a single byte, unlike the four-byte integers written through Put.
        m_bytes[71] = count;
        return *this;
    }
    // Region entries are 208 bytes apart, so region 2 has its type at 116 + 416 = 532.
    CFrame& Type(int region, int type) { return Put(116 + 208 * region, type); }
    CFrame& Values(int region, float minimum, float maximum, float average, float difference)
    {
        Put(156 + 208 * region, minimum).Put(160 + 208 * region, maximum);
        return Put(164 + 208 * region, average).Put(168 + 208 * region, difference);
    }
    // Points in thousandths of the picture.
    CFrame& Points(int region, const std::vector<std::pair<int, int>>& points)
    {
        // The count comes first, then eight bytes a point, x before y. Sixteen points fill an
        // entry: a seventeenth in region 0 would go to offsets 320 and 324, and 324 is the type of
        // region 1.
        Put(188 + 208 * region, static_cast<int>(points.size()));
        for (std::size_t i = 0; i < points.size(); ++i)
        {
            Put(192 + 208 * region + 8 * static_cast<int>(i), points[i].first);
            Put(196 + 208 * region + 8 * static_cast<int>(i), points[i].second);
        }
        return *this;
    }
    // Call it after Points, which writes the true count to the same place.
    CFrame& PointCount(int region, int count) { return Put(188 + 208 * region, count); }
    CFrame& Fill(std::size_t from, unsigned char value)
    {
        // Overwrites everything from the offset to the end, so fields beyond it have to be set
        // afterwards.
        std::fill(m_bytes.begin() + static_cast<std::ptrdiff_t>(from), m_bytes.end(), value);
        return *this;
    }

    void* Data() { return m_bytes.data(); }
    unsigned long Length() const { return static_cast<unsigned long>(m_bytes.size()); }

private:
    // The type of the value decides how many bytes are written, so integers have to arrive as int
    // and temperatures as float. The caller keeps the offset and size inside the buffer.
    template <typename T> CFrame& Put(int offset, T value)
    {
        std::memcpy(m_bytes.data() + offset, &value, sizeof(value));
        return *this;
    }

    std::vector<unsigned char> m_bytes;
};

// Pairs a data class with its signal, so that one set of typed tests can run over both the live
// and the playback class.
struct LiveData
{
    using Data = CThermometricData;
    static constexpr auto kSignal = &CThermometricData::SignalRealRect;
};

struct PlaybackData
{
    using Data = OxelPlayWindow::CPlaybackThermometricData;
    static constexpr auto kSignal = &OxelPlayWindow::CPlaybackThermometricData::SignalRealPlaybackRect;
};

template <typename Kind> class ThermometricDataTest : public ::testing::Test
{
protected:
    ThermometricDataTest()
    {
        // With the receiver as context, a signal emitted on another thread is queued, and the
        // lambda runs on the GUI thread once events are processed. The counter records any run
        // elsewhere.
        QObject::connect(&m_data, Kind::kSignal, &m_receiver,
                         [this](QMap<int, QPolygon> rects)
                         {
                             std::lock_guard<std::mutex> lock(m_mutex);
                             m_offThread += QThread::currentThread() != m_receiver.thread() ? 1 : 0;
                             m_published.push_back(rects);
                         });
    }

    // Hands the frame over on a thread of its own, as the library does, and waits for what is published.
    std::optional<QMap<int, QPolygon>> Deliver(void* data, unsigned long length, bool expectPublished = true)
    {
        // Counted before the thread starts, so that whatever this frame publishes is seen as new.
        const std::size_t before = Published();
        std::thread library([&] { m_data.GetDataCallBack(data, length); });
        // The GUI thread handles no events while it waits here, so the callback has to return
        // without waiting for that thread.
        library.join();
        if (!expectPublished)
        {
            // Runs calls already queued, so that an unexpected publication would show in the
            // count.
            QCoreApplication::processEvents();
            EXPECT_EQ(Published(), before);
            return std::nullopt;
        }
        // The condition takes the mutex through Published, so the lock below may only be taken
        // after the wait.
        if (!WaitFor([&] { return Published() > before; }))
        {
            return std::nullopt;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        EXPECT_EQ(m_offThread, 0) << "published outside the GUI thread";
        return m_published.back();
    }
    std::optional<QMap<int, QPolygon>> Deliver(CFrame& frame) { return Deliver(frame.Data(), frame.Length()); }

    std::size_t Published()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_published.size();
    }

    typename Kind::Data m_data;
    QObject m_receiver; // lives on the GUI thread
    std::mutex m_mutex;
    std::vector<QMap<int, QPolygon>> m_published;
    int m_offThread = 0;
};

using Kinds = ::testing::Types<LiveData, PlaybackData>;
TYPED_TEST_SUITE(ThermometricDataTest, Kinds);

TYPED_TEST(ThermometricDataTest, TheAnnouncedRegionsAreMappedInWindowPixelsAndTheScanEndsWithThem)
{
    this->m_data.SetWndSize(1000, 500);
    CFrame frame;
    // With two regions announced, the scan passes the empty entries, finds 0 and 5 and stops
    // before 9. In a window of 1000 by 500 the point (100, 200) becomes (100, 100), and 999 * 500
    // / 1000 = 499.5 becomes 499.
    frame.Regions(2).Points(0, {{100, 200}, {500, 200}, {500, 600}}).Points(5, {{333, 999}}).Points(9, {{700, 700}});
    const auto rects = this->Deliver(frame);
    ASSERT_TRUE(rects.has_value());
    EXPECT_THAT(rects->keys(), ::testing::ElementsAre(0, 5)) << "the third outline is not read";
    EXPECT_EQ(rects->value(0), QPolygon({QPoint(100, 100), QPoint(500, 100), QPoint(500, 300)}));
    EXPECT_EQ(rects->value(5), QPolygon({QPoint(333, 499)})) << "products are truncated";
}

TYPED_TEST(ThermometricDataTest, WithoutACountEveryRegionIsScannedAndPointsAtTheOriginAreLeftOut)
{
    this->m_data.SetWndSize(200, 100);
    CFrame frame;
    // Only a point with both coordinates zero is left out: (500, 0) stays and becomes (100, 0) in
    // a window 200 wide. Region 7 has nothing else and so gets no key.
    frame.Regions(0).Points(0, {{0, 0}, {500, 0}}).Points(7, {{0, 0}}).Points(20, {{1000, 1000}});
    const auto rects = this->Deliver(frame);
    ASSERT_TRUE(rects.has_value());
    EXPECT_THAT(rects->keys(), ::testing::ElementsAre(0, 20)) << "an outline of origin points only is empty";
    EXPECT_EQ(rects->value(0), QPolygon({QPoint(100, 0)}));
    EXPECT_EQ(rects->value(20), QPolygon({QPoint(200, 100)}));

    // The origin check looks at the frame's thousandths, not at the pixels: (1000, 1000) shrinks
    // to (0, 0) here and is still published.
    this->m_data.SetWndSize(0, 0);
    const auto collapsed = this->Deliver(frame);
    ASSERT_TRUE(collapsed.has_value());
    EXPECT_EQ(collapsed->value(20), QPolygon({QPoint(0, 0)}));

    CFrame empty;
    const auto none = this->Deliver(empty);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->isEmpty()) << "an empty map is published too";
}

TYPED_TEST(ThermometricDataTest, RegionValuesAreRoundedToOneDecimalAndInvalidWhenZero)
{
    CFrame frame;
    // Type 3 takes its temperature from the average field, so region 1 is invalid despite its
    // other values of 5. Regions 4 and 5 differ only in the difference, which alone decides
    // whether they are valid.
    frame.Unit(1)
        .Type(0, 3)
        .Values(0, 0, 0, 36.66f, 0)
        .Type(1, 3)
        .Values(1, 5, 5, 0.0f, 5)
        .Type(2, 1)
        .Values(2, 20.04f, 40.06f, 30.06f, 20.02f)
        .Type(3, 2)
        .Values(3, 20, 40, 30, 20)
        .Type(4, 1)
        .Values(4, 0, 0, 0, 0.00001f)
        .Type(5, 1)
        .Values(5, 0, 0, 0, 0.5f);
    ASSERT_TRUE(this->Deliver(frame).has_value());

    const RegionTemperatureStruct point = this->m_data.GetDataByRegionID(0);
    EXPECT_FALSE(point.invalid);
    EXPECT_EQ(point.regionType, 3);
    EXPECT_EQ(point.unit, 1);
    // 36.66 is rounded to the nearest tenth, not cut to 36.6.
    EXPECT_FLOAT_EQ(point.currentTemperature, 36.7f);
    EXPECT_EQ(point.maxTemperature, 0.0f);
    EXPECT_TRUE(this->m_data.GetDataByRegionID(1).invalid) << "a point at exactly 0.0";

    const RegionTemperatureStruct area = this->m_data.GetDataByRegionID(2);
    EXPECT_FALSE(area.invalid);
    // Rounding goes both ways: 40.06 gives 40.1 and 20.04 gives 20.0.
    EXPECT_FLOAT_EQ(area.maxTemperature, 40.1f);
    EXPECT_FLOAT_EQ(area.minTemperature, 20.0f);
    EXPECT_FLOAT_EQ(area.averageTemperature, 30.1f);
    EXPECT_FLOAT_EQ(area.temperatureDifference, 20.0f);
    // Only type 3 fills the current temperature; an area leaves it at zero even with an average of
    // 30.06.
    EXPECT_EQ(area.currentTemperature, 0.0f);

    const RegionTemperatureStruct outline = this->m_data.GetDataByRegionID(3);
    EXPECT_FALSE(outline.invalid);
    EXPECT_FLOAT_EQ(outline.maxTemperature, 40.0f);
    EXPECT_EQ(outline.temperatureDifference, 0.0f) << "only type 1 carries a difference";

    EXPECT_TRUE(this->m_data.GetDataByRegionID(4).invalid) << "a difference of 0.00001 is zero";
    EXPECT_FALSE(this->m_data.GetDataByRegionID(5).invalid);
    // Region 20 is the highest these tests fill; the IDs 21 and -1 lie just outside 0 to 20 and
    // have to come back invalid.
    EXPECT_TRUE(this->m_data.GetDataByRegionID(21).invalid);
    EXPECT_TRUE(this->m_data.GetDataByRegionID(-1).invalid);
}

TYPED_TEST(ThermometricDataTest, AnEmptyDeliveryLeavesNoFrameUntilTheNextOne)
{
    CFrame frame;
    frame.Type(0, 3).Values(0, 0, 0, 25.0f, 0).Points(0, {{500, 500}});
    ASSERT_TRUE(this->Deliver(frame).has_value());
    // A null pointer keeps the last frame even with a full length, whereas the zero length further
    // down drops it. Neither publishes anything.
    this->Deliver(nullptr, 8540, false);
    EXPECT_FALSE(this->m_data.GetDataByRegionID(0).invalid) << "a null delivery is ignored";

    this->Deliver(frame.Data(), 0, false);
    const RegionTemperatureStruct gone = this->m_data.GetDataByRegionID(0);
    EXPECT_TRUE(gone.invalid);
    // The type was 3 in the dropped frame, so a zero shows that nothing of it is left in the
    // result.
    EXPECT_EQ(gone.regionType, 0);

    ASSERT_TRUE(this->Deliver(frame).has_value());
    EXPECT_FLOAT_EQ(this->m_data.GetDataByRegionID(0).currentTemperature, 25.0f);
}

TYPED_TEST(ThermometricDataTest, DeviceCountsAndLongDeliveriesAreReadWithinTheFrame)
{
    this->m_data.SetWndSize(1000, 1000);
    CFrame frame(9000);
    frame.Fill(8540, 0x7F); // past the frame: never read
    std::vector<std::pair<int, int>> points;
    // Starts at 1 because a point at (0, 0) would be left out and the outline would have 15
    // points.
    for (int i = 1; i <= 16; ++i)
    {
        points.push_back({i, i});
    }
    // Both counts claim far more than the 16 points an entry holds. Reading on from region 0 would
    // run through the later entries and pick up the points of region 20.
    frame.Regions(2).Points(20, points).PointCount(20, 100000).Points(0, points).PointCount(0, 100000);
    const auto rects = this->Deliver(frame);
    ASSERT_TRUE(rects.has_value());
    EXPECT_EQ(rects->value(0).size(), 16) << "the points of region 0's own entry only";
    EXPECT_EQ(rects->value(20).size(), 16);
    // In a window of 1000 by 1000 a thousandth is one pixel, so the last point keeps its numbers.
    EXPECT_EQ(rects->value(20).back(), QPoint(16, 16));
}

TEST(PlaybackThermometricDataTest, ItsCallbackIsTheControllersAndItsLastFrameOutlivesTheStop)
{
    OxelPlayWindow::CPlaybackThermometricData data;
    // The controller registers the callback; the data object has nothing to do and nothing that could fail.
    EXPECT_TRUE(data.StartCallBack(nullptr));
    long port = 12;
    data.SetPort(port);
    CFrame frame;
    frame.Type(0, 3).Values(0, 0, 0, 19.94f, 0);
    // Called directly on the test's thread, since only the stored values matter here and no signal
    // is awaited.
    data.GetDataCallBack(frame.Data(), frame.Length());
    EXPECT_TRUE(data.StopCallBack());
    // Stopping keeps the last frame, so its value can still be read: 19.94 rounds to 19.9.
    EXPECT_FLOAT_EQ(data.GetDataByRegionID(0).currentTemperature, 19.9f);
}
} // namespace
