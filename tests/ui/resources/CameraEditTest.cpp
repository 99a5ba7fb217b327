// The camera edit dialog over simulated cameras: which form and rows each camera gets, what OK writes and shows,
// the copy to other cameras, and the channel picture.
#include "ui/resources/ChanPicFrame.h"
#include "ui/resources/GroupMgrInterface.h"
#include "ui/resources/ModifyCameraDlg.h"
#include "ui/resources/SMSManage.h"

#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/resources/CameraEditWorld.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/BaseDialog.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/Sim.h>

#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtGui/QPixmap>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeView>

#include <gmock/gmock.h>

#include <thread>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kSaved = "Save successful. It will take effect after reconnecting.";

template <class W = QWidget> W* Child(const QWidget& dialog, const char* name)
{
    W* widget = dialog.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

bool Shown(const QWidget& dialog, const char* name)
{
    const QWidget* widget = dialog.findChild<QWidget*>(QString::fromLatin1(name));
    return widget != nullptr && !widget->isHidden();
}

std::vector<QString> Items(const QComboBox& combo)
{
    std::vector<QString> items;
    for (int row = 0; row < combo.count(); ++row)
    {
        items.push_back(combo.itemText(row));
    }
    return items;
}

std::vector<QString> NoticeTexts()
{
    std::vector<QString> texts;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        texts.push_back(notice.text);
    }
    return texts;
}

std::vector<QString> Hints()
{
    std::vector<QString> texts;
    for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip))
    {
        texts.push_back(shown.text);
    }
    return texts;
}

// Clicks OK; the result is -1 while the dialog stays open.
int ClickOK(CModifyCameraDlg& dialog)
{
    dialog.setResult(-1);
    dialog.GetConfirmBtn()->click();
    return dialog.result();
}

QColor CentreOf(const QLabel& label)
{
    const QImage image = label.pixmap(Qt::ReturnByValue).toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

class CameraEditTest : public CCameraEditWorld
{
protected:
    // A camera of a cloud device, on a cloud channel (type 4) with the key capability.
    CameraRef AddCloudCamera(const std::function<void(FakeChannelData&)>& tweak)
    {
        m_quelt.AddDevice(7, "QL7").strDeviceName = "Cloud gate";
        m_cloudChannel = m_quelt.AddChannel(7, 70, 1);
        m_cloudChannel->stRecord.iChannelType = 4;
        m_cloudChannel->bySupport2 = 0x40;
        tweak(*m_cloudChannel);
        CameraRef camera = m_yard->CreateCamera(m_quelt.CreateChannelCopy(70), kEnd);
        DrainNotifications();
        return camera;
    }

    std::shared_ptr<FakeChannelData> m_cloudChannel;
};

TEST_F(CameraEditTest, ADemoCameraGetsThePictureFormWithTheRowsItsDeviceSupports)
{
    struct Case
    {
        const char* name;
        int deviceType;
        unsigned char support2;
        bool liveMode;
        bool key;
    } cases[] = {
        {"type 147 with key", kLiveModeDeviceType, 0x40, true, true},
        {"other type without key", kNormalDeviceType, 0x00, false, false},
    };
    int number = 1;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CameraRef camera = AddCamera(number++,
                                     [&](FakeChannelData& channel)
                                     {
                                         channel.stRecord.iDeviceType = c.deviceType;
                                         channel.bySupport2 = c.support2;
                                     });
        ASSERT_TRUE(camera);
        CModifyCameraDlg dialog(camera);
        dialog.SetTitle("Modify Camera");
        dialog.SetName("Yard gate");
        EXPECT_EQ(dialog.size(), QSize(727, 610));
        EXPECT_NE(dialog.findChild<QWidget*>("CModifyCameraDlg"), nullptr);
        auto* frame = dialog.findChild<CChanPicFrame*>("m_pChanPicFrame");
        ASSERT_NE(frame, nullptr);
        EXPECT_GE(frame->minimumWidth(), 530);
        EXPECT_GE(frame->minimumHeight(), 450);
        EXPECT_EQ(Child<QLabel>(dialog, "labelName")->text(), "Name:");
        EXPECT_EQ(Child<QLineEdit>(dialog, "m_pEditName")->text(), "Yard gate");
        for (const char* row : {"m_pComboxStreamType", "m_pComboxPlaybackStreamType", "m_pComboxProtocal",
                                "m_pComboxStreamProtocol", "m_pBtnCopy", "m_pRefreshPicBtn", "m_pLabelRefreshPic"})
        {
            EXPECT_TRUE(Shown(dialog, row)) << row;
        }
        for (const char* row :
             {"m_pComboxRotateType", "m_pComboxVideoLevel", "m_pCheckBoxUseSMS", "m_pComboxSMS", "m_pBtnSMSMgr"})
        {
            EXPECT_FALSE(Shown(dialog, row)) << row;
        }
        EXPECT_EQ(Shown(dialog, "m_pLabelLiveViewMode"), c.liveMode);
        EXPECT_EQ(Shown(dialog, "m_pLineEditKey"), c.key);
        EXPECT_EQ(Child<QLabel>(dialog, "m_pLabelKey")->text(), "Encryption Key:");
        EXPECT_EQ(Child<QLabel>(dialog, "m_pLabelStreamProtocol")->text(), "Stream Protocol:");
        EXPECT_EQ(Child<QPushButton>(dialog, "m_pBtnCopy")->text(), "Copy to ...");
        const auto* streams = Child<QComboBox>(dialog, "m_pComboxStreamType");
        EXPECT_EQ(streams->count(), 10);
        EXPECT_EQ(streams->findData(6), -1);
        EXPECT_THAT(Items(*Child<QComboBox>(dialog, "m_pComboxProtocal")),
                    ElementsAre("TCP", "UDP", "MCAST", "RTSP Over HTTP", "HRUDP"));
    }
}

TEST_F(CameraEditTest, ThePlaybackStreamRowNeedsTheChannelsMainAndSubInput)
{
    // A channel the recorder does not have: its capability cannot be read.
    CameraRef camera = AddCamera(9);
    ASSERT_TRUE(camera);
    CModifyCameraDlg dialog(camera);
    EXPECT_FALSE(Shown(dialog, "m_pComboxPlaybackStreamType"));
    EXPECT_FALSE(Shown(dialog, "m_pLabelPlaybackStreamType"));
}

TEST_F(CameraEditTest, ATransportCameraGetsTheSmallFormWithTwoStreams)
{
    CameraRef camera = AddCamera(1, [](FakeChannelData& channel)
                                 { channel.stRecord.eDeviceCategory = Device::TRANSPORT_THIRD_PARTY_DEVICE; });
    ASSERT_TRUE(camera);
    CModifyCameraDlg dialog(camera);
    EXPECT_EQ(dialog.size(), QSize(360, 300));
    EXPECT_NE(dialog.findChild<QWidget*>("CModifyCameraNoPictureDlg"), nullptr);
    EXPECT_EQ(dialog.findChild<CChanPicFrame*>(), nullptr);
    EXPECT_THAT(Items(*Child<QComboBox>(dialog, "m_pComboxStreamType")), ElementsAre("Main Stream", "Sub Stream"));
    EXPECT_TRUE(Shown(dialog, "m_pComboxStreamProtocol"));
    EXPECT_FALSE(Shown(dialog, "m_pComboxVideoLevel"));
    EXPECT_FALSE(Shown(dialog, "m_pComboxSMS"));
}

TEST_F(CameraEditTest, ACloudCameraOffersTheVideoLevelsOfItsChannel)
{
    CameraRef camera = AddCloudCamera(
        [](FakeChannelData& channel)
        {
            channel.stCapability.bSupportSmooth = true;
            channel.stCapability.bSupportHighDefinition = true;
        });
    ASSERT_TRUE(camera);
    CModifyCameraDlg dialog(camera);
    EXPECT_EQ(dialog.size(), QSize(360, 300));
    EXPECT_THAT(Items(*Child<QComboBox>(dialog, "m_pComboxVideoLevel")), ElementsAre("Smooth", "High Definition"));
    EXPECT_TRUE(Shown(dialog, "m_pComboxVideoLevel"));
    EXPECT_TRUE(Child<QComboBox>(dialog, "m_pComboxVideoLevel")->isEnabled());
    for (const char* row : {"m_pComboxStreamType", "m_pComboxProtocal", "m_pComboxStreamProtocol"})
    {
        EXPECT_FALSE(Shown(dialog, row)) << row;
    }
}

// What OK does with each edit: the result, what the camera holds afterwards and what the operator sees.
TEST_F(CameraEditTest, OkClosesSavesOrRefusesByWhatWasEdited)
{
    struct Case
    {
        const char* name;
        bool keyRow;
        std::function<void(CModifyCameraDlg&)> edit;
        int result;
        int streamType;
        std::string key;
        std::vector<QString> notices;
        std::vector<QString> hints;
    } cases[] = {
        {"nothing", true, [](CModifyCameraDlg&) {}, QDialog::Rejected, 0, "abc123", {}, {}},
        {"name only",
         true,
         [](CModifyCameraDlg& d) { Child<QLineEdit>(d, "m_pEditName")->setText("North gate"); },
         QDialog::Accepted,
         0,
         "abc123",
         {},
         {}},
        {"stream type",
         true,
         [](CModifyCameraDlg& d)
         {
             auto* combo = Child<QComboBox>(d, "m_pComboxStreamType");
             combo->setCurrentIndex(combo->findData(1));
         },
         QDialog::Accepted,
         1,
         "abc123",
         {kSaved},
         {}},
        {"key",
         true,
         [](CModifyCameraDlg& d) { Child<QLineEdit>(d, "m_pLineEditKey")->setText("Zx9900"); },
         QDialog::Accepted,
         0,
         "Zx9900",
         {kSaved},
         {}},
        {"key with a hyphen",
         true,
         [](CModifyCameraDlg& d) { Child<QLineEdit>(d, "m_pLineEditKey")->setText("ab-12"); },
         -1,
         0,
         "abc123",
         {},
         {"Only the numeric and letter are valid."}},
        {"hyphen in a hidden key row",
         false,
         [](CModifyCameraDlg& d) { Child<QLineEdit>(d, "m_pLineEditKey")->setText("ab-12"); },
         QDialog::Rejected,
         0,
         "abc123",
         {},
         {}},
        {"empty name",
         true,
         [](CModifyCameraDlg& d) { Child<QLineEdit>(d, "m_pEditName")->setText("  "); },
         -1,
         0,
         "abc123",
         {},
         {"Name cannot be empty."}},
    };
    int number = 1;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        CameraRef camera =
            AddCamera(number++, [&](FakeChannelData& channel) { channel.bySupport2 = c.keyRow ? 0x40 : 0; });
        ASSERT_TRUE(camera);
        const std::string name = camera->GetCameraName();
        CModifyCameraDlg dialog(camera);
        dialog.SetName("Yard gate");
        c.edit(dialog);
        EXPECT_EQ(ClickOK(dialog), c.result);
        EXPECT_EQ(camera->GetStreamType(), c.streamType);
        EXPECT_EQ(Channel(number - 1)->strStreamKey, c.key);
        EXPECT_EQ(camera->GetCameraName(), name);
        EXPECT_EQ(NoticeTexts(), c.notices);
        EXPECT_EQ(Hints(), c.hints);
    }
}

TEST_F(CameraEditTest, AStoredStreamTypeSixShowsTheMainStreamAndASaveWritesIt)
{
    const unsigned int id = AddCamera(1)->GetID();
    Execute("UPDATE Camera SET StreamType = 6, ProtocolType = 3 WHERE ID = " + std::to_string(id));
    Restart();
    ASSERT_TRUE(Manager()->AttachChannel(id, m_norv.CreateChannelCopy("yard1")));
    CameraRef camera = Manager()->FindCameraByID(id);
    ASSERT_TRUE(camera);
    ASSERT_EQ(camera->GetStreamType(), 6);
    CModifyCameraDlg dialog(camera);
    dialog.SetName("Yard gate");
    EXPECT_EQ(Child<QComboBox>(dialog, "m_pComboxStreamType")->currentText(), "Main Stream");
    EXPECT_EQ(Child<QComboBox>(dialog, "m_pComboxProtocal")->currentText(), "TCP");
    EXPECT_EQ(ClickOK(dialog), QDialog::Rejected);
    EXPECT_EQ(camera->GetStreamType(), 6);

    auto* protocol = Child<QComboBox>(dialog, "m_pComboxStreamProtocol");
    protocol->setCurrentIndex(protocol->findData(1));
    EXPECT_EQ(ClickOK(dialog), QDialog::Accepted);
    EXPECT_EQ(camera->GetStreamType(), Stream::MAIN_STREAM);
    EXPECT_EQ(camera->GetProtocolType(), Stream::PROTOCOL_TCP);
    EXPECT_EQ(camera->GetStreamProtocolType(), Stream::STREAM_PROTOCOL_RTSP);
}

TEST_F(CameraEditTest, WithoutTheConnectionRightOkWritesNoParameterAndNoKey)
{
    CameraRef camera = AddCamera(1);
    ASSERT_TRUE(camera);
    m_users.m_refusedForCamera.insert({5, static_cast<int>(camera->GetID())});
    CModifyCameraDlg dialog(camera);
    dialog.SetName("Yard gate");
    auto* key = Child<QLineEdit>(dialog, "m_pLineEditKey");
    EXPECT_FALSE(key->isEnabled());
    EXPECT_FALSE(Child<QWidget>(dialog, "m_pBtnCopy")->isEnabled());
    EXPECT_FALSE(Child<QWidget>(dialog, "m_pComboxStreamType")->isEnabled());
    key->setText("Other1");
    EXPECT_EQ(ClickOK(dialog), QDialog::Rejected);
    Child<QLineEdit>(dialog, "m_pEditName")->setText("North gate");
    EXPECT_EQ(ClickOK(dialog), QDialog::Accepted);
    EXPECT_EQ(Channel(1)->strStreamKey, "abc123");
    EXPECT_EQ(dialog.GetName(), "North gate");
    EXPECT_THAT(NoticeTexts(), IsEmpty());
}

TEST_F(CameraEditTest, AServerIDTheListDoesNotHoldIsKeptThroughARenameAndASave)
{
    VistrelSim::SupportAnswers answers;
    answers.types = {Device::ENCODE_DEVICE, Device::STREAM_MEDIA_SERVER};
    VistrelSim::SetSupportAnswers(*m_pFacade, answers);
    CameraRef camera = AddCamera(1);
    ASSERT_TRUE(camera);
    ASSERT_TRUE(camera->SetSMSID(42));
    {
        CModifyCameraDlg dialog(camera);
        dialog.SetName("Yard gate");
        Child<QLineEdit>(dialog, "m_pEditName")->setText("North gate");
        EXPECT_EQ(ClickOK(dialog), QDialog::Accepted);
        EXPECT_THAT(NoticeTexts(), IsEmpty());
    }
    {
        CModifyCameraDlg dialog(camera);
        dialog.SetName("Yard gate");
        auto* combo = Child<QComboBox>(dialog, "m_pComboxStreamType");
        combo->setCurrentIndex(combo->findData(2));
        EXPECT_EQ(ClickOK(dialog), QDialog::Accepted);
    }
    EXPECT_EQ(camera->GetSMSID(), 42u);
    EXPECT_EQ(camera->GetStreamType(), Stream::THIRD_STREAM);
    VistrelSim::ClearSupportAnswers(*m_pFacade);
}

TEST_F(CameraEditTest, AWrongCloudKeyIsRefusedAndTheRightOneSavesWithItsOwnNotice)
{
    CameraRef camera = AddCloudCamera(
        [](FakeChannelData& channel)
        {
            channel.strStreamKey = "KEY1";
            channel.stCapability.bSupportHighDefinition = true;
        });
    ASSERT_TRUE(camera);
    std::shared_ptr<FakeChannelData> channel = m_cloudChannel;
    CModifyCameraDlg dialog(camera);
    dialog.SetName("Cloud gate");
    Child<QLineEdit>(dialog, "m_pLineEditKey")->setText("KEY2");
    EXPECT_EQ(ClickOK(dialog), -1);
    EXPECT_THAT(Hints(), ElementsAre("Stream key is not correct."));
    EXPECT_EQ(channel->strStreamKey, "KEY1");

    // The simulated cloud takes the key it holds: unchanged, nothing is saved.
    Child<QLineEdit>(dialog, "m_pLineEditKey")->setText("KEY1");
    EXPECT_EQ(ClickOK(dialog), QDialog::Rejected);
}

TEST_F(CameraEditTest, CopyToWritesEachTargetLogsItAndListsTheFailuresWhileTheDialogStays)
{
    CameraRef source = AddCamera(1);
    CameraRef refused = AddCamera(2);
    CameraRef mainOnly = AddCamera(3, [](FakeChannelData& channel) { channel.stRecord.iChannelType = 2; });
    CameraRef otherType = AddCamera(4, [](FakeChannelData& channel) { channel.stRecord.iDeviceType = 2100; });
    ASSERT_TRUE(source && refused && mainOnly && otherType);
    ASSERT_TRUE(otherType->SetPreviewMode(Stream::PREVIEW_DELAY));
    m_users.m_refusedForCamera.insert({5, static_cast<int>(refused->GetID())});
    const std::vector<unsigned int> targets = {refused->GetID(), mainOnly->GetID(), otherType->GetID()};

    CModifyCameraDlg dialog(source);
    dialog.SetName(QString::fromStdString(source->GetCameraName()));
    OxelGUIToolkitSim::PushAction(
        [&](QDialog& copy)
        {
            auto* view = copy.findChild<QTreeView*>();
            ASSERT_NE(view, nullptr);
            QAbstractItemModel* model = view->model();
            ASSERT_EQ(model->rowCount(), 1);
            const QModelIndex group = model->index(0, 0);
            // The edited camera is left out.
            ASSERT_EQ(model->rowCount(group), 3);
            for (int row = 0; row < 3; ++row)
            {
                model->setData(model->index(row, 0, group), Qt::Checked, Qt::CheckStateRole);
            }
        });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    Child<QPushButton>(dialog, "m_pBtnCopy")->click();

    auto* stream = Child<QComboBox>(dialog, "m_pComboxStreamType");
    stream->setCurrentIndex(stream->findData(1));
    auto* live = Child<QComboBox>(dialog, "m_pComboxLiveViewMode");
    live->setCurrentIndex(live->findData(1));
    auto* playback = Child<QComboBox>(dialog, "m_pComboxPlaybackStreamType");
    playback->setCurrentIndex(playback->findData(1));
    Journal::Clear();
    EXPECT_EQ(ClickOK(dialog), -1);

    EXPECT_EQ(source->GetStreamType(), Stream::SUB_STREAM);
    EXPECT_EQ(source->GetPreviewMode(), Stream::PREVIEW_DELAY);
    EXPECT_EQ(refused->GetStreamType(), Stream::MAIN_STREAM);
    EXPECT_EQ(mainOnly->GetStreamType(), Stream::MAIN_STREAM);
    EXPECT_EQ(mainOnly->GetPlaybackStreamType(), Stream::MAIN_STREAM);
    EXPECT_EQ(mainOnly->GetPreviewMode(), Stream::PREVIEW_NORMAL);
    EXPECT_EQ(otherType->GetStreamType(), Stream::SUB_STREAM);
    EXPECT_EQ(otherType->GetPlaybackStreamType(), Stream::SUB_STREAM);
    EXPECT_EQ(otherType->GetPreviewMode(), Stream::PREVIEW_NORMAL);
    EXPECT_EQ(Channel(4)->strStreamKey, "abc123");

    std::vector<std::string> logs;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == "WriteLog")
        {
            logs.push_back(entry.args);
        }
    }
    EXPECT_THAT(logs,
                ElementsAre("104, " + std::to_string(mainOnly->GetID()), "104, " + std::to_string(otherType->GetID())));
    const std::vector<VistrelSim::Notice> notices = VistrelSim::Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, VistrelSim::NoticeKind::NoticeAndEvent);
    EXPECT_EQ(notices[0].text, "Modify camera connection parameters failed, failed list:\n" +
                                   QString::fromStdString(refused->GetCameraName()));

    // The targets went with that save: the next OK saves nothing new and closes.
    EXPECT_EQ(ClickOK(dialog), QDialog::Accepted);
}

TEST_F(CameraEditTest, ACloudTargetWhoseProtocolWriteFailsIsListedEvenWhenItsKeyStepSucceeds)
{
    CameraRef source = AddCamera(1);
    CameraRef cloud = AddCloudCamera([](FakeChannelData& channel) { channel.strStreamKey = "abc123"; });
    ASSERT_TRUE(source && cloud);
    // The camera table refuses the cloud camera's protocol.
    Execute("CREATE TRIGGER RefuseProtocol BEFORE UPDATE OF ProtocolType ON Camera WHEN NEW.ID = " +
            std::to_string(cloud->GetID()) + " BEGIN SELECT RAISE(ABORT, 'refused'); END");

    CModifyCameraDlg dialog(source);
    dialog.SetName(QString::fromStdString(source->GetCameraName()));
    OxelGUIToolkitSim::PushAction(
        [&](QDialog& copy)
        {
            QAbstractItemModel* model = copy.findChild<QTreeView*>()->model();
            const QModelIndex group = model->index(0, 0);
            ASSERT_EQ(model->rowCount(group), 1);
            model->setData(model->index(0, 0, group), Qt::Checked, Qt::CheckStateRole);
        });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    Child<QPushButton>(dialog, "m_pBtnCopy")->click();
    auto* protocol = Child<QComboBox>(dialog, "m_pComboxProtocal");
    protocol->setCurrentIndex(protocol->findData(1));
    Journal::Clear();
    EXPECT_EQ(ClickOK(dialog), -1);

    EXPECT_EQ(source->GetProtocolType(), Stream::PROTOCOL_UDP);
    EXPECT_EQ(cloud->GetProtocolType(), Stream::PROTOCOL_TCP);
    EXPECT_EQ(m_cloudChannel->strStreamKey, "abc123");
    for (const Journal::Entry& entry : Journal::Entries())
    {
        EXPECT_NE(entry.name, "WriteLog") << entry.args;
    }
    EXPECT_THAT(NoticeTexts(), ElementsAre("Modify camera connection parameters failed, failed list:\n" +
                                           QString::fromStdString(cloud->GetCameraName())));
}

TEST_F(CameraEditTest, ThePictureIsTheSnapshotOnlyWithRightThreeAndOtherwiseTheExample)
{
    const std::string snapshot = PathOf("snap/yard1.png");
    WritePicture(snapshot, Qt::red);
    CameraRef camera = AddCamera(1, [&](FakeChannelData& channel) { channel.strCapturePath = snapshot; });
    ASSERT_TRUE(camera);
    {
        CChanPicFrame frame;
        frame.resize(200, 150);
        frame.SetParam(camera);
        EXPECT_EQ(CentreOf(*frame.findChild<QLabel*>("label")), QColor(Qt::red));
        EXPECT_EQ(frame.findChild<QLabel*>("label")->pixmap(Qt::ReturnByValue).size(), QSize(200, 150));
        EXPECT_EQ(Channel(1)->iCaptureCount.load(), 0);
    }
    m_users.Refuse(3);
    CChanPicFrame frame;
    frame.SetParam(camera);
    EXPECT_EQ(CentreOf(*frame.findChild<QLabel*>("label")), kExampleColour);
}

TEST_F(CameraEditTest, ACameraWithoutSnapshotIsAskedForOneOnlyWhenOnline)
{
    CameraRef online = AddCamera(1);
    CameraRef offline = AddCamera(2, [](FakeChannelData& channel) { channel.stRecord.bOnline = false; });
    ASSERT_TRUE(online && offline);
    CChanPicFrame frame;
    frame.SetParam(offline);
    EXPECT_EQ(CentreOf(*frame.findChild<QLabel*>("label")), kExampleColour);
    EXPECT_EQ(Channel(2)->iCaptureCount.load(), 0);
    frame.SetParam(online);
    EXPECT_EQ(Channel(1)->iCaptureCount.load(), 1);
}

TEST_F(CameraEditTest, ASnapshotReportedFromAnotherThreadIsPaintedAndOtherReportsAreNot)
{
    const std::string snapshot = PathOf("snap/yard1.png");
    CameraRef camera = AddCamera(1,
                                 [&](FakeChannelData& channel)
                                 {
                                     channel.strCapturePath = snapshot;
                                     channel.stRecord.bOnline = false;
                                 });
    ASSERT_TRUE(camera);
    CChanPicFrame frame;
    frame.SetParam(camera);
    CScopeGuard release([&] { frame.DisableParam(); });
    auto* label = frame.findChild<QLabel*>("label");
    ASSERT_EQ(CentreOf(*label), kExampleColour);
    WritePicture(snapshot, Qt::green);
    QSignalSpy reports(&frame, &CChanPicFrame::SignalUpdateCameraState);

    auto report = [&](int state)
    {
        std::thread device([&] { Channel(1)->Report(state); });
        device.join();
    };
    report(2); // a channel report that is not a picture
    ASSERT_TRUE(WaitFor([&] { return reports.count() >= 1; }));
    QCoreApplication::processEvents();
    EXPECT_NE(reports.first().at(1).toInt(), CChanPicFrame::kPictureChanged);
    EXPECT_EQ(CentreOf(*label), kExampleColour);

    report(4);
    EXPECT_TRUE(WaitFor([&] { return CentreOf(*label) == QColor(Qt::green); }));
}

TEST_F(CameraEditTest, TheServerManagementDialogHoldsTheStreamMediaServerPage)
{
    CameraRef camera = AddCamera(1);
    ASSERT_TRUE(camera);
    CModifyCameraDlg dialog(camera);
    QString title;
    QSize size;
    bool page = false;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout,
                     [&]
                     {
                         OxelGUIToolkit::CBaseDialog* shown = nullptr;
                         for (QWidget* widget : QApplication::topLevelWidgets())
                         {
                             auto* candidate = qobject_cast<OxelGUIToolkit::CBaseDialog*>(widget);
                             if (candidate != nullptr && candidate != &dialog && candidate->isVisible())
                             {
                                 shown = candidate;
                             }
                         }
                         if (shown == nullptr)
                         {
                             return;
                         }
                         closer.stop();
                         title = shown->GetTitle();
                         size = shown->size();
                         page = shown->findChild<CSMSManage*>() != nullptr;
                         shown->reject();
                     });
    closer.start();
    ASSERT_TRUE(QMetaObject::invokeMethod(&dialog, "OnSMSMgrBtnClicked"));
    EXPECT_EQ(title, QStringLiteral("Stream Media Server Management"));
    EXPECT_EQ(size, QSize(800, 600));
    EXPECT_TRUE(page);
}

TEST_F(CameraEditTest, TheShownDialogAsksForAPictureAgainAfterItOpens)
{
    CameraRef camera = AddCamera(1);
    ASSERT_TRUE(camera);
    CModifyCameraDlg dialog(camera);
    ASSERT_EQ(Channel(1)->iCaptureCount.load(), 1); // none there yet
    dialog.show();
    CScopeGuard hide([&] { dialog.hide(); });
    EXPECT_TRUE(WaitFor([&] { return Channel(1)->iCaptureCount.load() == 2; }));
}
} // namespace
} // namespace tessel::test

namespace tessel::test
{
namespace
{
std::vector<std::string> Logs()
{
    std::vector<std::string> logs;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == "WriteLog")
        {
            logs.push_back(entry.args);
        }
    }
    return logs;
}

using GroupMgrInterfaceTest = CCameraEditWorld;

TEST_F(GroupMgrInterfaceTest, CamerasAreFoundRenamedAndDeletedThroughTheGroupManagerWithTheirLogs)
{
    CameraRef camera = AddCamera(1);
    ASSERT_TRUE(camera);
    const unsigned int id = camera->GetID();
    const GroupRef other = NewGroup("Other");
    ASSERT_TRUE(other);
    CGroupMgrInterface groups;
    EXPECT_EQ(groups.FindCameraByID(id, CGroupMgrInterface::kAnyGroup).get(), camera.get());
    EXPECT_EQ(groups.FindCameraByID(id, m_yard->GetID()).get(), camera.get());
    EXPECT_FALSE(groups.FindCameraByID(id, other->GetID()));
    EXPECT_FALSE(groups.FindCameraByID(id + 100, CGroupMgrInterface::kAnyGroup));

    Journal::Clear();
    groups.ModifyCameraName(id, "North gate");
    EXPECT_EQ(camera->GetCameraName(), "North gate");
    groups.ModifyCameraName(id + 100, "Nobody");
    EXPECT_FALSE(groups.DeleteCamera(id + 100));
    EXPECT_TRUE(groups.DeleteCamera(id));
    EXPECT_FALSE(Manager()->FindCameraByID(id));
    EXPECT_THAT(Logs(), ElementsAre("104, " + std::to_string(id), "105, " + std::to_string(id)));
    EXPECT_THAT(NoticeTexts(), IsEmpty());
    EXPECT_THAT(OxelGUIToolkitSim::ShownItems(), IsEmpty());
}
} // namespace
} // namespace tessel::test
