// The layout manager over both layout files: the built-in file redraws built-in divisions without changing
// their window counts, a free-form division is shown as configured and saved as the save type beside the
// operator's custom divisions, and the division on show keeps its grid when the custom file changes under it.

#include "tests/support/AppFolderTest.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/LayoutElementConfig.h>
#include <OxelGUIToolkit/WidgetLayoutMgr.h>

#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using OxelGUIToolkit::struSplitTypeData;
using SplitType = struSplitTypeData::SplitType;

class LayoutFilesTest : public tessel::test::CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        m_area.resize(600, 400);
        for (int i = 0; i < 4; ++i)
        {
            m_windows.push_back(new QWidget(&m_area));
        }
    }

    bool Init(SplitType split)
    {
        return m_manager.Init({OxelGUIToolkit::GetTargetPathFile("WidgetLayout/WidgetLayout.xml"), CustomFile()},
                              &m_area, m_windows, split);
    }

    static QString CustomFile() { return OxelGUIToolkit::GetTargetPathFile("WidgetLayout/CustomWidgetLayout.xml"); }

    QWidget m_area;
    QList<QWidget*> m_windows;
    OxelGUIToolkit::CWidgetLayoutMgr m_manager;
};

TEST_F(LayoutFilesTest, TheBuiltInFileRedrawsDivisionsOfTheSameWindowCount)
{
    // Two windows one above the other; a one-window grid for the four-window type is left out.
    WriteFile("WidgetLayout/WidgetLayout.xml",
              "<WidgetLayout><Layout Type=\"110\" Rows=\"2\" Columns=\"1\"><Cell Row=\"0\" Column=\"0\" RowSpan=\"1\" "
              "ColumnSpan=\"1\"/><Cell Row=\"1\" Column=\"0\" RowSpan=\"1\" ColumnSpan=\"1\"/></Layout>"
              "<Layout Type=\"2\" Rows=\"1\" Columns=\"1\"><Cell Row=\"0\" Column=\"0\" RowSpan=\"1\" "
              "ColumnSpan=\"1\"/></Layout></WidgetLayout>");
    ASSERT_TRUE(Init(struSplitTypeData::SPLIT_2));
    EXPECT_EQ(m_windows.at(1)->geometry(), QRect(0, 200, 600, 200));
    struct Count
    {
        SplitType split;
        int windows;
    };
    for (const Count& c : {Count{struSplitTypeData::SPLIT_1, 1}, Count{struSplitTypeData::SPLIT_2, 2},
                           Count{struSplitTypeData::SPLIT_4, 4}})
    {
        EXPECT_EQ(m_manager.GetWndCountByType(c.split), c.windows) << int(c.split);
    }
    ASSERT_TRUE(m_manager.ReDisplay(struSplitTypeData::SPLIT_4));
    EXPECT_EQ(m_windows.at(3)->geometry(), QRect(300, 200, 300, 200));
}

TEST_F(LayoutFilesTest, AFreeFormDivisionIsShownAndSavedBesideTheOperatorsDivisions)
{
    ASSERT_TRUE(OxelGUIToolkit::WriteCustomLayouts(
        CustomFile(), {{401, OxelGUIToolkit::GetGridLayout(3, 3)}, {402, OxelGUIToolkit::GetGridLayout(1, 3)}}));
    ASSERT_TRUE(Init(struSplitTypeData::SPLIT_4));

    OxelGUIToolkit::CLayoutElementConfig config;
    config.SetGrid(2, 2);
    config.AddElement(0, 0, 1, 2);
    config.AddElement(1, 0, 1, 1);
    config.AddElement(1, 1, 1, 1);
    ASSERT_TRUE(m_manager.ReDisplay(config));
    EXPECT_EQ(m_manager.GetSplitType(), struSplitTypeData::SPLIT_CUSTOM_SAVE);
    EXPECT_EQ(m_windows.at(0)->geometry(), QRect(0, 0, 600, 200));
    EXPECT_TRUE(m_windows.at(3)->isHidden());

    // The editor meanwhile removed 402: saving writes only the save type's entry into the file as it is.
    ASSERT_TRUE(OxelGUIToolkit::WriteCustomLayouts(CustomFile(), {{401, OxelGUIToolkit::GetGridLayout(3, 3)}}));
    ASSERT_TRUE(m_manager.CustomLayoutConfigSaveAs(400, 400, CustomFile()));
    QMap<int, struSplitTypeData::Layout> saved;
    ASSERT_TRUE(OxelGUIToolkit::ReadCustomLayouts(CustomFile(), saved));
    EXPECT_EQ(saved.keys(), (QList<int>{400, 401}));
    EXPECT_EQ(saved.value(400).cells.size(), 3);
    QVector<SplitType> custom;
    m_manager.GetCustomLayoutType(custom);
    EXPECT_EQ(custom, (QVector<SplitType>{static_cast<SplitType>(401)})) << "the save type is no operator's division";

    // A file that is no layout file is not overwritten.
    WriteFile("WidgetLayout/CustomWidgetLayout.xml", "<Other/>");
    EXPECT_FALSE(m_manager.CustomLayoutConfigSaveAs(400, 400, CustomFile()));

    // Neither a grid nor a window count: nothing to show.
    EXPECT_FALSE(m_manager.ReDisplay(OxelGUIToolkit::CLayoutElementConfig()));
    EXPECT_EQ(m_manager.GetSplitType(), struSplitTypeData::SPLIT_CUSTOM_SAVE);
    // Elements that overlap fall back to a grid of the window count.
    OxelGUIToolkit::CLayoutElementConfig overlapping;
    overlapping.SetGrid(1, 1);
    overlapping.AddElement(0, 0, 1, 1);
    overlapping.AddElement(0, 0, 1, 1);
    overlapping.SetGridNum(3);
    EXPECT_EQ(overlapping.GetLayout().cells.size(), 3);
}

TEST_F(LayoutFilesTest, TheDivisionOnShowKeepsItsGridUntilShownAgain)
{
    ASSERT_TRUE(OxelGUIToolkit::WriteCustomLayouts(CustomFile(), {{401, OxelGUIToolkit::GetGridLayout(2, 2)}}));
    ASSERT_TRUE(Init(static_cast<SplitType>(401)));
    const QRect before = m_windows.at(1)->geometry();
    ASSERT_TRUE(OxelGUIToolkit::WriteCustomLayouts(CustomFile(), {{401, OxelGUIToolkit::GetGridLayout(3, 3)}}));
    ASSERT_TRUE(m_manager.ReLoadCustomLayout(CustomFile()));
    EXPECT_EQ(m_manager.GetWndCountByType(static_cast<SplitType>(401)), 9);
    m_area.resize(601, 400);
    m_area.resize(600, 400);
    EXPECT_EQ(m_windows.at(1)->geometry(), before);
    ASSERT_TRUE(m_manager.ShowMaximized(m_windows.at(3)));
    m_manager.ShowNormal();
    ASSERT_TRUE(m_manager.ReDisplay(static_cast<SplitType>(401)));
    EXPECT_EQ(m_windows.at(1)->geometry(), QRect(200, 0, 200, 133));
}
} // namespace
