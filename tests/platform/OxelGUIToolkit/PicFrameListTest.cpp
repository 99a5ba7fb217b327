// The paged list of framed pictures: how many frames a page holds, and that they stay inside the list.

#include <OxelGUIToolkit/PicFrameList.h>

#include <gtest/gtest.h>

#include <QtWidgets/QFrame>

namespace
{
using namespace OxelGUIToolkit;

// The recorder channel panel's frames (253 wide, 98 of text) in rooms of several sizes.
TEST(PicFrameListTest, APageTakesAsManyFramesAsFitAndNarrowsThemWhereHalfAFrameIsLeftOver)
{
    const struct Case
    {
        const char* name;
        QSize room;
        int perPage;
        int frameWidth;
    } cases[] = {
        // Two frames of full size would leave nearly a column and most of a row empty.
        {"the panel's room", {778, 443}, 6, 199},
        // Three by two fill it at full size.
        {"a room for six", {800, 600}, 6, 253},
        {"a room for one", {300, 300}, 1, 253},
        {"a room too small for one", {100, 100}, 1, 253},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPicFrameList list(253, 98, nullptr);
        list.resize(c.room);
        for (int i = 0; i < 13; ++i)
        {
            ASSERT_NE(list.InsertPic(i, QStringLiteral(":/missing.png")), 0u);
        }
        list.OnShowPage(1);
        const QList<QFrame*> shown = list.GetShownFrames();
        ASSERT_EQ(shown.size(), c.perPage);
        EXPECT_EQ(list.GetPageCount(), static_cast<unsigned int>((13 + c.perPage - 1) / c.perPage));
        for (int i = 0; i < shown.size(); ++i)
        {
            EXPECT_EQ(shown.at(i)->width(), c.frameWidth);
            if (c.perPage > 1)
            {
                EXPECT_TRUE(QRect(QPoint(), c.room).contains(shown.at(i)->geometry())) << i;
            }
            for (int j = 0; j < i; ++j)
            {
                EXPECT_FALSE(shown.at(i)->geometry().intersects(shown.at(j)->geometry())) << i << " " << j;
            }
        }
    }
}
} // namespace
