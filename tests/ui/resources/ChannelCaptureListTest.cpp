// The channel picture list over the maker-device and cloud-device models of fake plug-ins whose channels a test
// scripts: capture files, online states, capture answers and the picture reports that fill role 720.
#include "ui/resources/ChannelCaptureList.h"
#include "ui/resources/EncodeDeviceCombinationModel.h"

#include "controller/Plugin/GroupManagerDeletage.h"

#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/support/Wait.h"
#include "tests/ui/resources/ResourceModelTest.h"

#include <PluginAPI/Device/AbstractNorvDeviceManagerObserver.h>

#include <Vistrel/IQueltAccountMgrModel.h>
#include <Vistrel/ITransportThirdPartyDeviceMgrModel.h>

#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PicBaseLabel.h>
#include <OxelGUIToolkit/PictureGroup.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/SnapShotDialog.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAbstractButton>

#include <gmock/gmock.h>

#include <algorithm>

#include <thread>

namespace tessel::test
{
namespace
{
using ::testing::Each;
using ::testing::ElementsAre;

// The role has three states: an invalid value while the channel has not answered, a valid but
// empty string when it has no picture, and otherwise the path of the picture file.
constexpr int kCapturePathRole = 720;
// Relative to the folder PathOf resolves against, so shown paths are compared by their ending.
constexpr const char* kPlaceholder = "ChannelCapture/example_pic.png";

// A test first scripts devices and channels, then calls Open, and after that changes the fakes and
// reports the change. Device "dev-guid", titled "Hall", is there without AddDevice. The timer's
// slot is called by hand, so the results of a tick do not depend on the timer's interval.
class ChannelCaptureListTest : public CResourceModelTest
{
protected:
    // A channel of "Hall" (logged in) with a capture file when `picture`, online or not.
    std::shared_ptr<FakeChannelData> Channel(const std::string& device, int number, bool picture, bool online = true)
    {
        // The channel GUID joins device and number, as in "dev-guid-ch1", so that channel 1 of two
        // devices stays distinct.
        auto channel = m_norv.AddChannel(device, device + "-ch" + std::to_string(number), number);
        channel->stRecord.strChannelName = "Channel " + std::to_string(number);
        channel->stRecord.bOnline = online;
        if (picture)
        {
            channel->strCapturePath = Picture(device + "-" + std::to_string(number) + ".jpg");
        }
        return channel;
    }
    // Writes a real file, because the tests check on disk whether a refresh has deleted it. The
    // check is an EXPECT since GoogleTest's ASSERT macros cannot be used in a function that
    // returns a value.
    std::string Picture(const std::string& name)
    {
        const std::string path = PathOf(name);
        QImage image(16, 12, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        EXPECT_TRUE(image.save(QString::fromStdString(path), "JPG"));
        return path;
    }
    // The default login ID stands for a device already logged in; -1 gives one that must log in
    // first, which the failed login test relies on.
    void AddDevice(const std::string& guid, const std::string& name, int loginId = 6)
    {
        auto device = m_norv.AddDevice(guid, loginId);
        device->stRecord.strDeviceGUID = guid;
        device->stRecord.strDeviceName = name;
        device->stRecord.eDeviceCategory = Device::ENCODE_DEVICE;
    }

    // A channel of the cloud device "Garden" (ID 7), with a capture file when `picture`.
    std::shared_ptr<FakeChannelData> CloudChannel(unsigned int id, bool picture, bool online = true)
    {
        // The device is made with its first channel only, so a test that adds no cloud channel has
        // no "Garden" row, and later calls add to the same device.
        if (!m_bGarden)
        {
            m_quelt.AddDevice(kGarden, "QL7").strDeviceName = "Garden";
            m_bGarden = true;
        }
        auto channel = m_quelt.AddChannel(kGarden, id, static_cast<int>(id));
        channel->stRecord.strChannelName = "Cloud " + std::to_string(id);
        channel->stRecord.bOnline = online;
        if (picture)
        {
            channel->strCapturePath = Picture("cloud-" + std::to_string(id) + ".jpg");
        }
        return channel;
    }
    // The cloud model reads its manager again, as when the cloud service reports a change.
    void RefreshCloud()
    {
        m_pModel->GetQueltDeviceMgrModel()->Refresh();
        ProcessEvents();
    }

    // The channel ID is derived from the device ID, so devices do not share one: device 9 gets
    // channel 91 and device 10 gets channel 101.
    void AddTransport(unsigned int id, const std::string& name)
    {
        AbstractDeviceStruct& device = m_transport.AddDevice(id);
        device.strDeviceName = name;
        device.eDeviceCategory = Device::TRANSPORT_THIRD_PARTY_DEVICE;
        m_transport.AddChannel(id, static_cast<int>(id) * 10 + 1, 1);
    }

    // The model and the list over it, after the test has laid out the world.
    void Open(bool withTransport = false, bool withCloud = false)
    {
        CEncodeDeviceCombinationModel::EncodeDeviceCombinationModelParam param;
        param.bNorv = true;
        param.bTransport = withTransport;
        param.bQuelt = withCloud;
        std::vector<std::string> plugins{"FakeManagerNorv.so"};
        if (withTransport)
        {
            plugins.push_back("FakeManagerTransport.so");
        }
        if (withCloud)
        {
            plugins.push_back("FakeManagerQuelt.so");
        }
        // The plug-ins must run before the combination model is made over them, and only those of
        // the wanted device kinds are started.
        StartPlugins(plugins);
        m_pModel = std::make_unique<CEncodeDeviceCombinationModel>(nullptr, param);
        // Checks the model's structure and signals through the whole test; in Fatal mode a breach
        // ends the run at once instead of counting as one failed test.
        m_pTester = std::make_unique<QAbstractItemModelTester>(m_pModel.get(),
                                                               QAbstractItemModelTester::FailureReportingMode::Fatal);
        m_pList = std::make_unique<CChannelCaptureList>();
        m_pList->SetDeviceModel(m_pModel.get());
    }
    void TearDown() override
    {
        // The list and the tester both point at the model, so they go before it. The base fixture
        // is taken down last, when nothing here uses its fakes any more.
        m_pList.reset();
        m_pTester.reset();
        m_pModel.reset();
        CResourceModelTest::TearDown();
    }

    // The picture group, the timer and the viewer are reached as children of the list by type, so
    // these helpers work only after Open and find the first child of that type.
    OxelGUIToolkit::CPictureGroup& Pictures() const { return *m_pList->findChild<OxelGUIToolkit::CPictureGroup*>(); }
    bool TimerRunning() const { return m_pList->findChild<QTimer*>()->isActive(); }
    // Searches the top level by display text and gives an invalid index when no device matches.
    // Tests look the row up again after a change, because a plain QModelIndex must not be kept
    // while rows come and go.
    QModelIndex Row(const std::string& name) const
    {
        for (int row = 0; row < m_pModel->rowCount(); ++row)
        {
            if (m_pModel->index(row, 0).data().toString().toStdString() == name)
            {
                return m_pModel->index(row, 0);
            }
        }
        return QModelIndex();
    }
    // The group shown for a device, by its title.
    unsigned int GroupOf(const std::string& title) const
    {
        // Titles are compared in full, and kNoGroup tells that no group bears this one, which lets
        // tests assert that a group is absent.
        for (unsigned int group : Pictures().GetGroups())
        {
            if (Pictures().GetGroupTitle(group).toStdString() == title)
            {
                return group;
            }
        }
        return OxelGUIToolkit::CPictureGroup::kNoGroup;
    }
    // What the labels of a group show: the file names, "placeholder" or "" for none.
    std::vector<std::string> Shown(unsigned int group) const
    {
        std::vector<std::string> shown;
        for (const OxelGUIToolkit::CPicBaseLabel* label : Pictures().GetPicLabels(group))
        {
            const QString path = label->GetPicturePath();
            // The placeholder is tested first, or it would come out as "example_pic.png".
            // Otherwise the part after the last slash is kept, so ".../dev-guid-1.jpg" gives
            // "dev-guid-1.jpg", and an empty path stays "".
            shown.push_back(path.endsWith(kPlaceholder) ? "placeholder" : path.section('/', -1).toStdString());
        }
        return shown;
    }
    // One number per label, in label order: how many ticks that label has been waiting for its
    // picture, 0 when it waits for none.
    std::vector<int> WaitCounts(unsigned int group) const
    {
        std::vector<int> counts;
        for (const OxelGUIToolkit::CPicBaseLabel* label : Pictures().GetPicLabels(group))
        {
            counts.push_back(label->GetWaitingCount());
        }
        return counts;
    }

    // Null until a double click has opened a picture for the first time.
    OxelGUIToolkit::CSnapShotDialog* Viewer() const { return m_pList->findChild<OxelGUIToolkit::CSnapShotDialog*>(); }
    // Holds everything announced since the last VistrelSim::Reset, in order, so tests that compare
    // it in full reset the simulator after Open.
    static std::vector<QString> NoticeTexts()
    {
        std::vector<QString> texts;
        for (const auto& notice : VistrelSim::Notices())
        {
            texts.push_back(notice.text);
        }
        return texts;
    }

    static constexpr unsigned int kGarden = 7;
    bool m_bGarden = false;
    // Members are destroyed in reverse order, so this order too lets the list and the tester go
    // before the model they point at.
    std::unique_ptr<CEncodeDeviceCombinationModel> m_pModel;
    std::unique_ptr<QAbstractItemModelTester> m_pTester;
    std::unique_ptr<CChannelCaptureList> m_pList;
};

TEST_F(ChannelCaptureListTest, ADeviceWithEveryFileIsCompleteAtOnceAndNeverStartsTheTimer)
{
    auto first = Channel("dev-guid", 1, true);
    auto second = Channel("dev-guid", 2, true);
    Open();
    const unsigned int group = GroupOf("Hall");
    ASSERT_NE(group, OxelGUIToolkit::CPictureGroup::kNoGroup);
    EXPECT_THAT(Shown(group), ElementsAre("dev-guid-1.jpg", "dev-guid-2.jpg"));
    // Neither count can be negative in a run that only captures, so a sum of zero shows that no
    // channel was asked for a picture.
    EXPECT_EQ(first->iCaptureCount + second->iCaptureCount, 0);
    EXPECT_FALSE(TimerRunning());
}

// An offline channel is never asked for a capture here, neither at the build nor by the refresh.
// The refresh still starts the timer, and it is the tick that turns the empty labels into
// placeholders, finds nothing outstanding and stops the timer.
TEST_F(ChannelCaptureListTest, AnOfflineDeviceWaitsForNothingUntilARefreshThenOneTickCompletesItWithPlaceholders)
{
    auto first = Channel("dev-guid", 1, false, false);
    auto second = Channel("dev-guid", 2, false, false);
    Open();
    const unsigned int group = GroupOf("Hall");
    EXPECT_THAT(Shown(group), ElementsAre("", ""));
    EXPECT_FALSE(TimerRunning());
    // Both channels said they have no picture.
    const QModelIndex hall = Row("Hall");
    for (int row = 0; row < 2; ++row)
    {
        const QVariant path = m_pModel->index(row, 0, hall).data(kCapturePathRole);
        EXPECT_TRUE(path.isValid() && path.toString().isEmpty()) << row;
    }

    m_pList->RefreshDeviceChannelsCaptures(hall);
    EXPECT_EQ(m_norv.Device("dev-guid")->iDeviceRefreshCount, 1);
    EXPECT_TRUE(TimerRunning());
    m_pList->OnLoadCaptureTimerOut();
    EXPECT_THAT(Shown(GroupOf("Hall")), ElementsAre("placeholder", "placeholder"));
    EXPECT_FALSE(TimerRunning());
    EXPECT_EQ(first->iCaptureCount + second->iCaptureCount, 0);
}

TEST_F(ChannelCaptureListTest, AnOutstandingCaptureKeepsTheTimerAndCountsUpUntilThePictureComes)
{
    Channel("dev-guid", 1, true);
    auto waiting = Channel("dev-guid", 2, false);
    Open();
    const unsigned int group = GroupOf("Hall");
    // Only the online channel without a file is asked, and it is asked by the build itself,
    // without a refresh.
    EXPECT_EQ(waiting->iCaptureCount, 1);
    ASSERT_TRUE(TimerRunning());
    for (int tick = 1; tick <= 3; ++tick)
    {
        m_pList->OnLoadCaptureTimerOut();
        // The first label has its file and stays at 0, while the second goes 1, 2, 3 with the
        // ticks.
        EXPECT_THAT(WaitCounts(group), ElementsAre(0, tick));
        EXPECT_TRUE(TimerRunning());
    }
    // The channel reports its picture on its own thread; role 720 follows on the GUI thread.
    waiting->strCapturePath = Picture("fresh.jpg");
    // The path is set before the thread starts, so the thread sees it. Joining only ensures that
    // the report was made; the model takes it over when the GUI thread handles events, hence the
    // wait below.
    std::thread([waiting] { waiting->Report(4); }).join();
    ASSERT_TRUE(WaitFor([&] { return m_pModel->index(1, 0, Row("Hall")).data(kCapturePathRole).isValid(); }));
    // With the role filled, this tick finds nothing outstanding: it shows the new file, clears the
    // counts and stops the timer.
    m_pList->OnLoadCaptureTimerOut();
    EXPECT_THAT(Shown(GroupOf("Hall")), ElementsAre("dev-guid-1.jpg", "fresh.jpg"));
    EXPECT_THAT(WaitCounts(GroupOf("Hall")), Each(0));
    EXPECT_FALSE(TimerRunning());
}

TEST_F(ChannelCaptureListTest, ARemovedPendingDeviceLosesItsGroupAndTheTimerStopsAtTheNextTick)
{
    Channel("dev-guid", 1, false);
    Open();
    ASSERT_TRUE(TimerRunning());
    // Removal takes two steps: the device first leaves the manager, then the report tells the
    // models. In this order a model that reads the manager on the report no longer finds the
    // device.
    m_norv.RemoveDevice("dev-guid");
    m_norv.ReportDevice(IAbstractNorvDeviceManagerObserver::DEVICE_REMOVED, "dev-guid");
    ProcessEvents();
    // The group goes with the row, before any tick; the timer is checked only after the next one,
    // which finds no device left to wait for.
    EXPECT_TRUE(Pictures().GetGroups().isEmpty());
    m_pList->OnLoadCaptureTimerOut();
    EXPECT_FALSE(TimerRunning());
}

TEST_F(ChannelCaptureListTest, RemovedChannelsKeepTheirPicturesInTheRefreshedGroup)
{
    Channel("dev-guid", 1, true);
    auto gone = Channel("dev-guid", 2, true);
    Open();
    // Giving the channel another device's GUID takes it out of "Hall" without destroying it; the
    // change report then makes the model drop its row.
    gone->stRecord.strDeviceGUID = "elsewhere";
    m_norv.ReportDevice(IAbstractNorvDeviceManagerObserver::DEVICE_CHANGED, "dev-guid");
    ProcessEvents();
    ASSERT_EQ(m_pModel->rowCount(Row("Hall")), 1);
    // One row is left but two labels, so after a removal the position of a label need not be the
    // row of its channel.
    EXPECT_THAT(Shown(GroupOf("Hall")), ElementsAre("dev-guid-1.jpg", "dev-guid-2.jpg"));
}

TEST_F(ChannelCaptureListTest, TitleButtonsImportOrRefreshTheirDeviceAndDoNothingForAGroupWithoutOne)
{
    auto channel = Channel("dev-guid", 1, true);
    Open();
    QSignalSpy imports(m_pList.get(), &CChannelCaptureList::SignalPictureListImport);
    const unsigned int group = GroupOf("Hall");
    // Button 1 imports and button 0 refreshes. "Hall" has the only group, so a number 7 higher
    // belongs to none, and neither button may act on it.
    m_pList->OnTitleBtnClicked(1, group + 7);
    m_pList->OnTitleBtnClicked(0, group + 7);
    EXPECT_EQ(imports.count(), 0);
    EXPECT_EQ(m_norv.Device("dev-guid")->iDeviceRefreshCount, 0);

    m_pList->OnTitleBtnClicked(1, group);
    ASSERT_EQ(imports.count(), 1);
    EXPECT_EQ(imports.at(0).at(0).value<QModelIndex>(), Row("Hall"));
    m_pList->OnTitleBtnClicked(0, group);
    EXPECT_EQ(m_norv.Device("dev-guid")->iDeviceRefreshCount, 1);
    // The refresh deletes the old file and captures again.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(channel->strCapturePath)));
    // The file existed, so nothing was captured at the build; this one capture comes from the
    // refresh alone.
    EXPECT_EQ(channel->iCaptureCount, 1);
    EXPECT_TRUE(TimerRunning());
}

TEST_F(ChannelCaptureListTest, SelectedChannelsComeLowerGroupFirstAndAreAppended)
{
    AddDevice("dev-2", "Yard");
    for (int number = 1; number <= 3; ++number)
    {
        Channel("dev-guid", number, true);
        Channel("dev-2", number, true);
    }
    Open();
    // The list starts with one invalid index. Finding it still in front at the end proves that the
    // call appends and does not clear what the caller passed in.
    QList<QModelIndex> channels{QModelIndex()};
    EXPECT_FALSE(m_pList->GetSelectedChannels(channels));
    const unsigned int hall = GroupOf("Hall");
    const unsigned int yard = GroupOf("Yard");
    // The expected order below rests on "Hall" having the lower group number.
    ASSERT_LT(hall, yard);
    // Yard first on purpose: the group number orders the output.
    Pictures().GetPicLabels(yard).at(1)->SetSelected(true);
    Pictures().GetPicLabels(hall).at(2)->SetSelected(true);
    Pictures().GetPicLabels(hall).at(0)->SetSelected(true);
    ASSERT_TRUE(m_pList->GetSelectedChannels(channels));
    // Selected were Yard 1, Hall 2 and Hall 0, in that order; the result is Hall 0, Hall 2, Yard
    // 1, so neither the order of groups nor that of labels follows the clicks.
    EXPECT_THAT(channels, ElementsAre(QModelIndex(), m_pModel->index(0, 0, Row("Hall")),
                                      m_pModel->index(2, 0, Row("Hall")), m_pModel->index(1, 0, Row("Yard"))));
}

TEST_F(ChannelCaptureListTest, ShowDeviceShowsItsGroupAndARowOfAnotherKindNone)
{
    AddDevice("dev-2", "Yard");
    Channel("dev-guid", 1, true);
    Channel("dev-2", 1, true);
    Open();
    const unsigned int hall = GroupOf("Hall");
    const unsigned int yard = GroupOf("Yard");
    m_pList->ShowDevice(Row("Yard"));
    EXPECT_FALSE(Pictures().IsGroupShown(hall));
    EXPECT_TRUE(Pictures().IsGroupShown(yard));
    // An invalid index changes nothing, so "Yard" stays shown, unlike the channel row below, which
    // hides every group.
    m_pList->ShowDevice(QModelIndex());
    EXPECT_TRUE(Pictures().IsGroupShown(yard));
    // A channel row is no device: no group bears the number asked for.
    m_pList->ShowDevice(m_pModel->index(0, 0, Row("Hall")));
    EXPECT_FALSE(Pictures().IsGroupShown(hall));
    EXPECT_FALSE(Pictures().IsGroupShown(yard));
    m_pList->ShowAllDevices();
    EXPECT_TRUE(Pictures().IsGroupShown(hall));
    EXPECT_TRUE(Pictures().IsGroupShown(yard));
}

TEST_F(ChannelCaptureListTest, ARefreshDuringWhichTheDeviceRowGoesCapturesNothing)
{
    auto channel = Channel("dev-guid", 1, true);
    // Kept here because the device leaves the manager during the refresh and its count is read
    // afterwards.
    const auto hall = m_norv.Device("dev-guid");
    // The device goes while it refreshes, and the GUI thread's events run meanwhile (as in the login wait).
    m_norv.Device("dev-guid")->onRefresh = [this]
    {
        m_norv.RemoveDevice("dev-guid");
        m_norv.ReportDevice(IAbstractNorvDeviceManagerObserver::DEVICE_REMOVED, "dev-guid");
        ProcessEvents();
    };
    Open();
    m_pList->RefreshDeviceChannelsCaptures(Row("Hall"));
    EXPECT_EQ(hall->iDeviceRefreshCount, 1);
    EXPECT_TRUE(Pictures().GetGroups().isEmpty());
    EXPECT_EQ(channel->iCaptureCount, 0);
    // The list must notice the lost row before it deletes files or captures, so the old picture is
    // still on disk and no timer was started.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(channel->strCapturePath)));
    EXPECT_FALSE(TimerRunning());
}

TEST_F(ChannelCaptureListTest, ADoubleClickShowsTheSelectedPictureThePlaceholderForNoneOrTellsOfAMissingFile)
{
    auto shot = Channel("dev-guid", 1, true);
    Channel("dev-guid", 2, false, false);
    Open();
    // Drops notices made while opening, so that the texts below come from the double clicks alone.
    VistrelSim::Reset();
    const unsigned int group = GroupOf("Hall");
    // These labels are used to the end of the test, which works because nothing here refreshes the
    // group.
    const QList<OxelGUIToolkit::CPicBaseLabel*> labels = Pictures().GetPicLabels(group);
    ASSERT_EQ(labels.size(), 2);

    // Nothing selected: nothing opens and nothing is said.
    m_pList->OnLabelDbClicked(group);
    EXPECT_EQ(Viewer(), nullptr);
    EXPECT_TRUE(NoticeTexts().empty());

    labels.at(0)->SetSelected(true);
    m_pList->OnLabelDbClicked(group);
    ASSERT_NE(Viewer(), nullptr);
    EXPECT_TRUE(Viewer()->isVisible());
    EXPECT_EQ(Viewer()->GetSnapFile(), QString::fromStdString(shot->strCapturePath));
    // Remembered to show later that a second picture reuses this dialog and does not open another.
    OxelGUIToolkit::CSnapShotDialog* viewer = Viewer();

    // The file went since: the operator is told and the viewer keeps what it showed.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(shot->strCapturePath)));
    m_pList->OnLabelDbClicked(group);
    EXPECT_THAT(NoticeTexts(), ElementsAre("Snapshot File does not exist."));
    EXPECT_EQ(Viewer()->GetSnapFile(), QString::fromStdString(shot->strCapturePath));

    // A picture without a path opens the placeholder, in the same viewer.
    const std::string placeholder = PathOf(kPlaceholder);
    // The folder is made first because saving an image does not create it, and the file must exist
    // or the click would report it missing.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(QString::fromStdString(placeholder)).path()));
    Picture(kPlaceholder);
    // The first label is deselected so that the click can only mean the second, whose channel has
    // no path.
    labels.at(0)->SetSelected(false);
    labels.at(1)->SetSelected(true);
    m_pList->OnLabelDbClicked(group);
    EXPECT_EQ(Viewer(), viewer);
    EXPECT_EQ(Viewer()->GetSnapFile(), QString::fromStdString(placeholder));
    // Still the one notice about the missing file: showing the placeholder is not reported to the
    // operator.
    EXPECT_EQ(NoticeTexts().size(), 1u);
}

TEST_F(ChannelCaptureListTest, OtherMakersDevicesGetNoGroupAtTheBuildNorWhenTheyComeLater)
{
    AddTransport(9, "Transit");
    Channel("dev-guid", 1, true);
    Open(true);
    // The row must exist, or the missing group would prove nothing. The model now lists two
    // devices and the list shows one group.
    ASSERT_TRUE(Row("Transit").isValid());
    EXPECT_EQ(Pictures().GetGroups().size(), 1);
    EXPECT_NE(GroupOf("Hall"), OxelGUIToolkit::CPictureGroup::kNoGroup);

    AddTransport(10, "Transit 2");
    // The transport model is made to read its manager again, which brings the new device in as a
    // row inserted after the build.
    m_pModel->GetTransportThirdPartyDeviceMgrModel()->Refresh();
    ProcessEvents();
    ASSERT_TRUE(Row("Transit 2").isValid());
    EXPECT_EQ(Pictures().GetGroups().size(), 1);
    EXPECT_EQ(GroupOf("Transit 2"), OxelGUIToolkit::CPictureGroup::kNoGroup);
}

TEST_F(ChannelCaptureListTest, AChannelAddedToAPendingDeviceIsShownAndWaitedForButNotCaptured)
{
    auto waiting = Channel("dev-guid", 1, false);
    Open();
    ASSERT_TRUE(TimerRunning());
    auto added = Channel("dev-guid", 2, true);
    m_norv.ReportDevice(IAbstractNorvDeviceManagerObserver::DEVICE_CHANGED, "dev-guid");
    ProcessEvents();
    ASSERT_EQ(m_pModel->rowCount(Row("Hall")), 2);
    EXPECT_THAT(Shown(GroupOf("Hall")), ElementsAre("", "dev-guid-2.jpg"));
    // The build asked for captures once, and joining a device that is still pending does not ask
    // the newcomer.
    EXPECT_EQ(added->iCaptureCount, 0);

    m_pList->OnLoadCaptureTimerOut();
    EXPECT_TRUE(TimerRunning());
    waiting->strCapturePath = Picture("fresh.jpg");
    waiting->Report(4);
    ASSERT_TRUE(WaitFor([&] { return m_pModel->index(0, 0, Row("Hall")).data(kCapturePathRole).isValid(); }));
    m_pList->OnLoadCaptureTimerOut();
    EXPECT_THAT(Shown(GroupOf("Hall")), ElementsAre("fresh.jpg", "dev-guid-2.jpg"));
    EXPECT_FALSE(TimerRunning());
    // Still the one request from the build: ticks wait for the answer and do not repeat the
    // capture.
    EXPECT_EQ(waiting->iCaptureCount, 1);
    EXPECT_EQ(added->iCaptureCount, 0);
}

TEST_F(ChannelCaptureListTest, ASecondModelTakesThePlaceOfTheFirstWithItsOwnGroups)
{
    Channel("dev-guid", 1, true);
    Open();
    ASSERT_EQ(Pictures().GetGroups().size(), 1);
    CEncodeDeviceCombinationModel::EncodeDeviceCombinationModelParam param;
    param.bNorv = true;
    // Made directly and not through Open, which would start the plug-ins again and replace the
    // first model.
    auto second = std::make_unique<CEncodeDeviceCombinationModel>(nullptr, param);
    m_pList->SetDeviceModel(second.get());
    EXPECT_EQ(Pictures().GetGroups().size(), 1);
    EXPECT_NE(GroupOf("Hall"), OxelGUIToolkit::CPictureGroup::kNoGroup);
    // And back: each model is connected once at most.
    m_pList->SetDeviceModel(m_pModel.get());
    EXPECT_EQ(Pictures().GetGroups().size(), 1);

    // Both models list the new device; only the current one's row makes a group, once.
    AddDevice("dev-2", "Yard");
    Channel("dev-2", 1, true);
    m_norv.ReportDevice(IAbstractNorvDeviceManagerObserver::DEVICE_ADDED, "dev-2");
    ProcessEvents();
    // Both models must have taken in the device; otherwise a single "Yard" group would not show
    // that the other model is ignored.
    ASSERT_EQ(m_pModel->rowCount(), 2);
    ASSERT_EQ(second->rowCount(), 2);
    std::vector<std::string> titles;
    for (unsigned int group : Pictures().GetGroups())
    {
        titles.push_back(Pictures().GetGroupTitle(group).toStdString());
    }
    // ElementsAre matches the whole list, so a model connected twice would fail here with a second
    // "Yard".
    EXPECT_THAT(titles, ElementsAre("Hall", "Yard"));
    // The second model is local to this test and dies before TearDown runs, so the list is
    // released while both models still exist.
    m_pList.reset();
}

TEST_F(ChannelCaptureListTest, ACloudDeviceGetsItsGroupWaitsForItsCaptureAndTheTickCompletesIt)
{
    Channel("dev-guid", 1, true);
    CloudChannel(71, true);
    auto waiting = CloudChannel(72, false);
    auto offline = CloudChannel(73, false, false);
    Open(false, true);
    const unsigned int garden = GroupOf("Garden");
    ASSERT_NE(garden, OxelGUIToolkit::CPictureGroup::kNoGroup);
    EXPECT_NE(GroupOf("Hall"), OxelGUIToolkit::CPictureGroup::kNoGroup);
    // Labels follow the channels 71, 72, 73. The waiting and the offline one both look empty until
    // the first tick tells them apart.
    EXPECT_THAT(Shown(garden), ElementsAre("cloud-71.jpg", "", ""));
    EXPECT_EQ(waiting->iCaptureCount, 1);
    EXPECT_EQ(offline->iCaptureCount, 0);
    // The offline channel said it has no picture; the waiting one has none yet.
    const QModelIndex row = Row("Garden");
    EXPECT_FALSE(m_pModel->index(1, 0, row).data(kCapturePathRole).isValid());
    const QVariant none = m_pModel->index(2, 0, row).data(kCapturePathRole);
    EXPECT_TRUE(none.isValid() && none.toString().isEmpty());
    ASSERT_TRUE(TimerRunning());

    m_pList->OnLoadCaptureTimerOut();
    // In one tick the waiting channel counts to 1, while the offline one stays at 0 and gets the
    // placeholder; the waiting one alone keeps the timer running.
    EXPECT_THAT(WaitCounts(garden), ElementsAre(0, 1, 0));
    EXPECT_THAT(Shown(garden), ElementsAre("cloud-71.jpg", "", "placeholder"));
    EXPECT_TRUE(TimerRunning());
    // The cloud channel reports its picture on its own thread; role 720 follows on the GUI thread.
    waiting->strCapturePath = Picture("cloud-fresh.jpg");
    std::thread([waiting] { waiting->Report(4); }).join();
    ASSERT_TRUE(WaitFor([&] { return m_pModel->index(1, 0, Row("Garden")).data(kCapturePathRole).isValid(); }));
    m_pList->OnLoadCaptureTimerOut();
    EXPECT_THAT(Shown(GroupOf("Garden")), ElementsAre("cloud-71.jpg", "cloud-fresh.jpg", "placeholder"));
    EXPECT_THAT(WaitCounts(GroupOf("Garden")), Each(0));
    EXPECT_FALSE(TimerRunning());

    // Import to Group hands out the cloud device's row.
    QSignalSpy imports(m_pList.get(), &CChannelCaptureList::SignalPictureListImport);
    m_pList->OnTitleBtnClicked(1, GroupOf("Garden"));
    ASSERT_EQ(imports.count(), 1);
    EXPECT_EQ(imports.at(0).at(0).value<QModelIndex>(), Row("Garden"));
    m_pList.reset();
}

TEST_F(ChannelCaptureListTest, RefreshingACloudDeviceCapturesEveryChannelAgainAndARefusalShowsThePlaceholder)
{
    auto kept = CloudChannel(71, true);
    auto refused = CloudChannel(72, true);
    // Makes the fake answer a capture request with a refusal, so this channel will not deliver a
    // picture.
    refused->bCaptureAnswer = false;
    Open(false, true);
    // Both files exist at the build, so the refusal has not come into play yet and the captures
    // below stem from the refresh.
    ASSERT_FALSE(TimerRunning());
    EXPECT_EQ(kept->iCaptureCount + refused->iCaptureCount, 0);

    m_pList->OnTitleBtnClicked(0, GroupOf("Garden"));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(kept->strCapturePath)));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(refused->strCapturePath)));
    // The refused channel is asked as well; its old file is deleted before the refusal is known,
    // which is why it ends up with the placeholder.
    EXPECT_EQ(kept->iCaptureCount, 1);
    EXPECT_EQ(refused->iCaptureCount, 1);
    ASSERT_TRUE(TimerRunning());
    m_pList->OnLoadCaptureTimerOut();
    // The group keeps its old picture while the new one is awaited.
    EXPECT_THAT(Shown(GroupOf("Garden")), ElementsAre("cloud-71.jpg", "placeholder"));
    // Only the accepted capture is waited for; a refusal counts as an answer and does not hold the
    // timer.
    EXPECT_THAT(WaitCounts(GroupOf("Garden")), ElementsAre(1, 0));
    EXPECT_TRUE(TimerRunning());

    kept->strCapturePath = Picture("cloud-again.jpg");
    kept->Report(4);
    ASSERT_TRUE(WaitFor([&] { return m_pModel->index(0, 0, Row("Garden")).data(kCapturePathRole).isValid(); }));
    m_pList->OnLoadCaptureTimerOut();
    EXPECT_THAT(Shown(GroupOf("Garden")), ElementsAre("cloud-again.jpg", "placeholder"));
    EXPECT_FALSE(TimerRunning());
    m_pList.reset();
}

TEST_F(ChannelCaptureListTest, ACloudGroupFollowsItsChannelRowsAddedAndRemovedWhilePending)
{
    auto waiting = CloudChannel(71, false);
    auto gone = CloudChannel(72, true);
    Open(false, true);
    ASSERT_TRUE(TimerRunning());

    // A channel that comes is shown with its file and not captured.
    auto added = CloudChannel(73, true);
    RefreshCloud();
    ASSERT_EQ(m_pModel->rowCount(Row("Garden")), 3);
    EXPECT_THAT(Shown(GroupOf("Garden")), ElementsAre("", "cloud-72.jpg", "cloud-73.jpg"));
    EXPECT_EQ(added->iCaptureCount, 0);

    // A channel that goes keeps its picture in the group refreshed just before.
    gone->stRecord.uiQueltDeviceID = 99;
    RefreshCloud();
    ASSERT_EQ(m_pModel->rowCount(Row("Garden")), 2);
    // Three labels stand over two rows, 71 and 73, until a tick lays the group out again.
    EXPECT_THAT(Shown(GroupOf("Garden")), ElementsAre("", "cloud-72.jpg", "cloud-73.jpg"));

    // The device stays pending until its own channels have pictures.
    m_pList->OnLoadCaptureTimerOut();
    EXPECT_TRUE(TimerRunning());
    waiting->strCapturePath = Picture("cloud-fresh.jpg");
    waiting->Report(4);
    ASSERT_TRUE(WaitFor([&] { return m_pModel->index(0, 0, Row("Garden")).data(kCapturePathRole).isValid(); }));
    m_pList->OnLoadCaptureTimerOut();
    // The group now has exactly two labels. The wildcard leaves open what the second one shows;
    // only the awaited picture is pinned down.
    EXPECT_THAT(Shown(GroupOf("Garden")), ElementsAre("cloud-fresh.jpg", ::testing::_));
    EXPECT_FALSE(TimerRunning());
    EXPECT_EQ(waiting->iCaptureCount, 1);

    // The device that goes takes its group with it.
    m_quelt.RemoveDevice(kGarden);
    RefreshCloud();
    EXPECT_EQ(GroupOf("Garden"), OxelGUIToolkit::CPictureGroup::kNoGroup);
    m_pList.reset();
}

// The list over a UI data controller whose user holds the rights the test chooses.
class ChannelCaptureListRightsTest : public ChannelCaptureListTest
{
protected:
    void SetUp() override
    {
        ChannelCaptureListTest::SetUp();
        m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        m_pFacade->InitController(&m_system, nullptr, nullptr, &m_groups);
        // Cleared last, so entries written while the facade was set up do not count in Logs.
        Journal::Clear();
    }
    void TearDown() override
    {
        // The list goes before the facade. The base TearDown resets it again, which does nothing
        // to an empty pointer. The facade was given the addresses of members of this fixture, so
        // it must not outlive them.
        m_pList.reset();
        m_pFacade->UninitController();
        delete m_pFacade;
        OxelGUIToolkitSim::Reset();
        ChannelCaptureListTest::TearDown();
    }

    // Whether "Import to Group" can be pressed on each group, in group order.
    std::vector<bool> ImportEnabled() const
    {
        std::vector<bool> enabled;
        for (const QAbstractButton* button : Pictures().findChildren<QAbstractButton*>())
        {
            // Other buttons share the same parent, so the tool tip picks the right ones; the angle
            // brackets match the text only where it fills a whole markup element.
            if (button->toolTip().contains(">Import to Group<"))
            {
                enabled.push_back(button->isEnabled());
            }
        }
        return enabled;
    }
    static long Logs(int type)
    {
        const auto entries = Journal::Entries();
        // The journal keeps arguments as text, so type 900 is looked for as "900, -1"; an entry
        // with another second argument is not counted.
        const std::string written = std::to_string(type) + ", -1";
        return std::count_if(entries.begin(), entries.end(),
                             [&](const auto& entry) { return entry.name == "WriteLog" && entry.args == written; });
    }

    // The system manager holds a pointer to the users, so they are declared first and destroyed
    // after it.
    CFakeUserConfig m_users{1, "op", UserRole::OPERATOR};
    CUsersSystemManager m_system{&m_users};
    CGroupManagerDeletage m_groups;
    CPublicClientController* m_pFacade = nullptr;
};

TEST_F(ChannelCaptureListRightsTest, ImportToGroupFollowsTheGroupRightOnEveryGroupAlsoOnesThatComeLater)
{
    Channel("dev-guid", 1, true);
    Open();
    m_pList->UpdateStatus();
    // The user has been given no rights yet, so the button is disabled once the status is updated.
    EXPECT_THAT(ImportEnabled(), ElementsAre(false));

    AddDevice("dev-2", "Yard");
    Channel("dev-2", 1, true);
    m_norv.ReportDevice(IAbstractNorvDeviceManagerObserver::DEVICE_ADDED, "dev-2");
    ProcessEvents();
    ASSERT_NE(GroupOf("Yard"), OxelGUIToolkit::CPictureGroup::kNoGroup);
    // The new group takes over the disabled state by itself; UpdateStatus was not called after it
    // came.
    EXPECT_THAT(ImportEnabled(), ElementsAre(false, false));
    m_pList->ShowChannelPictureList();
    EXPECT_THAT(ImportEnabled(), ElementsAre(false, false));

    // This one right is enough to enable the button. Assigning the set notifies nobody, so the
    // status is updated by hand.
    m_users.m_rights = {301};
    m_pList->UpdateStatus();
    EXPECT_THAT(ImportEnabled(), ElementsAre(true, true));
}

TEST_F(ChannelCaptureListRightsTest, OpeningAPictureIsLoggedAndAMissingFileIsNot)
{
    auto shot = Channel("dev-guid", 1, true);
    Open();
    Pictures().GetPicLabels(GroupOf("Hall")).at(0)->SetSelected(true);
    m_pList->OnLabelDbClicked(GroupOf("Hall"));
    EXPECT_EQ(Logs(900), 1);
    ASSERT_TRUE(QFile::remove(QString::fromStdString(shot->strCapturePath)));
    m_pList->OnLabelDbClicked(GroupOf("Hall"));
    // The journal is not cleared in between, so an unchanged total means that the second click
    // logged nothing.
    EXPECT_EQ(Logs(900), 1);
}

TEST_F(ChannelCaptureListRightsTest, ARefreshWhoseLoginFailsSaysSoAndStillCapturesTheChannels)
{
    // Without a login the refresh has to log the device in, and that attempt fails.
    AddDevice("dev-3", "Gate", -1);
    auto channel = Channel("dev-3", 1, true);
    Open();
    VistrelSim::Reset();
    OxelGUIToolkitSim::Reset();
    // Closes the failure message.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    m_pList->RefreshDeviceChannelsCaptures(Row("Gate"));
    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
    std::vector<QString> failures;
    for (const auto& notice : VistrelSim::Notices())
    {
        // Other kinds of notice may come up during the refresh and are left out of the comparison.
        if (notice.kind == VistrelSim::NoticeKind::LastError)
        {
            failures.push_back(notice.text);
        }
    }
    EXPECT_THAT(failures, ElementsAre("device login failed!"));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(channel->strCapturePath)));
    // The failed login does not stop the rest: the old file is deleted, the channel is asked once
    // and the timer waits for its picture.
    EXPECT_EQ(channel->iCaptureCount, 1);
    EXPECT_TRUE(TimerRunning());
}
} // namespace
} // namespace tessel::test
