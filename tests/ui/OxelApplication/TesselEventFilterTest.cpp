// The application's native event filter lets every native event through and leaves its result alone.

#include "ui/OxelApplication/TesselEventFilter.h"

#include <QtCore/QByteArray>

#include <gtest/gtest.h>

namespace
{
TEST(TesselEventFilterTest, NoNativeEventIsFilteredAndTheResultIsLeftAsItIs)
{
    Tessel::CTesselEventFilter filter;
    int message = 7;
    for (const char* type : {"xcb_generic_event_t", "windows_generic_MSG", ""})
    {
        long result = 12345;
        EXPECT_FALSE(filter.nativeEventFilter(QByteArray(type), &message, &result)) << type;
        EXPECT_EQ(result, 12345) << type;
        EXPECT_FALSE(filter.nativeEventFilter(QByteArray(type), nullptr, nullptr)) << type;
    }
}
} // namespace
