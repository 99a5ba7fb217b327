#include "ui/RecordSchedule/DeviceManagementDialog.h"

#include "tests/support/ScopeGuard.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/NorvDeviceManagerPluginAPI.h>
#include <Vistrel/PublicClientController.h>

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

#include <gmock/gmock.h>

#include <vector>

namespace Tessel::test
{
namespace
{
using Facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>;

class CFakeView : public Vistrel::IDeviceManageView
{
public:
    explicit CFakeView(bool withWidget) : m_pWidget(withWidget ? new QLabel("storage servers") : nullptr) {}
    ~CFakeView() override { delete m_pWidget.data(); }
    QWidget* GetWidget() override { return m_pWidget.data(); }
    void Start() override { ++m_iStarts; }

    QPointer<QWidget> m_pWidget;
    int m_iStarts = 0;
};

class CFakeAPI : public Vistrel::INorvDeviceManagerPluginAPI
{
public:
    Vistrel::IDeviceManageView* CreateDeviceManageView(const QList<int>& categories, int mode) override
    {
        m_vecRequests.push_back({categories, mode});
        if (!m_bGiveView)
        {
            return nullptr;
        }
        m_pLast = new CFakeView(m_bWithWidget);
        return m_pLast;
    }
    void ReleaseDeviceManageView(Vistrel::IDeviceManageView* view) override
    {
        m_vecReleased.push_back(view);
        delete static_cast<CFakeView*>(view);
    }

    bool m_bGiveView = true;
    bool m_bWithWidget = true;
    CFakeView* m_pLast = nullptr;
    std::vector<std::pair<QList<int>, int>> m_vecRequests;
    std::vector<Vistrel::IDeviceManageView*> m_vecReleased;
};

class DeviceManagementDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OxelGUIToolkitSim::Reset();
        m_pFacade = Facade::Instance(nullptr);
    }
    void TearDown() override
    {
        CPublicClientController::SetNorvDeviceManagerPluginAPI(nullptr);
        delete m_pFacade;
        OxelGUIToolkitSim::Reset();
    }

    CPublicClientController* m_pFacade = nullptr;
};

TEST_F(DeviceManagementDialogTest, InitTwiceCreatesEmbedsAndStartsOneViewReleasedOnceAtDestruction)
{
    CFakeAPI api;
    CPublicClientController::SetNorvDeviceManagerPluginAPI(&api);
    tessel::test::CScopeGuard unregister([] { CPublicClientController::SetNorvDeviceManagerPluginAPI(nullptr); });
    Vistrel::IDeviceManageView* view = nullptr;
    {
        CDeviceManagementDialog dialog;
        dialog.Init();
        dialog.Init();
        ASSERT_EQ(api.m_vecRequests.size(), 1u);
        EXPECT_EQ(api.m_vecRequests[0].first, QList<int>{2});
        EXPECT_EQ(api.m_vecRequests[0].second, 1);
        ASSERT_NE(api.m_pLast, nullptr);
        view = api.m_pLast;
        EXPECT_EQ(api.m_pLast->m_iStarts, 1);
        auto* grid = dialog.findChild<QGridLayout*>("m_pGridLayout");
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->count(), 1);
        EXPECT_EQ(grid->itemAt(0)->widget(), api.m_pLast->GetWidget());
        EXPECT_TRUE(api.m_vecReleased.empty());
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Close);
        dialog.exec();
    }
    EXPECT_THAT(api.m_vecReleased, ::testing::ElementsAre(view));
}

TEST_F(DeviceManagementDialogTest, WithoutThePluginOrAViewTheFrameStaysEmpty)
{
    {
        CDeviceManagementDialog dialog;
        dialog.Init();
        EXPECT_EQ(dialog.findChild<QGridLayout*>("m_pGridLayout")->count(), 0);
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Close);
        EXPECT_EQ(dialog.exec(), 0);
    }

    CFakeAPI api;
    api.m_bGiveView = false;
    CPublicClientController::SetNorvDeviceManagerPluginAPI(&api);
    tessel::test::CScopeGuard unregister([] { CPublicClientController::SetNorvDeviceManagerPluginAPI(nullptr); });
    {
        CDeviceManagementDialog dialog;
        dialog.Init();
        dialog.Init();
        EXPECT_EQ(api.m_vecRequests.size(), 2u) << "a dialog without a view tries again";
    }
    EXPECT_TRUE(api.m_vecReleased.empty());

    // A view without a widget is started, nothing embedded.
    api.m_bGiveView = true;
    api.m_bWithWidget = false;
    {
        CDeviceManagementDialog dialog;
        dialog.Init();
        ASSERT_NE(api.m_pLast, nullptr);
        EXPECT_EQ(api.m_pLast->m_iStarts, 1);
        EXPECT_EQ(dialog.findChild<QGridLayout*>("m_pGridLayout")->count(), 0);
    }
    EXPECT_EQ(api.m_vecReleased.size(), 1u);
}
} // namespace
} // namespace Tessel::test
