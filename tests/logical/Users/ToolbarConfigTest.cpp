/*
 * Checks that CToolbarConfig keeps its layout in memory and stores it in the Toolbar table only
 * when something changed. Tests edit a copy of the current layout, hand it back with
 * SetToolbarStruct, and then look at the table and at the number of notifications. Notifications
 * arrive asynchronously, so counts are read through Notified, which drains the notification loop
 * first. Persistence is proved by loading a second CToolbarConfig from the same database.
 */
#include "logical/System/ToolbarConfig.h"

#include "tests/logical/System/SystemTableTest.h"

#include <gmock/gmock.h>

#include <atomic>
#include <utility>

namespace tessel
{
namespace
{
using ::testing::IsEmpty;

class CountingObserver : public IToolbarConfigObserver
{
public:
    void UpdateToolbarConfigState(const Param& param) override
    {
        EXPECT_EQ(param.iType, 0);
        ++m_count;
    }
    std::atomic<int> m_count{0};
};

class ToolbarConfigTest : public test::CSystemTableTest
{
protected:
    void SetUp() override
    {
        test::CSystemTableTest::SetUp();
        ASSERT_TRUE(m_config.RegisterObserver(&m_observer));
        StartNotifyLoop();
    }

    int Notified() const
    {
        // Without the drain the count could be read before a queued notification is delivered, and
        // a check for 0 would pass for the wrong reason.
        EXPECT_TRUE(DrainNotifyLoop());
        return m_observer.m_count.load();
    }

    std::vector<std::vector<std::string>> Rows() const { return StoredRows("SELECT * FROM Toolbar"); }

    // Declared before m_config, so it is destroyed after it: the registered pointer stays valid
    // for the configuration's whole life.
    CountingObserver m_observer;
    CToolbarConfig m_config;
};

TEST_F(ToolbarConfigTest, AFreshDatabaseShowsTheBuiltInLayout)
{
    m_config.InitConfig();
    const ToolbarStruct& layout = m_config.GetToolbarStruct();
    for (int place = 0; place < ToolbarStruct::PLACE_COUNT; ++place)
    {
        EXPECT_EQ(layout.iButtons[place], place);
        const bool shown = place == 1 || place == 2 || place == 6 || place == 8 || place == 9;
        EXPECT_EQ(layout.bVisible[place], shown) << place;
    }
}

TEST_F(ToolbarConfigTest, SaveWritesAndNotifiesOnlyAChange)
{
    m_config.InitConfig();
    // An unchanged layout saves successfully yet writes nothing, so the table stays empty until
    // the first real change.
    ASSERT_TRUE(m_config.Save());
    EXPECT_EQ(Notified(), 0);
    EXPECT_THAT(Rows(), IsEmpty());

    ToolbarStruct swapped = m_config.GetToolbarStruct();
    std::swap(swapped.iButtons[0], swapped.iButtons[1]);
    m_config.SetToolbarStruct(swapped);
    EXPECT_EQ(Notified(), 0) << "nothing before Save";
    ASSERT_TRUE(m_config.Save());
    EXPECT_EQ(Notified(), 1);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 12u);
    // Columns are place, visible flag, button: after the swap place 0 holds button 1 and is still
    // hidden.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"0", "0", "1"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"1", "1", "0"}));

    ASSERT_TRUE(m_config.Save());
    EXPECT_EQ(Notified(), 1);

    CToolbarConfig restarted;
    restarted.InitConfig();
    EXPECT_EQ(restarted.GetToolbarStruct(), swapped);
}

TEST_F(ToolbarConfigTest, DefaultNotifiesOnlyWhenTheStoredLayoutDiffers)
{
    m_config.InitConfig();
    // Inserted behind the loaded object's back: its layout still equals the default, so Default
    // has nothing to announce.
    Execute("INSERT INTO Toolbar VALUES (3, 1, 3)");
    m_config.Default();
    EXPECT_EQ(Notified(), 0);
    EXPECT_THAT(Rows(), IsEmpty()) << "the rows are deleted all the same";

    ToolbarStruct changed = ToolbarStruct::Default();
    changed.bVisible[0] = true;
    m_config.SetToolbarStruct(changed);
    ASSERT_TRUE(m_config.Save());
    m_config.Default();
    // One notification from Save and one from Default.
    EXPECT_EQ(Notified(), 2);
    EXPECT_EQ(m_config.GetToolbarStruct(), ToolbarStruct::Default());
    EXPECT_THAT(Rows(), IsEmpty());
}

TEST_F(ToolbarConfigTest, StoredRowsApplyOverTheBuiltInLayout)
{
    for (int place = 0; place < 8; ++place)
    {
        // Buttons run 7 down to 0 over places 0 to 7; place 0 gets flag 5, the others 0.
        Execute("INSERT INTO Toolbar VALUES (?, ?, ?)", {place, place == 0 ? 5 : 0, 7 - place});
    }
    // Place 12 is past the last place, 11, and must not disturb the load.
    Execute("INSERT INTO Toolbar VALUES (12, 1, 1)");
    m_config.InitConfig();
    const ToolbarStruct& layout = m_config.GetToolbarStruct();
    EXPECT_TRUE(layout.bVisible[0]) << "any non-zero flag is visible";
    EXPECT_EQ(layout.iButtons[0], 7);
    EXPECT_FALSE(layout.bVisible[1]);
    for (int place = 8; place < ToolbarStruct::PLACE_COUNT; ++place)
    {
        EXPECT_EQ(layout.iButtons[place], ToolbarStruct::Default().iButtons[place]);
        EXPECT_EQ(layout.bVisible[place], ToolbarStruct::Default().bVisible[place]);
    }

    ToolbarStruct changed = layout;
    // Some change is needed, since Save skips an unchanged layout.
    changed.bVisible[11] = true;
    m_config.SetToolbarStruct(changed);
    ASSERT_TRUE(m_config.Save());
    EXPECT_EQ(Rows()[0], (std::vector<std::string>{"0", "1", "7"})) << "written back as 1";
}

TEST_F(ToolbarConfigTest, AFailedRewriteKeepsTheFormerRows)
{
    ToolbarStruct changed = ToolbarStruct::Default();
    changed.bVisible[0] = true;
    m_config.SetToolbarStruct(changed);
    ASSERT_TRUE(m_config.Save());
    // Only the row for place 11 is refused, so the rewrite fails after other rows may already have
    // been replaced; the former twelve must come back.
    Execute("CREATE TRIGGER Refuse BEFORE INSERT ON Toolbar WHEN NEW.Place = 11 BEGIN SELECT RAISE(ABORT, 'no'); END");
    changed.bVisible[3] = true;
    m_config.SetToolbarStruct(changed);
    EXPECT_FALSE(m_config.Save());
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[3].at(1), "0");
}
} // namespace
} // namespace tessel
