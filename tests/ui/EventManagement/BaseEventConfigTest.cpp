// The event page base: start values, the rights check, the camera linkage check, the schedule segments and the
// login members as the pages use them, over the UI data controller's facade and notices.

#include "ui/EventManagement/BaseEventConfig.h"

#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Entity/TriggerActionStruct.h>

#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/ui/TestTranslator.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/ScheduleData.h>
#include <Vistrel/DeviceLoginWaitManager.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <gmock/gmock.h>

#include <QtCore/QMetaMethod>
#include <QtCore/QPointer>

#include <array>
#include <cstring>
#include <map>
#include <string>

// The base only keeps the form; none of its widgets is reached here, so the page-base tests need none of them.
namespace Ui
{
class CEventManagement
{
};
} // namespace Ui

namespace
{
using namespace tessel;
using ::testing::ElementsAre;

constexpr const char* kLinkageNotice = "Save failed. Please select the linkage Camera.";

// A page as the camera and rule pages use the base: a load asks the device for its login and starts a login
// when it is out; the remote read takes the login that the load found or started.
class CTestEventPage : public CBaseEventConfig
{
public:
    // The map leads from the resource number that a page is loaded with to the GUID the device
    // manager knows; a number outside it makes Load fail.
    CTestEventPage(Ui::CEventManagement& form, QWidget* frame, std::map<unsigned int, std::string> devices)
        : CBaseEventConfig(form, frame), m_devices(std::move(devices))
    {
    }

    using CBaseEventConfig::Load;
    // An override of one overload hides the others by name; the using declaration above keeps the
    // base's string version callable on this class.
    bool Load(unsigned int resourceID) override
    {
        const auto device = m_devices.find(resourceID);
        CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        IAbstractNorvDeviceManager* norv = facade != nullptr ? facade->GetNorvDeviceManager() : nullptr;
        AbstractNorvDeviceStruct record;
        // The order matters: the iterator may be dereferenced only once it is known not to be the
        // end, and the manager is null whenever the facade is.
        if (device == m_devices.end() || norv == nullptr || !norv->GetDeviceStructByGUID(record, device->second))
        {
            return false;
        }
        // A login of -1 means that the device is logged out. Any other value is used as it is,
        // without a manager.
        m_nDeviceLoginID = record.iUserID;
        if (m_nDeviceLoginID == -1)
        {
            m_bWaitLogin = true;
            // Created on the first need and reused by later loads. The page is its parent, so it
            // is deleted with the page and needs no delete here.
            if (m_pLoginWaitManager == nullptr)
            {
                m_pLoginWaitManager = new Vistrel::CDeviceLoginWaitManager(this);
            }
            m_pLoginWaitManager->NoWaitLogin(device->second);
        }
        return true;
    }
    bool IsChanged() override { return false; }
    bool Save() override { return false; }
    bool CheckInputValid() const override { return false; }
    void Update() override {}
    void Clear() override {}
    void Restore() override {}
    void SetConfigable(bool configable) override { m_bConfigable = configable; }
    void OnBtnSave() override {}
    void OnCopyto() override {}
    // Call it after a successful Load. The wait flag is set only where the manager has been
    // created, so the pointer is valid in the first branch; clearing the flag makes one started
    // login be collected once.
    void GetRemoteParameters() override
    {
        if (m_bWaitLogin)
        {
            m_nLoginID = m_pLoginWaitManager->EmptyWaiteFunction();
            m_bWaitLogin = false;
        }
        else
        {
            m_nLoginID = m_nDeviceLoginID;
        }
    }
    void SaveRemoteParameters() override {}
    bool SaveDVRRemoteParameters(const ParameterStruct&) override { return false; }

    int LoginID() const { return m_nLoginID; }
    int DeviceLoginID() const { return m_nDeviceLoginID; }
    bool WaitLogin() const { return m_bWaitLogin; }
    bool Configable() const { return m_bConfigable; }
    Vistrel::CDeviceLoginWaitManager* LoginWaitManager() const { return m_pLoginWaitManager; }
    const QStringList& ErrorItems() const { return m_lstErrorItems; }
    const QString& Name() const { return m_strName; }
    const QList<ParameterStruct>& CopyParams() const { return m_lstCopyParams; }
    const ParameterStruct& Parameter() const { return m_struParameter; }
    QWidget* Frame() const { return m_pParent; }
    const Ui::CEventManagement* Form() const { return &m_ui; }

private:
    std::map<unsigned int, std::string> m_devices;
};

class BaseEventConfigTest : public ::testing::Test
{
protected:
    // Two devices cover both paths of Load: "dev-out" starts at -1 and answers a login with 17,
    // "dev-in" already holds login 42. The logs are cleared last, so that nothing written during
    // the setup counts in a test.
    void SetUp() override
    {
        m_device = m_norv.AddDevice("dev-out", -1);
        m_device->iLoginAnswer = 17;
        m_norv.AddDevice("dev-in", 42);
        m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        m_pFacade->InitController(&m_system, nullptr, nullptr, nullptr);
        m_pFacade->InitAlarmListener(&m_norv, nullptr, nullptr, nullptr, nullptr, nullptr);
        VistrelSim::Reset();
        Journal::Clear();
    }

    // The page goes first because it works through the facade, then the facade, which uses the
    // fakes. The count of outstanding items is read only when both are gone.
    void TearDown() override
    {
        m_page.reset();
        DropFacade();
        VistrelSim::Reset();
        EXPECT_EQ(m_norv.Outstanding(), 0u);
    }

    // Undoes the setup in reverse order. The pointer is set to null, so a test may drop the facade
    // itself and TearDown's second call does nothing.
    void DropFacade()
    {
        if (m_pFacade != nullptr)
        {
            m_pFacade->UninitAlarmListener();
            m_pFacade->UninitController();
            delete m_pFacade;
            m_pFacade = nullptr;
        }
    }

    // Builds the page on first use and returns the same one afterwards, so a test can change the
    // user's rights or drop the facade before the page exists. Resource 1 is the logged-out device
    // and 2 the logged-in one.
    CTestEventPage& Page()
    {
        if (!m_page)
        {
            m_page = std::make_unique<CTestEventPage>(
                m_form, &m_frame, std::map<unsigned int, std::string>{{1, "dev-out"}, {2, "dev-in"}});
        }
        return *m_page;
    }

    // Besides gathering the texts it fails the test for a notice of another kind, so callers need
    // to compare only the words.
    static std::vector<QString> NoticeTexts()
    {
        std::vector<QString> texts;
        for (const auto& notice : VistrelSim::Notices())
        {
            EXPECT_EQ(notice.kind, VistrelSim::NoticeKind::Notice) << "at the lower right of the screen";
            texts.push_back(notice.text);
        }
        return texts;
    }

    // The order of the members counts: the system manager keeps the address of the users, and the
    // page, declared last, is destroyed before the form and frame it refers to.
    test::CFakeUserConfig m_users{7, "op", UserRole::OPERATOR};
    test::CUsersSystemManager m_system{&m_users};
    test::CFakeNorvDeviceManager m_norv{"norv"};
    std::shared_ptr<test::FakeNorvDeviceData> m_device;
    CPublicClientController* m_pFacade = nullptr;
    Ui::CEventManagement m_form;
    QWidget m_frame;
    std::unique_ptr<CTestEventPage> m_page;
};

TEST_F(BaseEventConfigTest, AFreshPageHoldsTheStartValuesAndTheBaseBodiesDoNothing)
{
    CTestEventPage& page = Page();
    EXPECT_EQ(page.Form(), &m_form);
    EXPECT_EQ(page.Frame(), &m_frame);
    // The frame is only remembered and does not become the Qt parent, so it will not delete the
    // page; the owner here is the fixture's unique_ptr.
    EXPECT_EQ(page.parent(), nullptr);
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(page.LoginID(), -1);
    EXPECT_EQ(page.DeviceLoginID(), -1);
    EXPECT_FALSE(page.WaitLogin());
    EXPECT_TRUE(page.Configable());
    EXPECT_EQ(page.LoginWaitManager(), nullptr);
    EXPECT_TRUE(page.ErrorItems().isEmpty());
    EXPECT_TRUE(page.Name().isEmpty());
    EXPECT_TRUE(page.CopyParams().isEmpty());
    const ParameterStruct& parameter = page.Parameter();
    EXPECT_EQ(parameter.nLoginID, -1);
    EXPECT_EQ(parameter.nNo, -1);
    EXPECT_EQ(parameter.nSubNo, -1);
    EXPECT_TRUE(parameter.strName.isEmpty());
    EXPECT_EQ(parameter.llReserved, -1);
    EXPECT_EQ(parameter.nReserved, -1);

    // This picks the base's own string overload, which refuses. It and the three calls after it
    // must leave no journal entry, no notice and no login behind.
    EXPECT_FALSE(page.Load(std::string("door-1")));
    page.StopPreview();
    page.RestorePreview();
    page.UpdateAlarmSound();
    EXPECT_TRUE(Journal::Entries().empty());
    EXPECT_TRUE(VistrelSim::Notices().empty());
    EXPECT_EQ(page.LoginID(), -1);
    EXPECT_EQ(page.LoginWaitManager(), nullptr);
}

TEST(BaseEventConfigMetaTest, TheBaseAddsExactlyTheTwoPublicSlotsAndNoSignal)
{
    const QMetaObject& meta = CBaseEventConfig::staticMetaObject;
    EXPECT_STREQ(meta.className(), "CBaseEventConfig");
    EXPECT_EQ(meta.superClass(), &QWidget::staticMetaObject);
    std::vector<std::string> added;
    // Counting from methodOffset skips what QWidget and QObject bring, so only the methods the
    // class adds itself are compared. A new signal or a non-public slot would fail here.
    for (int index = meta.methodOffset(); index < meta.methodCount(); ++index)
    {
        const QMetaMethod method = meta.method(index);
        EXPECT_EQ(method.methodType(), QMetaMethod::Slot);
        EXPECT_EQ(method.access(), QMetaMethod::Public);
        added.push_back(method.methodSignature().toStdString());
    }
    EXPECT_THAT(added, ElementsAre("OnBtnSave()", "OnCopyto()"));
}

// One linkage and the expected verdict. The camera number 0xFFFFFFFF stands for no camera chosen.
struct LinkageRow
{
    unsigned int cameraID;
    bool video;
    bool tvWall;
    bool tvWallNeedsCamera;
    bool accepted;
};

TEST_F(BaseEventConfigTest, ALinkageWithoutTheCameraItNeedsIsRefusedWithTheNotice)
{
    test::CTestTranslator translator("CBaseEventConfig", true);
    translator.Install();
    // Refused only when no camera is chosen and something needs one: video needs it in each case,
    // the TV wall only when the caller says so. Thus no camera with the TV wall alone passes while
    // tvWallNeedsCamera is false, but adding video to the same row makes it fail.
    const LinkageRow rows[] = {
        {7, true, false, false, true},          {7, true, true, true, true},
        {0xFFFFFFFF, false, false, true, true}, {0xFFFFFFFF, true, false, false, false},
        {0xFFFFFFFF, false, true, false, true}, {0xFFFFFFFF, false, true, true, false},
        {0xFFFFFFFF, true, true, false, false},
    };
    for (const LinkageRow& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "camera " << row.cameraID << " video " << row.video << " tv wall "
                                        << row.tvWall << " needs " << row.tvWallNeedsCamera);
        // The page is shared by the rows, so the notices of the row before must go first.
        VistrelSim::Reset();
        TriggerActionStruct linkage;
        linkage.TriggerCameraID = row.cameraID;
        linkage.TriggerVideo = row.video;
        linkage.TriggerTVWall = row.tvWall;
        EXPECT_EQ(Page().IsLinkageCamera(linkage, row.tvWallNeedsCamera), row.accepted);
        if (row.accepted)
        {
            EXPECT_TRUE(NoticeTexts().empty());
        }
        else
        {
            // The expected text is the marked one, so an untranslated notice would not match.
            EXPECT_THAT(NoticeTexts(), ElementsAre(QString::fromStdString(test::Marked(kLinkageNotice))));
            // Fatal on purpose, because the next line reads element 0.
            ASSERT_EQ(VistrelSim::Notices().size(), 1u);
            EXPECT_EQ(VistrelSim::Notices()[0].parent, &m_frame) << "beside the frame, not the page";
        }
    }
}

// The bytes are start hour, start minute, end hour and end minute, in that order.
struct ScheduleRow
{
    QTime start;
    QTime end;
    std::array<std::uint8_t, 4> bytes;
};

TEST_F(BaseEventConfigTest, ASegmentBecomesFourBytesWithTheEndOfTheDayAs2400)
{
    // Seconds are dropped, except that an end at 23:59:59 or later becomes 24:00. An end of
    // 23:59:58.999 stays 23:59, and so does a start of 23:59:59. An invalid time, for which QTime
    // itself reports -1 as hour and minute, must come out as 0, 0.
    const ScheduleRow rows[] = {
        {QTime(8, 30, 0), QTime(17, 45, 59), {8, 30, 17, 45}},
        {QTime(0, 0), QTime(23, 59, 59), {0, 0, 24, 0}},
        {QTime(6, 15, 30), QTime(23, 59, 59, 500), {6, 15, 24, 0}},
        {QTime(0, 0), QTime(23, 59, 0), {0, 0, 23, 59}},
        {QTime(23, 59, 59), QTime(23, 59, 58, 999), {23, 59, 23, 59}},
        {QTime(), QTime(), {0, 0, 0, 0}},
        {QTime(12, 0), QTime(), {12, 0, 0, 0}},
    };
    for (const ScheduleRow& row : rows)
    {
        SCOPED_TRACE(row.start.toString("hh:mm:ss.zzz").toStdString() + " to " +
                     row.end.toString("hh:mm:ss.zzz").toStdString());
        OxelGUIToolkit::ScheduleData segment;
        segment.startTime = row.start;
        segment.endTime = row.end;
        // Set to a value other than zero to show that the type leaves no trace in the four bytes.
        segment.segmentType = 2;
        const SchedTime time = ScheduleDataToSchedTime(segment);
        // The pages copy the segment into the device record as it lies in memory.
        std::array<std::uint8_t, 4> bytes{};
        // Relies on SchedTime being exactly four bytes with no padding; a field added to it would
        // break both this copy and the layout checked here.
        std::memcpy(bytes.data(), &time, sizeof(time));
        EXPECT_EQ(bytes, row.bytes);
    }
}

TEST_F(BaseEventConfigTest, ThePermissionIsTheOperatorsEventConfigurationRightAskedWithoutTellingARefusal)
{
    struct Row
    {
        bool granted;
        bool loggedIn;
    };
    // The right and the login are taken away one at a time, so each is shown to be needed.
    for (const Row row : {Row{true, true}, Row{false, true}, Row{true, false}})
    {
        SCOPED_TRACE(testing::Message() << "granted " << row.granted << " logged in " << row.loggedIn);
        // The refused set holds the neighbours 407 and 409, so a check of a wrong number or of a
        // range would be noticed.
        m_users.m_rights = row.granted ? std::set<int>{301, 408} : std::set<int>{301, 407, 409};
        m_users.m_bLoggedIn = row.loggedIn;
        VistrelSim::Reset();
        Journal::Clear();
        const bool allowed = row.granted && row.loggedIn;
        EXPECT_EQ(Page().HasPermission(), allowed);
        // One question is asked even when the user is logged out, so the page leaves the login
        // state to the rights check instead of testing it first.
        ASSERT_EQ(Journal::Entries().size(), 1u);
        EXPECT_EQ(Journal::Entries()[0].name, "CheckRight");
        EXPECT_EQ(Journal::Entries()[0].args, "408, -1, 0");
        // The controls' state is no action: nobody is told "No permission." for it.
        EXPECT_TRUE(NoticeTexts().empty());
    }
}

TEST_F(BaseEventConfigTest, WithoutTheFacadeNobodyHasThePermission)
{
    // The right is granted, so a refusal can come only from the absent facade.
    m_users.m_rights = {408};
    // Comes before the first call of Page(), so the page is also built without a facade.
    DropFacade();
    Journal::Clear();
    EXPECT_FALSE(Page().HasPermission());
    EXPECT_TRUE(Journal::Entries().empty());
    EXPECT_TRUE(VistrelSim::Notices().empty());
}

TEST_F(BaseEventConfigTest, ALoggedOutDeviceStartsALoginThroughOneManagerThatDiesWithThePage)
{
    CTestEventPage& page = Page();
    ASSERT_TRUE(page.Load(1u));
    // A QPointer turns null when its object is deleted, which lets the last check look at the
    // manager after the page is gone.
    QPointer<Vistrel::CDeviceLoginWaitManager> manager = page.LoginWaitManager();
    ASSERT_FALSE(manager.isNull());
    EXPECT_EQ(manager->parent(), &page);
    EXPECT_EQ(page.DeviceLoginID(), -1);
    EXPECT_TRUE(page.WaitLogin());
    page.GetRemoteParameters();
    EXPECT_EQ(page.LoginID(), 17);
    EXPECT_FALSE(page.WaitLogin());

    // A different answer the second time shows that the login is asked for again and that 17 is
    // not kept from the first load.
    m_device->iLoginAnswer = 18;
    ASSERT_TRUE(page.Load(1u));
    EXPECT_EQ(page.LoginWaitManager(), manager.data()) << "reused";
    page.GetRemoteParameters();
    EXPECT_EQ(page.LoginID(), 18);
    // One entry for each Load; collecting the answer in GetRemoteParameters adds none.
    ASSERT_EQ(Journal::Entries().size(), 2u);
    for (const auto& entry : Journal::Entries())
    {
        EXPECT_EQ(entry.name, "NoWaitLogin");
        EXPECT_EQ(entry.args, "dev-out");
    }

    m_page.reset();
    EXPECT_TRUE(manager.isNull()) << "deleted with the page";
}

TEST_F(BaseEventConfigTest, ALoggedInDeviceNeedsNoManager)
{
    CTestEventPage& page = Page();
    ASSERT_TRUE(page.Load(2u));
    EXPECT_EQ(page.LoginWaitManager(), nullptr);
    EXPECT_EQ(page.DeviceLoginID(), 42);
    EXPECT_FALSE(page.WaitLogin());
    page.GetRemoteParameters();
    EXPECT_EQ(page.LoginID(), 42);
    EXPECT_TRUE(Journal::Entries().empty());
    m_page.reset();
    EXPECT_EQ(m_device->iLoginCount.load(), 0);
}
} // namespace
