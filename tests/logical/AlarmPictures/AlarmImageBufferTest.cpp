/*
 * Checks two picture stores: a block of fixed size that keeps pictures under a text key, and a
 * ring, shared through a singleton, that alarm pictures are copied into. The ring cases build
 * entries over local strings, hand them to the saver and compare the pointers that come back,
 * which shows where in the ring a copy landed. The ring keeps its position from one call to the
 * next, so the order of the pictures decides the result.
 */
#include "logical/Alarm/AlarmImageBuffer.h"
#include "logical/Alarm/AlarmImageBufferSaver.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessel
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr unsigned long kSix = CAlarmImageBuffer::kBufferSize;
constexpr unsigned int kTwelve = CAlarmImageBufferSaver::kRingSize;

TEST(AlarmImageBufferTest, HoldsPicturesSmallerThanItsFreeSize)
{
    CAlarmImageBuffer buffer;
    EXPECT_EQ(buffer.GetAlarmImagesNum(), 0u);
    EXPECT_TRUE(buffer.IsAvailable(kSix - 1));
    EXPECT_FALSE(buffer.IsAvailable(kSix));

    const std::string whole(kSix, 'w');
    // Starts out non-null, so the null check after the refused picture shows that the call itself
    // cleared it.
    char* place = const_cast<char*>(whole.data());
    EXPECT_FALSE(buffer.AddAlarmImage(place, "whole", whole.data(), kSix));
    EXPECT_EQ(place, nullptr);
    EXPECT_TRUE(buffer.AddAlarmImage(place, "almost", whole.data(), kSix - 10));
    ASSERT_NE(place, nullptr);

    char* again = nullptr;
    EXPECT_FALSE(buffer.AddAlarmImage(again, "almost", "abc", 3)); // the first copy stays, the space is used
    AlarmImageStruct image;
    ASSERT_TRUE(buffer.GetAlarmImage(image, "almost"));
    EXPECT_EQ(image.pData, place);
    EXPECT_EQ(image.ullLength, kSix - 10);
    // Ten bytes were free after the first picture and the refused duplicate used 3 of them, which
    // leaves 7. A picture has to be smaller than the free space, so 7 bytes do not fit and 6 do.
    EXPECT_FALSE(buffer.IsAvailable(7));
    EXPECT_TRUE(buffer.IsAvailable(6));

    EXPECT_FALSE(buffer.GetAlarmImage(image, "other"));
    EXPECT_EQ(image.pData, nullptr);
    EXPECT_EQ(image.ullLength, 0u);
    EXPECT_TRUE(image.strUrl.empty());

    EXPECT_TRUE(buffer.ClearAlarmImages());
    EXPECT_FALSE(buffer.GetAlarmImage(image, "almost"));
    EXPECT_TRUE(buffer.AddAlarmImage(place, "again", whole.data(), kSix - 1));
}

// The entries point straight into the given strings, which must therefore outlive them unchanged.
// A null string gives an entry without data and with length 0.
std::vector<AlarmPictureBufferInfo> Entries(const std::vector<std::string*>& pictures)
{
    std::vector<AlarmPictureBufferInfo> entries;
    for (std::string* picture : pictures)
    {
        AlarmPictureBufferInfo entry;
        entry.pPicData = picture == nullptr ? nullptr : reinterpret_cast<unsigned char*>(picture->data());
        entry.uiPicLen = picture == nullptr ? 0 : static_cast<unsigned int>(picture->size());
        entry.vecRects = {AlarmPictureRect{0.0F, 0.0F, 1.0F, 1.0F}};
        entry.llFlag = 5;
        entries.push_back(entry);
    }
    return entries;
}

TEST(AlarmImageBufferSaverTest, TheRingWrapsWhenThePictureDoesNotFitBehind)
{
    CAlarmImageBufferSaver* saver = Tamber::CSingleton<CAlarmImageBufferSaver>::Instance();
    std::string first(kTwelve - 10, 'f');
    std::string second(100, 's');
    std::string third(kTwelve - 100 - 1, 't');
    std::string fourth = "xyz"; // one byte is left behind the third
    std::vector<AlarmPictureBufferInfo> entries = Entries({&first, &second, &third});

    saver->RestoreAlarmPicBuffer(entries);

    unsigned char* start = entries[0].pPicData;
    EXPECT_NE(start, reinterpret_cast<unsigned char*>(first.data()));
    EXPECT_EQ(entries[1].pPicData, start); // 10 bytes were left: the copy goes to the start
    EXPECT_EQ(std::string(reinterpret_cast<char*>(entries[1].pPicData), 100), second);
    // 12,582,812 bytes are free behind it: one byte less fits there.
    EXPECT_EQ(entries[2].pPicData, start + 100);
    EXPECT_EQ(entries[2].vecRects.size(), 1u);
    EXPECT_EQ(entries[2].llFlag, 5);

    std::vector<AlarmPictureBufferInfo> more = Entries({&fourth});
    saver->RestoreAlarmPicBuffer(more);
    // The third copy ended one byte before the end of the ring, so these 3 bytes wrap and
    // overwrite the beginning of the second copy.
    EXPECT_EQ(more[0].pPicData, start);
}

TEST(AlarmImageBufferSaverTest, SizesAreLoggedAndOversizedPicturesDropped)
{
    CAlarmImageBufferSaver* saver = Tamber::CSingleton<CAlarmImageBufferSaver>::Instance();
    std::string huge(13000000, 'h');
    std::string large(600000, 'l');
    std::string border(512000, 'b');
    std::vector<AlarmPictureBufferInfo> entries = Entries({&huge, &large, &border, nullptr});
    test::CLogCapture log;

    saver->RestoreAlarmPicBuffer(entries);

    EXPECT_EQ(entries[0].pPicData, nullptr);
    EXPECT_EQ(entries[0].uiPicLen, 0u);
    EXPECT_NE(entries[1].pPicData, reinterpret_cast<unsigned char*>(large.data()));
    EXPECT_EQ(entries[3].pPicData, nullptr);
    std::vector<std::string> lines;
    for (const auto& line : log.Lines())
    {
        if (line.level != "DEBUG")
        {
            lines.push_back(line.level + " " + line.message);
        }
    }
    // 13,000,000 / 1,048,576 gives 12 MB and 600,000 / 1,024 gives 585 KB, both cut to whole
    // numbers. The picture of exactly 512,000 bytes adds no line above debug level, and neither
    // does the missing one.
    EXPECT_THAT(lines, ElementsAre("ERROR Alarm Image Buffer Size = 12 MB.", "INFO Alarm Image Buffer Size = 585 KB."));

    std::vector<AlarmPictureBufferInfo> source = Entries({&huge, nullptr, &large});
    const std::vector<AlarmPictureBufferInfo> copies = saver->PushAlarmPic(source);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].uiPicLen, large.size());
    // RestoreAlarmPicBuffer rewrites the entries it is given, while this call leaves its input
    // pointing at the caller's bytes and returns new entries, without the oversized and the
    // missing picture.
    EXPECT_EQ(source[2].pPicData, reinterpret_cast<unsigned char*>(large.data()));
    std::vector<AlarmPictureBufferInfo> empty = Entries({nullptr});
    EXPECT_THAT(saver->PushAlarmPic(empty), IsEmpty());
}
} // namespace
} // namespace tessel
