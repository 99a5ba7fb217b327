// The play-window records: the translation of the libraries' states into the module's numbering, what each
// record takes from its library parameter, and their queued delivery from a library thread to the GUI thread.

#include "tests/playwindow/controller/Playback/RecordRelay.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <gmock/gmock.h>

#include <thread>

namespace
{
using namespace OxelPlayWindow;
using tessel::test::WaitFor;

tessel::CameraStruct SystemCamera()
{
    tessel::CameraStruct camera;
    camera.uiCameraID = 41;
    camera.strCameraName = "Gate";
    camera.iUserID = 3;
    camera.iChannelNo = 2;
    camera.strDeviceGUID = "device-guid";
    camera.strStreamKey = "stream-key";
    camera.uiGroupID = 9;
    return camera;
}

Rekmo::CameraRecord LibraryCamera()
{
    Rekmo::CameraRecord record;
    record.uCameraID = 41;
    record.strCameraName = "Gate";
    record.iUserID = 3;
    record.iChannelNo = 2;
    record.anySystemCamera = SystemCamera();
    return record;
}

void ExpectSystemCamera(const tessel::CameraStruct& camera)
{
    EXPECT_EQ(camera.uiCameraID, 41u);
    EXPECT_EQ(camera.strCameraName, "Gate");
    EXPECT_EQ(camera.iUserID, 3);
    EXPECT_EQ(camera.iChannelNo, 2);
    EXPECT_EQ(camera.strDeviceGUID, "device-guid");
    EXPECT_EQ(camera.strStreamKey, "stream-key");
    EXPECT_EQ(camera.uiGroupID, 9u);
}

void ExpectDefaultCamera(const tessel::CameraStruct& camera)
{
    const tessel::CameraStruct none;
    EXPECT_EQ(camera.uiCameraID, none.uiCameraID);
    EXPECT_EQ(camera.iChannelNo, none.iChannelNo);
    EXPECT_EQ(camera.iUserID, none.iUserID);
    EXPECT_TRUE(camera.strCameraName.empty());
}

TEST(EventRecordsTest, PlaybackStatesTakeTheModulesNumbering)
{
    // Library state -> own state; everything outside 0 to 29 is 0.
    const std::vector<std::pair<int, int>> cases = {
        {0, 0},   {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},    {6, 6},   {7, 7},   {8, 8},
        {9, 9},   {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 26},  {15, 27}, {16, 25}, {17, 15},
        {18, 16}, {19, 17}, {20, 17}, {21, 18}, {22, 19}, {23, 20},  {24, 21}, {25, 22}, {26, 24},
        {27, 28}, {28, 14}, {29, 31}, {30, 0},  {31, 0},  {1000, 0}, {-1, 0}};
    for (const auto& [library, own] : cases)
    {
        EXPECT_EQ(CPlaybackRemoteEvent::SwitchPlaybackState(static_cast<Rekmo::CPlaybackObserver::StateType>(library)),
                  own)
            << "library state " << library;
    }
}

TEST(EventRecordsTest, SearchAndDownloadStatesTakeTheModulesNumbering)
{
    const std::vector<std::pair<int, int>> searches = {{0, 1},  {1, 2},  {2, 3},  {3, 4},  {4, 0},  {7, 0},
                                                       {11, 0}, {12, 5}, {13, 6}, {14, 7}, {15, 0}, {-1, 0}};
    for (const auto& [library, own] : searches)
    {
        Rekmo::CSearchObserver::Param param;
        param.iState = library;
        EXPECT_EQ(CSearchFileEvent::SwitchPlaybackSearchStateType(param), own) << "library state " << library;
        EXPECT_EQ(CSearchFileEvent(param).GetStateType(), own) << "library state " << library;
    }
    for (int library : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 100})
    {
        const int own = library >= 0 && library <= 6 ? library : 0;
        EXPECT_EQ(CPlaybackDownloadEvent::SwitchPlaybackDownloadStateType(
                      static_cast<Rekmo::CDownloaderObserver::StateType>(library)),
                  own);
        EXPECT_EQ(CEventDownloadEvent::SwitchPlaybackDownloadStateType(
                      static_cast<Rekmo::CEventDownloaderObserver::StateType>(library)),
                  own);
    }
}

TEST(EventRecordsTest, DefaultsAreThoseOfNoNotice)
{
    for (const CPlaybackRemoteEvent& record :
         {CPlaybackRemoteEvent(), CPlaybackRemoteEvent(CPlaybackRemoteEvent::PLAYBACK_SOUND_CONTROL_CHANGED)})
    {
        EXPECT_EQ(record.type(), static_cast<QEvent::Type>(1000));
        EXPECT_FALSE(record.IsReversePlay());
        ExpectDefaultCamera(record.GetCameraStruct());
        EXPECT_EQ(record.GetCurPlayFileIndex(), -1);
        EXPECT_EQ(record.GetCurVCAPlayFileIndex(), -1);
        EXPECT_EQ(record.GetVideoFileBeginTime(), -1);
        EXPECT_EQ(record.GetVideoFileEndTime(), -1);
        EXPECT_TRUE(record.GetVideoFilePath().empty());
        EXPECT_FALSE(record.IsVolumeEnable());
        EXPECT_EQ(record.GetErrorModule(), 0);
        EXPECT_EQ(record.GetErrorCode(), 0);
    }
    EXPECT_EQ(CPlaybackRemoteEvent().GetObservableState(), CPlaybackRemoteEvent::PLAYBACK_NONE);
    EXPECT_EQ(CPlaybackRemoteEvent(CPlaybackRemoteEvent::PLAYBACK_SOUND_CONTROL_CHANGED).GetObservableState(), 23);

    const CPlaybackDownloadEvent download;
    EXPECT_EQ(download.GetDownloadFileIndex(), -1);
    EXPECT_EQ(download.GetDownloadPercent(), -1);
    EXPECT_EQ(download.GetVideoFileBeginTime(), -1);
    ExpectDefaultCamera(download.GetCameraStruct());
    const CEventDownloadEvent eventDownload;
    EXPECT_EQ(eventDownload.GetEventDownloadIndex(), -1);
    EXPECT_EQ(eventDownload.GetEventDownloadPercent(), 0);
    EXPECT_EQ(eventDownload.GetCurDownloadLinkCameraCount(), 0);
    EXPECT_EQ(eventDownload.GetVideoFileEndTime(), -1);
    EXPECT_EQ(CSearchFileEvent().GetStateType(), 0);
    const CLiveViewEvent liveView;
    EXPECT_EQ(liveView.GetState(), 1);
    EXPECT_EQ(liveView.GetCameraID(), 0xFFFFFFFFu);

    // Both spellings name the same registered type, before any record crossed a thread.
    for (const char* name : {"CPlaybackRemoteEvent", "CPlaybackDownloadEvent", "CEventDownloadEvent",
                             "CSearchFileEvent", "CLiveViewEvent"})
    {
        const int shortType = QMetaType::type(name);
        EXPECT_NE(shortType, QMetaType::UnknownType) << name;
        EXPECT_EQ(QMetaType::type((std::string("OxelPlayWindow::") + name).c_str()), shortType) << name;
    }
}

TEST(EventRecordsTest, ANoticeAboutACameraWithoutItsSystemRecordStillNamesIt)
{
    Rekmo::CSearchObserver::Param param;
    param.stCamera.uCameraID = 5;
    param.stCamera.strCameraName = "Yard";
    param.stCamera.iUserID = 8;
    param.stCamera.iChannelNo = 4;
    const tessel::CameraStruct camera = CSearchFileEvent(param).GetCameraStruct();
    EXPECT_EQ(camera.uiCameraID, 5u);
    EXPECT_EQ(camera.strCameraName, "Yard");
    EXPECT_EQ(camera.iUserID, 8);
    EXPECT_EQ(camera.iChannelNo, 4);
    EXPECT_TRUE(camera.strStreamKey.empty());
}

TEST(EventRecordsTest, EachRecordArrivesWholeOnTheGUIThreadFromALibraryThread)
{
    Rekmo::CPlaybackObserver::Param playback;
    playback.eState = Rekmo::CPlaybackObserver::PLAYBACK_CLIP_SAVED_AGAIN;
    playback.bReverse = true;
    playback.stCamera = LibraryCamera();
    playback.iCurPlayFileIndex = 3;
    playback.iCurVCAPlayFileIndex = 4;
    playback.stFileInfo.strVideoFilePath = "/clips/gate.mp4";
    playback.stFileInfo.strPictureFilePath = "/clips/gate.jpg";
    playback.stFileInfo.tBeginTime = 1000;
    playback.stFileInfo.tEndTime = 2000;
    playback.iErrorModule = 2;
    playback.iErrorCode = 17;

    Rekmo::CDownloaderObserver::Param download;
    download.eState = Rekmo::CDownloaderObserver::DOWNLOAD_STATE_5;
    download.stCamera = LibraryCamera();
    download.iDownloadFileIndex = 6;
    download.iDownloadPercent = 70;
    download.strVideoFileName = "gate.mp4";
    download.strVideoFilePath = "/downloads/gate.mp4";
    download.tBeginTime = 10;
    download.tEndTime = 20;
    download.strPictureFileName = "gate.jpg";
    download.strPictureFilePath = "/downloads/gate.jpg";
    download.iErrorModule = 1;
    download.iErrorCode = 9;

    Rekmo::CEventDownloaderObserver::Param eventDownload;
    eventDownload.eState = Rekmo::CEventDownloaderObserver::EVENT_DOWNLOAD_STATE_2;
    eventDownload.stCamera = LibraryCamera();
    eventDownload.iEventDownloadIndex = 1;
    eventDownload.iEventDownloadPercent = 50;
    eventDownload.iCurDownloadLinkCameraIndex = 2;
    eventDownload.iCurDownloadLinkCameraCount = 3;
    eventDownload.strVideoFilePath = "/events/e.mp4";
    eventDownload.tBeginTime = 30;
    eventDownload.tEndTime = 40;
    eventDownload.strPictureFilePath = "/events/e.jpg";
    eventDownload.iErrorModule = 4;
    eventDownload.iErrorCode = 5;

    Rekmo::CSearchObserver::Param search;
    search.iState = Rekmo::CSearchObserver::SEARCH_CLOUD_PLAY_NOTICE_2;
    search.stCamera = LibraryCamera();
    search.iErrorModule = 6;
    search.iErrorCode = 7;

    Pendra::CPreviewObserver::Param live;
    live.state = 4;
    live.cameraID = 41;
    live.text = "/records/gate.mp4";
    live.errorModule = 8;
    live.errorCode = 9;

    CRecordSender sender;
    CRecordReceiver receiver;
    // The signatures name the records without their namespace: the queued calls find them under those names.
    ASSERT_TRUE(QObject::connect(&sender, SIGNAL(SignalPlayback(CPlaybackRemoteEvent)), &receiver,
                                 SLOT(OnPlayback(CPlaybackRemoteEvent)), Qt::QueuedConnection));
    ASSERT_TRUE(QObject::connect(&sender, SIGNAL(SignalDownload(CPlaybackDownloadEvent)), &receiver,
                                 SLOT(OnDownload(CPlaybackDownloadEvent)), Qt::QueuedConnection));
    ASSERT_TRUE(QObject::connect(&sender, SIGNAL(SignalEventDownload(CEventDownloadEvent)), &receiver,
                                 SLOT(OnEventDownload(CEventDownloadEvent)), Qt::QueuedConnection));
    ASSERT_TRUE(QObject::connect(&sender, SIGNAL(SignalSearch(CSearchFileEvent)), &receiver,
                                 SLOT(OnSearch(CSearchFileEvent)), Qt::QueuedConnection));
    ASSERT_TRUE(QObject::connect(&sender, SIGNAL(SignalLiveView(CLiveViewEvent)), &receiver,
                                 SLOT(OnLiveView(CLiveViewEvent)), Qt::QueuedConnection));

    std::thread library(
        [&]
        {
            // Each record is built and destroyed on the library's thread, as an observer does.
            emit sender.SignalPlayback(CPlaybackRemoteEvent(playback));
            emit sender.SignalDownload(CPlaybackDownloadEvent(download));
            emit sender.SignalEventDownload(CEventDownloadEvent(eventDownload));
            emit sender.SignalSearch(CSearchFileEvent(search));
            emit sender.SignalLiveView(CLiveViewEvent(live));
        });
    library.join();
    ASSERT_TRUE(WaitFor([&] { return receiver.m_liveView.has_value(); }));
    EXPECT_EQ(receiver.m_offThread.load(), 0);

    ASSERT_TRUE(receiver.m_playback.has_value());
    const CPlaybackRemoteEvent& p = *receiver.m_playback;
    EXPECT_EQ(p.GetObservableState(), CPlaybackRemoteEvent::PLAYBACK_CLIP_SAVED);
    EXPECT_TRUE(p.IsReversePlay());
    ExpectSystemCamera(p.GetCameraStruct());
    EXPECT_EQ(p.GetCurPlayFileIndex(), 3);
    EXPECT_EQ(p.GetCurVCAPlayFileIndex(), 4);
    EXPECT_EQ(p.GetVideoFilePath(), "/clips/gate.mp4");
    EXPECT_EQ(p.GetPictureFilePath(), "/clips/gate.jpg");
    EXPECT_EQ(p.GetVideoFileBeginTime(), 1000);
    EXPECT_EQ(p.GetVideoFileEndTime(), 2000);
    EXPECT_FALSE(p.IsVolumeEnable());
    EXPECT_EQ(p.GetErrorModule(), 2);
    EXPECT_EQ(p.GetErrorCode(), 17);

    ASSERT_TRUE(receiver.m_download.has_value());
    const CPlaybackDownloadEvent& d = *receiver.m_download;
    EXPECT_EQ(d.GetObservableState(), 5);
    ExpectSystemCamera(d.GetCameraStruct());
    EXPECT_EQ(d.GetDownloadFileIndex(), 6);
    EXPECT_EQ(d.GetDownloadPercent(), 70);
    EXPECT_TRUE(d.GetVideoFileName().empty()) << "the library's file name is not taken";
    EXPECT_EQ(d.GetVideoFilePath(), "/downloads/gate.mp4");
    EXPECT_EQ(d.GetVideoFileBeginTime(), 10);
    EXPECT_EQ(d.GetVideoFileEndTime(), 20);
    EXPECT_EQ(d.GetPictureFileName(), "gate.jpg");
    EXPECT_EQ(d.GetPictureFilePath(), "/downloads/gate.jpg");
    EXPECT_EQ(d.GetErrorModule(), 1);
    EXPECT_EQ(d.GetErrorCode(), 9);

    ASSERT_TRUE(receiver.m_eventDownload.has_value());
    const CEventDownloadEvent& e = *receiver.m_eventDownload;
    EXPECT_EQ(e.GetObservableState(), 2);
    ExpectSystemCamera(e.GetCameraStruct());
    EXPECT_EQ(e.GetEventDownloadIndex(), 1);
    EXPECT_EQ(e.GetEventDownloadPercent(), 50);
    EXPECT_EQ(e.GetCurDownloadLinkCameraIndex(), 2);
    EXPECT_EQ(e.GetCurDownloadLinkCameraCount(), 3);
    EXPECT_EQ(e.GetVideoFilePath(), "/events/e.mp4");
    EXPECT_EQ(e.GetVideoFileBeginTime(), 30);
    EXPECT_EQ(e.GetVideoFileEndTime(), 40);
    EXPECT_TRUE(e.GetPictureFilePath().empty()) << "the library's picture path is not taken";
    EXPECT_EQ(e.GetErrorModule(), 4);
    EXPECT_EQ(e.GetErrorCode(), 5);

    ASSERT_TRUE(receiver.m_search.has_value());
    EXPECT_EQ(receiver.m_search->GetStateType(), 6);
    ExpectSystemCamera(receiver.m_search->GetCameraStruct());
    EXPECT_EQ(receiver.m_search->GetErrorModule(), 6);
    EXPECT_EQ(receiver.m_search->GetErrorCode(), 7);

    const CLiveViewEvent& l = *receiver.m_liveView;
    EXPECT_EQ(l.GetState(), 4);
    EXPECT_EQ(l.GetCameraID(), 41u);
    EXPECT_EQ(l.GetText(), "/records/gate.mp4");
    EXPECT_EQ(l.GetErrorModule(), 8);
    EXPECT_EQ(l.GetErrorCode(), 9);
}
} // namespace
