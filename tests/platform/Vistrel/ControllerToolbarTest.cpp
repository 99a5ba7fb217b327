// The facade follows the saved tool bar layout, so that open play windows take it.

#include <Vistrel/PublicClientController.h>

#include "logical/System/ToolbarConfig.h"

#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/logical/System/SystemTableTest.h"
#include "tests/support/Wait.h"

#include <gmock/gmock.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

#include <utility>
#include <vector>

namespace
{
using namespace tessel;

// Checks that a tool bar layout reaches the controller's signal once it is saved or set back to
// default, and no longer after the controller is uninitialised. The configuration reports through
// the notify loop, and the controller passes the report on to its own thread. Settle drains that
// loop and then the Qt events, in that order, so that afterwards m_seen holds whatever was going
// to arrive.
class ControllerToolbarTest : public test::CSystemTableTest
{
protected:
    void SetUp() override
    {
        test::CSystemTableTest::SetUp();
        StartNotifyLoop();
        m_system.m_pToolbarConfig = &m_toolbar;
        // Connected without a receiver object, the lambda runs directly on the emitting thread, so
        // the comparison inside it really tests where the controller emits.
        QObject::connect(&m_controller, &CPublicClientController::SignalCustomPlayWindowToolBarChanged,
                         [this](const ToolbarStruct& layout)
                         {
                             EXPECT_EQ(QThread::currentThread(), m_controller.thread());
                             m_seen.push_back(layout);
                         });
    }

    void TearDown() override
    {
        m_controller.UninitController();
        test::CSystemTableTest::TearDown();
    }

    // Every notification posted so far has run and its emission reached the GUI thread.
    void Settle()
    {
        ASSERT_TRUE(DrainNotifyLoop());
        QCoreApplication::processEvents();
    }

    std::vector<ToolbarStruct> m_seen;
    CToolbarConfig m_toolbar;
    test::CUsersSystemManager m_system{nullptr};
    CPublicClientController m_controller;
};

TEST_F(ControllerToolbarTest, ASavedLayoutReachesThePlayWindowsOnTheGuiThread)
{
    m_controller.InitController(&m_system, nullptr, nullptr, nullptr);
    ToolbarStruct changed = ToolbarStruct::Default();
    changed.bVisible[3] = true;
    std::swap(changed.iButtons[0], changed.iButtons[7]);
    m_toolbar.SetToolbarStruct(changed);
    Settle();
    EXPECT_TRUE(m_seen.empty()) << "nothing before Save";

    ASSERT_TRUE(m_toolbar.Save());
    ASSERT_TRUE(test::WaitFor([this] { return !m_seen.empty(); }));
    // The wait ends at the first layout; settling again lets a duplicate arrive before the count
    // is checked.
    Settle();
    ASSERT_EQ(m_seen.size(), 1u);
    EXPECT_EQ(m_seen[0], changed);

    // Going back to the default layout is reported without a call to Save.
    m_toolbar.Default();
    ASSERT_TRUE(test::WaitFor([this] { return m_seen.size() == 2u; }));
    EXPECT_EQ(m_seen[1], ToolbarStruct::Default());
}

TEST_F(ControllerToolbarTest, NoLayoutIsToldOnceTheSystemManagerLeft)
{
    m_controller.InitController(&m_system, nullptr, nullptr, nullptr);
    ToolbarStruct changed = ToolbarStruct::Default();
    changed.bVisible[0] = true;
    m_toolbar.SetToolbarStruct(changed);
    ASSERT_TRUE(m_toolbar.Save());
    // The report may be queued already: it tells nothing after the system manager left.
    m_controller.UninitController();
    Settle();
    changed.bVisible[1] = false;
    m_toolbar.SetToolbarStruct(changed);
    // This save happens wholly after the controller left, while the one above may still have had a
    // report in the queue.
    ASSERT_TRUE(m_toolbar.Save());
    Settle();
    EXPECT_TRUE(m_seen.empty());
}
} // namespace
