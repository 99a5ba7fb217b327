// The smart picture window's results: the result view's upkeep, a result in detail on each road, the face
// comparison dialogs, the picture and data package exports, the search by a result picture and the picture
// import to the device.

#include "tests/ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWndTest.h"

#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/ExportPicture.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/FaceContrastSearchMoreDlg.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SearchFaceContrastDlg.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureLabel.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPicturePlayWnd.h"
#include "ui_ExportPicture.h"
#include "ui_SmartPicturePlayWnd.h"
#include "ui_FaceContrastSearchMoreDlg.h"
#include "ui_SearchFaceContrastDlg.h"

#include "playwindow/controller/Playback/BaseCameraPlaybackController.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <DaxoSDK/DaxoUploadResult.h>
#include <DaxoUtils/Sim.h>
#include <OxelGUIToolkit/Label.h>
#include <OxelGUIToolkit/Progress.h>
#include <OxelGUIToolkit/TableWidget.h>
#include <Rekmo/PlaybackFile.h>

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

#include <cstring>

namespace tessel::test
{
namespace
{
QStringList Files(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

Rekmo::FCImageInfo FaceRecord(const std::string& name, int channel)
{
    Rekmo::FCImageInfo face;
    face.strPictureUrl =
        DaxoUtilsSim::DevicePictureUrl(kCameraAddress, kSimPort, "face", name, channel, 1700000000, 0.3f, 0.2f, 0.2f, 0.3f);
    face.fX = 0.3f;
    face.fY = 0.2f;
    face.fWidth = 0.2f;
    face.fHeight = 0.3f;
    face.iChannelNo = channel;
    face.strGender = "male";
    face.strAgeGroup = "young";
    face.strGlasses = "no";
    face.strSmile = "yes";
    face.strMask = "no";
    face.strSnapTime = "2019-03-04T05:06:07";
    return face;
}

Rekmo::FCMatchInfo Match(const std::string& person, const std::string& similarity)
{
    Rekmo::FCMatchInfo match;
    match.strName = person;
    match.strFaceLibName = "Staff";
    match.uiThreshold = 80;
    match.strGender = "male";
    match.strProvince = "11";
    match.strBirthday = "1990-01-02";
    match.strCertificateType = "ID";
    match.strCertificateNumber = "110101";
    match.strPhone = "020055501";
    match.strSimilarity = similarity;
    match.strPicUrl =
        DaxoUtilsSim::DevicePictureUrl(kCameraAddress, kSimPort, "facelib", person, 1, 1700000000, 0.25f, 0.2f, 0.5f, 0.6f);
    return match;
}
} // namespace

class CSmartPictureResultsTest : public CSmartPictureWndTest
{
protected:
    void SetUp() override
    {
        CSmartPictureWndTest::SetUp();
        // The camera finds faces in a picture, as the demo's Office Camera does.
        const std::string entry = std::string(R"({"faceComparison": "modelData", )") + (kCameraEntry + 1);
        ASSERT_TRUE(CravelSim::SetDeviceEntry(kCameraAddress, kSimPort, entry));
    }

    void TearDown() override
    {
        CSmartPictureWnd::SetFolderDialogHook(nullptr);
        CExportPicture::SetFreeSpaceHook(nullptr);
        CSmartPictureWndTest::TearDown();
    }

    // The all-faces search of one camera: 25 results on page 1.
    CSmartPictureWnd& Searched(int eventType = 0)
    {
        CSmartPictureWnd& window = Window(Tessel::SmartPictureFace);
        Check({"cam-1"});
        window.ui.m_pComboBoxEventType->setCurrentIndex(eventType);
        window.OnSearchBtnClicked();
        Turn();
        EXPECT_EQ(window.ui.m_pFrame_PictureResult->GetPicNum(), 25);
        return window;
    }

    // The window shows these face results as its page, keys from 1.
    static void ShowFaces(CSmartPictureWnd& window, const std::vector<Rekmo::FCImageInfo>& faces, int mode)
    {
        window.m_nSearchKind = 0;
        window.m_nFaceSearchMode = mode;
        window.m_listResultKeys.clear();
        window.m_mapFaceResults.clear();
        window.m_uShownResultKey = 0;
        for (std::size_t i = 0; i < faces.size(); ++i)
        {
            window.m_listResultKeys.append(static_cast<unsigned int>(i + 1));
            window.m_mapFaceResults.insert(static_cast<unsigned int>(i + 1), faces[i]);
        }
    }

    QTemporaryDir m_folder;
};

TEST_F(CSmartPictureResultsTest, TheExportButtonCountsTheTickedPicturesAndSelectAllToggles)
{
    CSmartPictureWnd& window = Searched();
    Ui::CSmartPictureWnd& ui = window.ui;
    window.OnPictureExportBtnClicked();
    EXPECT_TRUE(ui.m_pBtn_SelectAll->isVisible());
    EXPECT_TRUE(ui.m_pBtn_Return->isVisible());
    EXPECT_FALSE(ui.m_pBtn_PicExport->isVisible());
    EXPECT_FALSE(ui.m_pBtn_Export->isEnabled());
    EXPECT_EQ(ui.m_pBtn_Export->text(), "Export");
    for (int i = 0; i < 4; ++i)
    {
        ui.m_pFrame_PictureResult->SetPicChecked(window.m_listResultKeys.at(i), true);
    }
    window.OnSignalPicCheckStateChanged();
    EXPECT_TRUE(ui.m_pBtn_Export->isEnabled());
    EXPECT_EQ(ui.m_pBtn_Export->text(), "Export(4)");

    // A resize keeps the ticks and the check boxes.
    window.resize(1100, 760);
    Turn();
    EXPECT_EQ(ui.m_pFrame_PictureResult->GetCheckedPicCount(), 4);
    EXPECT_TRUE(ui.m_pFrame_PictureResult->IsCheckBoxVisible());

    window.OnSelectAllBtnClicked();
    EXPECT_EQ(ui.m_pBtn_SelectAll->text(), "Deselect All");
    EXPECT_TRUE(ui.m_pFrame_PictureResult->IsAllChecked());
    window.OnSelectAllBtnClicked();
    EXPECT_EQ(ui.m_pBtn_SelectAll->text(), "Select All");
    window.OnSignalPicCheckStateChanged();
    EXPECT_FALSE(ui.m_pBtn_Export->isEnabled());
    EXPECT_EQ(ui.m_pBtn_Export->text(), "Export");

    // Outside the mode a resize hides the check boxes.
    window.OnReturnBtnClicked();
    window.resize(1248, 791);
    Turn();
    EXPECT_FALSE(ui.m_pFrame_PictureResult->IsCheckBoxVisible());
    EXPECT_EQ(ui.m_pFrame_PictureResult->GetPicNum(), 25);
}

TEST_F(CSmartPictureResultsTest, TilesFollowTheListWidthAndTheSecondPictureStaysOnlyForComparisons)
{
    CSmartPictureWnd& window = Searched();
    window.ui.m_pFrame_PictureResult->setFixedSize(525, 450);
    window.ChangePictureSize();
    ASSERT_FALSE(window.ui.m_pFrame_PictureResult->GetShownLabels().isEmpty());
    EXPECT_EQ(window.ui.m_pFrame_PictureResult->GetShownLabels().first()->width(), 100);

    window.m_pixSecondPicture = QPixmap(10, 10);
    window.m_nFaceSearchMode = 2;
    window.ChangePictureSize();
    EXPECT_FALSE(window.m_pixSecondPicture.isNull());
    window.m_nFaceSearchMode = 1;
    window.ChangePictureSize();
    EXPECT_TRUE(window.m_pixSecondPicture.isNull());
}

// A resize re-adds the tiles: each keeps the caption it had, none where the road shows none.
TEST_F(CSmartPictureResultsTest, AResizeKeepsEachTilesCaptionAndAddsNone)
{
    const QString picture = WriteJpeg(QString::fromStdString(PathOf("pictures")), "face.jpg", 300, 400);
    CSmartPictureWnd::SetFileDialogHook([&](const QString&, const QString&, const QString&) { return picture; });
    for (bool byPicture : {false, true})
    {
        SCOPED_TRACE(byPicture ? "by picture" : "all faces");
        CSmartPictureWnd& window = Window(Tessel::SmartPictureFace);
        Check({"cam-1"});
        if (byPicture)
        {
            window.ui.m_pSearchTypeCmb->setCurrentIndex(1);
            window.OnSelectPicture();
        }
        window.OnSearchBtnClicked();
        Turn();
        OxelGUIToolkit::CPicLabelList* list = window.ui.m_pFrame_PictureResult;
        ASSERT_EQ(list->GetPicNum(), 25);
        const auto captions = [&]
        {
            QStringList shown;
            for (unsigned int key : window.m_listResultKeys)
            {
                shown << list->GetLabelTip(key);
            }
            return shown.join(QLatin1Char('|')).toStdString();
        };
        const std::string before = captions();
        // Only a search by picture captions its tiles.
        ASSERT_EQ(before.rfind("Similarity:", 0) == 0, byPicture) << before;
        ASSERT_EQ(before == std::string(24, '|'), !byPicture) << before;
        window.resize(1100, 760);
        Turn();
        EXPECT_EQ(captions(), before);
        m_window.reset();
    }
}

// The tiles of a new page, or of a new search, are numbered as the old ones were: the tile in the place of the
// result shown before is another result and shows in detail when clicked.
TEST_F(CSmartPictureResultsTest, TheTileInTheShownResultsPlaceShowsAfterAPageStepOrANewSearch)
{
    CSmartPictureWnd& window = Searched();
    const unsigned int key = window.m_listResultKeys.at(2);
    window.OnPictrueClicked(key);
    ASSERT_EQ(window.m_uShownResultKey, key);
    const std::string firstPage = window.m_mapFaceResults.value(key).strPictureUrl;

    window.OnChangePage(2);
    ASSERT_TRUE(WaitFor([&] { return window.m_bSearchFinished.load(); }));
    Turn();
    ASSERT_EQ(window.m_listResultKeys.at(2), key);
    ASSERT_NE(window.m_mapFaceResults.value(key).strPictureUrl, firstPage);
    EXPECT_TRUE(window.m_pixBigPicture.isNull());
    // Nothing on the new page is selected, also after a resize.
    window.resize(1100, 760);
    Turn();
    EXPECT_TRUE(window.ui.m_pFrame_PictureResult->GetSelectedPics(nullptr).isEmpty());
    window.OnPictrueClicked(key);
    EXPECT_EQ(window.m_uShownResultKey, key);
    EXPECT_FALSE(window.m_pixBigPicture.isNull());

    window.OnSearchBtnClicked();
    Turn();
    ASSERT_EQ(window.m_listResultKeys.at(2), key);
    EXPECT_TRUE(window.m_pixBigPicture.isNull());
    window.OnPictrueClicked(key);
    EXPECT_FALSE(window.m_pixBigPicture.isNull());
}

// In picture-export mode a page from the cache keeps the check boxes, a page a completion fills hides them; the
// step back to page 1 prefetches nothing.
TEST_F(CSmartPictureResultsTest, CachedPagesKeepTheExportCheckBoxesAndPageOneIsNotPrefetched)
{
    CSmartPictureWnd& window = Searched();
    OxelGUIToolkit::CPicLabelList* list = window.ui.m_pFrame_PictureResult;
    ASSERT_EQ(window.m_nPageCount, 3);
    window.OnPictureExportBtnClicked();
    ASSERT_TRUE(list->IsCheckBoxVisible());

    window.OnChangePage(2);
    ASSERT_TRUE(WaitFor([&] { return window.m_bSearchFinished.load(); }));
    Turn();
    EXPECT_EQ(list->GetPicNum(), 25);
    EXPECT_TRUE(list->IsCheckBoxVisible());

    Journal::Clear();
    window.OnChangePage(1);
    Turn();
    EXPECT_FALSE(window.m_searchThread.isRunning());
    EXPECT_TRUE(window.m_bSearchFinished);
    EXPECT_TRUE(JournalCalls("SearchFCImageOnce").empty());
    EXPECT_TRUE(window.m_vecFacePrevPage.empty());
    EXPECT_EQ(window.m_vecFaceNextPage.size(), 25u);
    EXPECT_EQ(list->GetPicNum(), 25);
    EXPECT_TRUE(list->IsCheckBoxVisible());

    // A jump searches afresh: the completion's page hides them, the mode stays.
    window.OnChangePage(3);
    Turn();
    EXPECT_EQ(list->GetPicNum(), 10);
    EXPECT_TRUE(window.m_vecFaceNextPage.empty());
    EXPECT_TRUE(window.m_bPictureExportMode);
    EXPECT_FALSE(list->IsCheckBoxVisible());
}

// The picture of a face tile: the facial-features search shows the whole capture on the page a completion fills
// and the face cut out of it on a page a step brings; a record with a face picture shows it whole, one without
// has its face cut out of the whole picture.
TEST_F(CSmartPictureResultsTest, FaceTilesShowWholePicturesOrCutOutsByRoad)
{
    tessel::LoginParam login;
    login.strAddress = kCameraAddress;
    login.usPort = kSimPort;
    login.strUserName = "operator";
    login.strPassword = "demo-secret";
    const auto picture = [&](const std::string& url)
    {
        unsigned char* bytes = nullptr;
        unsigned int length = 0;
        QImage image;
        if (tessel::CSmartImageSearchController::DownloadPicture(bytes, length, login, url))
        {
            image.loadFromData(bytes, static_cast<int>(length));
            CSmartPictureWnd::FreeCapPicBuffer(bytes);
        }
        EXPECT_FALSE(image.isNull()) << url;
        return image;
    };
    const auto cutOut = [&](const std::string& url, const Rekmo::FCImageInfo& record)
    { return CSmartPictureWnd::NewGetSubFaceImage(picture(url), record.fX, record.fY, record.fWidth, record.fHeight); };

    CSmartPictureWnd& window = Window(Tessel::SmartPictureFace);
    Check({"cam-1"});
    QComboBox* types = window.ui.m_pSearchTypeCmb;
    types->setCurrentIndex(types->findData(QStringLiteral("Facial Features")));
    window.OnSearchBtnClicked();
    Turn();
    ASSERT_EQ(window.m_nFaceSearchMode, 5);
    ASSERT_EQ(window.m_listResultPixmaps.size(), 25);
    const Rekmo::FCImageInfo first = window.m_vecFaceCurPage.front();
    const QImage whole = picture(first.strCapturePictureUrl);
    EXPECT_EQ(window.m_listResultPixmaps.first().size(), whole.size());

    window.OnChangePage(2);
    ASSERT_TRUE(WaitFor([&] { return window.m_bSearchFinished.load(); }));
    Turn();
    ASSERT_EQ(window.m_listResultPixmaps.size(), 25);
    const Rekmo::FCImageInfo second = window.m_vecFaceCurPage.front();
    const QSize cut = cutOut(second.strCapturePictureUrl, second).size();
    EXPECT_LT(cut.width(), whole.width());
    EXPECT_EQ(window.m_listResultPixmaps.first().size(), cut);

    // The page of the HTTP-interface road, as the wait of a step loads it.
    window.m_nFaceSearchMode = 1;
    Rekmo::FCImageInfo withFace = second;
    withFace.strFacePictureUrl = withFace.strPictureUrl;
    Rekmo::FCImageInfo withoutFace = second;
    withoutFace.strFacePictureUrl.clear();
    window.m_vecFaceCurPage = {withFace, withoutFace};
    window.DownloadResult();
    ASSERT_EQ(window.m_listPagePixmaps.size(), 2);
    EXPECT_EQ(window.m_listPagePixmaps.at(0).size(), picture(withFace.strPictureUrl).size());
    EXPECT_EQ(window.m_listPagePixmaps.at(1).size(), cutOut(withoutFace.strPictureUrl, withoutFace).size());
    EXPECT_NE(window.m_listPagePixmaps.at(0).size(), window.m_listPagePixmaps.at(1).size());
}

TEST_F(CSmartPictureResultsTest, MaximisingEachAreaFillsThePanelAndRestoringBringsTheGridBack)
{
    CSmartPictureWnd& window = Searched();
    Ui::CSmartPictureWnd& ui = window.ui;
    emit ui.m_pFrameBigPicture->SignalMaxBtnClicked();
    EXPECT_TRUE(window.m_bBigPictureMaximized);
    EXPECT_FALSE(ui.widget_2->isVisible());
    EXPECT_FALSE(ui.m_pFrame_BigPicture->isVisible());
    emit ui.m_pFrameBigPicture->SignalMaxBtnClicked();
    EXPECT_FALSE(window.m_bBigPictureMaximized);
    EXPECT_TRUE(ui.widget_2->isVisible());
    EXPECT_TRUE(ui.m_pFrame_BigPicture->isVisible());

    emit ui.m_pFrame_BigPicture->SignalMaxBtnClicked();
    EXPECT_TRUE(window.m_bPlayAreaMaximized);
    EXPECT_FALSE(ui.widget_2->isVisible());
    EXPECT_FALSE(ui.widget_3->isVisible());
    emit ui.m_pFrame_BigPicture->SignalMaxBtnClicked();
    EXPECT_TRUE(ui.widget_2->isVisible());
    EXPECT_TRUE(ui.widget_3->isVisible());
    EXPECT_EQ(ui.m_pFrame_PictureResult->GetPicNum(), 25);
}

TEST_F(CSmartPictureResultsTest, RemovingTheShownCameraOrItsGroupForgetsTheResults)
{
    for (bool wholeGroup : {false, true})
    {
        SCOPED_TRACE(wholeGroup ? "group" : "camera");
        CSmartPictureWnd& window = Searched();
        ASSERT_NE(window.m_pCurrentCamera, nullptr);
        window.OnPictrueClicked(window.m_listResultKeys.first());
        Tessel::CSmartSearchCameraModel* model = window.m_pCameraModel;
        // Another row of the tree changes nothing.
        const QModelIndex lobby = model->index(1, 0);
        window.OnRowsAboutToBeRemoved(lobby, 0, 0);
        EXPECT_EQ(window.ui.m_pFrame_PictureResult->GetPicNum(), 25);
        const QModelIndex office = model->index(0, 0);
        if (wholeGroup)
        {
            window.OnRowsAboutToBeRemoved(QModelIndex(), 0, 0);
        }
        else
        {
            window.OnRowsAboutToBeRemoved(office, 0, 0);
        }
        EXPECT_EQ(window.ui.m_pFrame_PictureResult->GetPicNum(), 0);
        EXPECT_EQ(window.m_pCurrentCamera, nullptr);
        EXPECT_TRUE(window.m_vecSearchCameras.empty());
        EXPECT_TRUE(window.m_listResultPixmaps.isEmpty());
        EXPECT_EQ(window.m_uShownResultKey, 0u);
        EXPECT_TRUE(window.m_pixBigPicture.isNull());
        // Nothing is left to export, also once another camera is checked.
        Check({"cam-2"});
        ASSERT_NE(window.m_pCurrentCamera, nullptr);
        int asked = 0;
        CSmartPictureWnd::SetFolderDialogHook(
            [&](const QString&)
            {
                ++asked;
                return m_folder.path();
            });
        for (QPushButton* button : {window.ui.m_pBtn_PicExport, window.ui.m_pBtn_CurrentPage, window.ui.m_pBtn_Download})
        {
            EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
            button->click();
        }
        EXPECT_EQ(asked, 0);
        EXPECT_TRUE(Files(m_folder.path()).isEmpty());
        EXPECT_FALSE(window.m_bPictureExportMode);
        // A resize afterwards has nothing to add.
        window.resize(1000, 700);
        Turn();
        EXPECT_EQ(window.ui.m_pFrame_PictureResult->GetPicNum(), 0);
    }
}

TEST_F(CSmartPictureResultsTest, ThePictureWithBackgroundGetsGreyBands)
{
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(QColor(200, 10, 10));
    const QImage banded = CSmartPictureWnd::GetImageWithBackground(image, 3, 2);
    ASSERT_EQ(banded.size(), QSize(10, 15));
    for (int row : {0, 2, 13, 14})
    {
        EXPECT_EQ(banded.pixelColor(5, row), QColor(57, 57, 57)) << row;
    }
    for (int row : {3, 12})
    {
        EXPECT_EQ(banded.pixelColor(5, row), QColor(200, 10, 10)) << row;
    }
}

TEST_F(CSmartPictureResultsTest, AFaceResultShowsItsPictureAndCameraOnceAndIgnoresOtherKeys)
{
    CSmartPictureWnd& window = Searched();
    ASSERT_TRUE(window.m_capFaceDataLibrary.supportCaptureSearchByORVIX);
    const unsigned int key = window.m_listResultKeys.at(2);
    // A key that is not on the page, and one without a record, change nothing.
    window.OnPictrueClicked(9999);
    window.m_mapFaceResults.remove(window.m_listResultKeys.at(3));
    window.OnPictrueClicked(window.m_listResultKeys.at(3));
    EXPECT_EQ(window.m_uShownResultKey, 0u);
    EXPECT_TRUE(window.m_pixBigPicture.isNull());

    Journal::Clear();
    window.OnPictrueClicked(key);
    EXPECT_EQ(window.m_uShownResultKey, key);
    EXPECT_EQ(window.m_nSelectedPicIndex, static_cast<int>(key));
    EXPECT_FALSE(window.m_pixBigPicture.isNull());
    EXPECT_EQ(JournalCalls("NET_HTTPCLIENT_ShortLinkExchange").size(), 1u);
    const QString name = QString::fromStdString(window.m_vecSearchCameras.front()->GetCameraName());
    EXPECT_EQ(window.ui.m_pLabelHumanMode->text(), "Camera:" + name);
    EXPECT_TRUE(window.ui.m_pFrame_BigPicture->GetUi()->m_pBtnPlay->isEnabled());

    // The shown key again downloads nothing.
    Journal::Clear();
    window.OnPictrueClicked(key);
    EXPECT_TRUE(JournalCalls("NET_HTTPCLIENT_ShortLinkExchange").empty());

    // A failed download keeps the frame.
    const QPixmap shown = window.m_pixBigPicture;
    window.m_mapFaceResults[window.m_listResultKeys.at(4)].strPictureUrl = "http://192.0.2.50:8000/missing";
    window.OnPictrueClicked(window.m_listResultKeys.at(4));
    EXPECT_EQ(window.m_uShownResultKey, key);
    EXPECT_EQ(window.m_pixBigPicture.cacheKey(), shown.cacheKey());
}

// A result in detail hands its recording to the playback window: Play plays it from the recording's start,
// the state line runs on against the recording's end, and Stop stops it.
TEST_F(CSmartPictureResultsTest, AResultsRecordingPlaysOnPlayWithTheTimeLineMovingAndStopStopsIt)
{
    // The operator holds every right.
    CFakeUserConfig users(1, "admin", UserRole::ADMINISTRATOR, true);
    CUsersSystemManager system(&users);
    m_pFacade->InitController(&system, nullptr, nullptr, nullptr);
    const CScopeGuard uninit([this] { m_pFacade->UninitController(); });
    CSmartPictureWnd& window = Searched();
    const unsigned int key = window.m_listResultKeys.at(1);
    const Rekmo::CPlaybackFile* file = window.m_mapFaceResults.value(key).struHead.pRecordFile;
    ASSERT_NE(file, nullptr);
    const auto format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    const QString end = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(file->GetFileEndTime())).toString(format);
    window.OnPictrueClicked(key);

    CSmartPicturePlayWnd* play = window.ui.m_pFrame_BigPicture;
    Ui::CSmartPicturePlayWnd& form = *play->GetUi();
    ASSERT_TRUE(form.m_pBtnPlay->isEnabled());
    form.m_pBtnPlay->click();
    ASSERT_TRUE(play->GetController()->IsPlayback());
    const CScopeGuard stop([play] { play->OnStopPlay(); });
    const long first = play->GetController()->GetOSDTime();
    EXPECT_GE(first, static_cast<long>(file->GetBeginTime()));
    EXPECT_LT(first, static_cast<long>(file->GetEndTime()));
    play->OnTimeOut();
    EXPECT_EQ(form.m_pLabelState->text(), QDateTime::fromSecsSinceEpoch(first).toString(format) + "/" + end);
    ASSERT_TRUE(WaitFor([&] { return play->GetController()->GetOSDTime() > first; })) << "the time line moves";
    play->OnTimeOut();
    EXPECT_EQ(form.m_pLabelState->text(),
              QDateTime::fromSecsSinceEpoch(play->GetController()->GetOSDTime()).toString(format) + "/" + end);

    form.m_pBtnStop->click();
    EXPECT_FALSE(play->GetController()->IsPlayback());
    EXPECT_EQ(form.m_pLabelState->text(), "0000-00-00 00:00:00/0000-00-00 00:00:00");
    EXPECT_TRUE(form.m_pBtnPlay->isVisible());
}

TEST_F(CSmartPictureResultsTest, TheDetailPictureAndThePlaybackWindowShareTheColumn)
{
    const QSize sizes[] = {{1248, 791}, {1400, 900}, {1100, 640}};
    CSmartPictureWnd& window = Searched();
    for (const QSize& size : sizes)
    {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        window.resize(size);
        Turn();
        window.m_uShownResultKey = 0;
        window.OnPictrueClicked(window.m_listResultKeys.at(1));
        Turn();
        const QWidget* column = window.ui.widget_4;
        const CBigPictureFrame* frame = window.ui.m_pFrameBigPicture;
        const QWidget* playback = window.ui.m_pFrame_BigPicture;
        // The picture gets at least a third of the column, the playback window its 320 and more.
        EXPECT_GE(frame->height() * 3, column->height()) << frame->height() << " of " << column->height();
        EXPECT_GE(playback->height(), 320);
        EXPECT_GE(frame->width(), 260);
        const QLabel* picture = frame->GetFirstLabel();
        ASSERT_FALSE(picture->pixmap(Qt::ReturnByValue).isNull());
        // The label scales the picture to itself: it fills the frame.
        EXPECT_EQ(picture->size(), frame->size());
        // Nothing of the detail is covered by the playback window or leaves the column.
        const QRect detail(window.ui.widget_3->mapTo(&window, QPoint()), window.ui.widget_3->size());
        const QRect player(playback->mapTo(&window, QPoint()), playback->size());
        EXPECT_FALSE(detail.intersects(player));
        EXPECT_LE(player.bottom(), column->mapTo(&window, QPoint()).y() + column->height());
        EXPECT_GE(window.ui.m_pLabelHumanMode->height(), 20);
    }
}

TEST_F(CSmartPictureResultsTest, SeveralCamerasAreToldApartByChannelAndAFailedConversionStopsTheRoad)
{
    CSmartPictureWnd& window = Window(Tessel::SmartPictureFace);
    Check({"cam-1", "cam-2"});
    window.OnSearchBtnClicked();
    Turn();
    ASSERT_EQ(window.m_vecSearchCameras.size(), 2u);
    ShowFaces(window, {FaceRecord("a", 2), FaceRecord("b", 9)}, 0);
    window.OnPictrueClicked(1);
    EXPECT_EQ(window.ui.m_pLabelHumanMode->text(),
              "Camera:" + QString::fromStdString(window.m_vecSearchCameras[1]->GetCameraName()));
    window.OnPictrueClicked(2);
    EXPECT_EQ(window.ui.m_pLabelHumanMode->text(), "Camera:");

    DaxoSim::Fail(DaxoSim::Call::SDKChannelToORVIX, 23);
    ShowFaces(window, {FaceRecord("c", 1)}, 0);
    OxelGUIToolkitSim::Reset();
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    window.OnPictrueClicked(1);
    EXPECT_EQ(NoticeTexts(), QStringList{"23"});
    // The picture came; the text stays empty.
    EXPECT_EQ(window.m_uShownResultKey, 1u);
    EXPECT_EQ(window.ui.m_pLabelHumanMode->text(), "");
}

TEST_F(CSmartPictureResultsTest, TheHumanBodyLineReadsAsTheChineseClientShowsIt)
{
    for (int language : {1, 0})
    {
        SCOPED_TRACE(language);
        OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->SaveConfigXml(
            Vistrel::CClientConfigManager::ClientLanguage, QString::number(language), false);
        CSmartPictureWnd& window = Window(Tessel::SmartPictureHuman);
        Check({"cam-1"});
        tessel::ICamera* camera = window.m_pCameraModel->FindCameraByCameraID(window.m_vecCheckedCameras.first().uiCameraID);
        ASSERT_NE(camera, nullptr);
        window.m_pCurrentCamera = camera;
        window.m_vecSearchCameras = {camera};
        Rekmo::HumanImageInfo human;
        human.strPictureUrl = FaceRecord("h", 1).strPictureUrl;
        human.strAgeGroup = "young";
        human.strGender = "male";
        human.strGlasses = "no";
        human.strTopsColor = "red";
        human.strBag = "yes";
        human.strRiding = "no";
        human.uiSimilarity = 87;
        window.m_listResultKeys = {1};
        window.m_mapHumanResults.insert(1, human);
        window.ui.m_pCheckBoxByPicture->setChecked(true);
        // The camera's channel 1 converts to itself on a camera.
        window.OnPictrueClicked(1);
        const QString expected =
            language == 1
                ? "Camera:1  Age Group: Youth Gender: Male Not wear Glasses Tops color:Red Backpack:Yes Bicycle:No  "
                  "Similarity:87"
                : "Camera:1";
        EXPECT_EQ(window.ui.m_pLabelHumanMode->text(), expected);
        // A human body result shown again is downloaded again.
        Journal::Clear();
        window.OnPictrueClicked(1);
        EXPECT_EQ(JournalCalls("NET_HTTPCLIENT_ShortLinkExchange").size(), 1u);
    }
}

TEST_F(CSmartPictureResultsTest, AComparisonResultShowsBothPicturesAndFillsTheMoreRecord)
{
    CSmartPictureWnd& window = Searched(1);
    ASSERT_EQ(window.m_nFaceSearchMode, 2);
    ASSERT_FALSE(window.m_capFaceDataLibrary.bComparisonDialog);
    const unsigned int key = window.m_listResultKeys.first();
    const Rekmo::FCImageInfo record = window.m_mapFaceResults.value(key);
    ASSERT_GE(record.vecMatches.size(), 2u);
    window.OnPictrueClicked(key);
    EXPECT_TRUE(window.ui.m_pMoreBtn->isVisible());
    EXPECT_EQ(window.m_uShownResultKey, key);
    EXPECT_FALSE(window.m_pixBigPicture.isNull());
    EXPECT_FALSE(window.m_pixSecondPicture.isNull());
    const QString camera = QString::fromStdString(window.m_vecSearchCameras.front()->GetCameraName());
    EXPECT_EQ(window.ui.m_pLabelHumanMode->text(),
              "Camera:" + camera + "  Similarity:" + QString::fromStdString(record.vecMatches.front().strSimilarity));
    const FaceConstrastMoreInfo& more = window.m_moreInfo;
    EXPECT_EQ(more.strCameraName, camera);
    EXPECT_EQ(more.strName.toStdString(), record.vecMatches.front().strName);
    EXPECT_EQ(more.strThreshold, "80");
    EXPECT_EQ(more.vecCustomFields.size(), 2u);
    EXPECT_GT(more.nSnapPictureLen, 0u);
    EXPECT_GT(more.nLibPictureLen, 0u);
    EXPECT_EQ(more.strSnapTime.toStdString(), CSmartPictureWnd::UtctimeToLocaltime(record.strSnapTime));

    // A result without matches empties the panel and keeps the record of the last one.
    Rekmo::FCImageInfo lonely = record;
    lonely.vecMatches.clear();
    window.m_mapFaceResults[window.m_listResultKeys.at(1)] = lonely;
    window.OnPictrueClicked(window.m_listResultKeys.at(1));
    EXPECT_EQ(window.ui.m_pLabelHumanMode->text(), "");
    EXPECT_EQ(window.m_uShownResultKey, key);
    EXPECT_EQ(window.m_moreInfo.strCameraName, camera);

    // The detail dialog shows the record.
    CFaceContrastSearchMoreDlg dialog(&window);
    dialog.ShowFaceContrastResult(window.m_moreInfo);
    EXPECT_EQ(dialog.size(), QSize(900, 640));
    EXPECT_EQ(dialog.GetUi()->m_pLabelCamera->text(), "Camera:" + camera);
    EXPECT_EQ(dialog.GetUi()->m_pLabelthresholdValue->text(), "Threshold:80");
    EXPECT_FALSE(dialog.GetUi()->m_pSnapPic->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_TRUE(dialog.GetUi()->m_pLabelCustomFields1->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.GetUi()->m_pLabelCustomFields1->text().startsWith("Department: "));
}

// Showing a comparison result, with its longer line and the "More" button beside it, leaves the detail column as
// wide as it was: the column took width from the result list, whose tiles then no longer fitted five a row, so
// five of the page's 25 results went out of sight until the window was resized.
TEST_F(CSmartPictureResultsTest, AComparisonResultInDetailLeavesTheResultListItsWidth)
{
    CSmartPictureWnd& window = Searched(1);
    ASSERT_EQ(window.m_nFaceSearchMode, 2);
    // The window as the face search tab holds it at 1024x768 and at 1280x1024.
    for (const QSize& size : {QSize(1012, 672), QSize(1268, 928)})
    {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        window.resize(size);
        Turn();
        const OxelGUIToolkit::CPicLabelList* list = window.ui.m_pFrame_PictureResult;
        ASSERT_EQ(list->GetShownLabels().size(), 25);
        const int width = list->width();
        window.m_uShownResultKey = 0;
        window.OnPictrueClicked(window.m_listResultKeys.first());
        Turn();
        ASSERT_TRUE(window.ui.m_pMoreBtn->isVisible());
        EXPECT_THAT(window.ui.m_pLabelHumanMode->text().toStdString(), ::testing::HasSubstr("Similarity:"));
        // The line of a camera with a name as long as the demo's.
        window.ui.m_pLabelHumanMode->SetText(QStringLiteral("Camera:Open Office_Office Camera  Similarity:95"));
        Turn();
        EXPECT_EQ(list->width(), width);
        EXPECT_EQ(list->GetShownLabels().size(), 25) << "the whole page stays in sight";
        // The line wraps in the column, beside the button.
        const QLabel* line = window.ui.m_pLabelHumanMode;
        EXPECT_GE(line->height(), line->heightForWidth(line->width()));
    }
    // Without the button the line has the column's whole width, and the picture above it its room.
    window.ui.m_pComboBoxEventType->setCurrentIndex(0);
    window.OnSearchBtnClicked();
    Turn();
    ASSERT_EQ(window.m_nFaceSearchMode, 1);
    window.OnPictrueClicked(window.m_listResultKeys.first());
    window.ui.m_pLabelHumanMode->SetText(QStringLiteral("Camera:Open Office_Office Camera"));
    Turn();
    ASSERT_FALSE(window.ui.m_pMoreBtn->isVisible());
    EXPECT_GE(window.ui.m_pLabelHumanMode->width(), window.ui.m_pFrameBigPicture->width() - 12);
}

// A comparison result that leaves the frame empty leaves nothing of the previous result to enlarge: maximising
// the frame showed the earlier capture and library face beside the new result.
TEST_F(CSmartPictureResultsTest, AComparisonResultThatLeavesTheFrameEmptyEnlargesNoEarlierPictures)
{
    CSmartPictureWnd& window = Searched(1);
    ASSERT_FALSE(window.m_capFaceDataLibrary.bComparisonDialog);
    const Rekmo::FCImageInfo shown = window.m_mapFaceResults.value(window.m_listResultKeys.first());
    ASSERT_FALSE(shown.vecMatches.empty());
    Rekmo::FCImageInfo noMatches = shown;
    noMatches.vecMatches.clear();
    Rekmo::FCImageInfo libraryGone = shown;
    libraryGone.vecMatches.front().strPicUrl = "http://" + std::string(kCameraAddress) + ":8000/missing";
    struct Case
    {
        const char* name;
        Rekmo::FCImageInfo next;
    };
    for (const Case& each : {Case{"no matches", noMatches}, Case{"library picture not delivered", libraryGone}})
    {
        SCOPED_TRACE(each.name);
        ShowFaces(window, {shown, each.next}, 2);
        window.OnPictrueClicked(1);
        ASSERT_FALSE(window.m_pixSecondPicture.isNull());
        window.OnPictrueClicked(2);
        const QLabel* first = window.ui.m_pFrameBigPicture->GetFirstLabel();
        ASSERT_TRUE(first->pixmap(Qt::ReturnByValue).isNull()) << "the frame is emptied";
        emit window.ui.m_pFrameBigPicture->SignalMaxBtnClicked();
        ASSERT_TRUE(window.m_bBigPictureMaximized);
        EXPECT_TRUE(first->pixmap(Qt::ReturnByValue).isNull());
        EXPECT_FALSE(window.ui.m_pFrameBigPicture->GetSecondLabel()->isVisible());
        emit window.ui.m_pFrameBigPicture->SignalMaxBtnClicked();
        ASSERT_FALSE(window.m_bBigPictureMaximized);
    }
}

TEST_F(CSmartPictureResultsTest, TheMoreDialogTranslatesKeywordsAndHidesEmptyAttributes)
{
    struct Row
    {
        const char* keyword;
        QString age;
        QString glasses;
    };
    const Row rows[] = {{"middleAged", "Elderly", ""}, {"kid", "Child", ""}, {"child", "Early Youth", ""},
                        {"yes", "", "Wear Glasses"}, {"sunglasses", "", "With Sunglasses"}, {"odd", "", ""}};
    for (const Row& row : rows)
    {
        EXPECT_EQ(CFaceContrastSearchMoreDlg::AgeText(row.keyword), row.age) << row.keyword;
        EXPECT_EQ(CFaceContrastSearchMoreDlg::GlassesText(row.keyword), row.glasses) << row.keyword;
    }
    FaceConstrastMoreInfo info;
    info.strProvince = "100";
    Rekmo::FCCustomField used;
    used.bEnable = true;
    used.strName = "Department";
    used.strValue = "Sales";
    Rekmo::FCCustomField unused = used;
    unused.bEnable = false;
    info.vecCustomFields = {used, unused};
    QWidget parent;
    CFaceContrastSearchMoreDlg dialog(&parent);
    dialog.ShowFaceContrastResult(info);
    Ui_FaceContrastSearchMoreDlg& ui = *dialog.GetUi();
    EXPECT_FALSE(ui.m_pLableAgeGroup->isVisibleTo(&dialog));
    EXPECT_FALSE(ui.m_pLableGlasses->isVisibleTo(&dialog));
    EXPECT_FALSE(ui.m_pLabelGenderSnap->isVisibleTo(&dialog));
    EXPECT_EQ(ui.m_pLabelProvince->text(), "Province:");
    EXPECT_EQ(ui.m_pLabelCity->text(), "City:");
    EXPECT_EQ(ui.m_pLabelCustomFields1->text(), "Department: Sales");
    EXPECT_FALSE(ui.m_pLabelCustomFields2->isVisibleTo(&dialog));
    EXPECT_EQ(ui.m_pLabelCustomFields3->text(), "Custom Fields");
    EXPECT_EQ(ui.m_pConstractPic->styleSheet(),
              "border-image:url(:/Tessel/Icon/Images/Public/Icon/EmptyPicture.png);");
}

TEST_F(CSmartPictureResultsTest, TheComparisonDialogShowsFiveThumbnailsAndFramesTheClickedOne)
{
    CSmartPictureWnd& window = Searched(1);
    ASSERT_NE(window.m_pCurrentCamera, nullptr);
    window.m_capFaceDataLibrary.bComparisonDialog = true;
    Rekmo::FCImageInfo record = FaceRecord("seven", 1);
    record.strFacePictureUrl = record.strPictureUrl;
    for (int i = 0; i < 7; ++i)
    {
        record.vecMatches.push_back(Match("Person " + std::to_string(i + 1), std::to_string(90 - i)));
    }
    record.vecMatches[1].strGender = "unknown";
    record.vecMatches[1].strProvince.clear();
    ShowFaces(window, {record}, 2);
    window.m_capFaceDataLibrary.bComparisonDialog = true;
    OxelGUIToolkitSim::PushAction(
        [&](QDialog& shown)
        {
            auto& dialog = static_cast<Tessel::CSearchFaceContrastDlg&>(shown);
            Ui_SearchFaceContrastDlg& ui = *dialog.GetUi();
            EXPECT_TRUE(ui.m_pFaceResultPic_5->isVisibleTo(&dialog));
            EXPECT_EQ(ui.m_pLabelName->text(), "Person 1");
            EXPECT_EQ(ui.m_pLabelSnapTime->text(), "2019-03-04 05:06:07");
            EXPECT_EQ(ui.m_pLabelGender->text(), "Male");
            EXPECT_EQ(ui.m_pLabelCertificateType->text(), "ID Card");
            EXPECT_FALSE(ui.m_pLabelProvince->text().isEmpty());
            emit ui.m_pFaceResultPic_2->SignalMouseClicked();
            EXPECT_EQ(dialog.GetSelectedFace(), 2);
            EXPECT_EQ(ui.m_pFaceResultPic_2->styleSheet(),
                      "QLabel{  border: 1px solid; border-color: rgb(213, 65, 65);}");
            EXPECT_EQ(ui.m_pFaceResultPic_1->styleSheet(), "QLabel{ border: none;}");
            EXPECT_EQ(ui.m_pLabelName->text(), "Person 2");
            EXPECT_EQ(ui.m_pLabelGender->text(), "FeMale");
            EXPECT_EQ(ui.m_pLabelProvince->text(), "");
            dialog.ClickedOKBtn();
        });
    window.OnPictrueClicked(1);
    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
    // The panel is untouched.
    EXPECT_EQ(window.m_uShownResultKey, 0u);

    // Two matches show two thumbnails; the frame of the earlier use stays.
    record.vecMatches.resize(2);
    record.strSnapTime = "2019-03-04T05:06:07+08:00";
    ShowFaces(window, {record}, 2);
    OxelGUIToolkitSim::PushAction(
        [&](QDialog& shown)
        {
            auto& dialog = static_cast<Tessel::CSearchFaceContrastDlg&>(shown);
            Ui_SearchFaceContrastDlg& ui = *dialog.GetUi();
            EXPECT_TRUE(ui.m_pFaceResultPic_2->isVisibleTo(&dialog));
            EXPECT_FALSE(ui.m_pFaceResultPic_3->isVisibleTo(&dialog));
            EXPECT_EQ(dialog.GetSelectedFace(), 2);
            EXPECT_EQ(ui.m_pLabelSnapTime->text(), "");
            dialog.ClickedOKBtn();
        });
    window.OnPictrueClicked(1);

    // No matches: the notice, no dialog.
    record.vecMatches.clear();
    ShowFaces(window, {record}, 2);
    window.OnPictrueClicked(1);
    EXPECT_EQ(NoticeTexts().last(), "No Match Result.");
}

// The dialog is made once and reused: a picture the device does not deliver leaves its label empty, never
// showing the face of an earlier result or match beside this one's data.
TEST_F(CSmartPictureResultsTest, AReusedComparisonDialogShowsNoEarlierFaceWhereAPictureFails)
{
    tessel::LoginParam login;
    login.strAddress = kCameraAddress;
    login.usPort = kSimPort;
    login.strUserName = "operator";
    login.strPassword = "demo-secret";
    QWidget parent;
    Tessel::CSearchFaceContrastDlg dialog(&parent);
    Ui_SearchFaceContrastDlg& ui = *dialog.GetUi();
    dialog.SetLoginCfg(login);
    Rekmo::FCImageInfo record = FaceRecord("first", 1);
    record.strFacePictureUrl = record.strPictureUrl;
    record.vecMatches = {Match("Person 1", "90"), Match("Person 2", "80")};
    dialog.SetFaceContrastMatchStruct(record);
    dialog.ShowFaceContrastResult();
    const auto shows = [](const QLabel* label) { return !label->pixmap(Qt::ReturnByValue).isNull(); };
    ASSERT_TRUE(shows(ui.m_pLabelSnapPic));
    ASSERT_TRUE(shows(ui.m_pConstractPic));
    ASSERT_TRUE(shows(ui.m_pFaceResultPic_2));

    // Within one result: a match whose library face is missing.
    const std::string missing = "http://" + std::string(kCameraAddress) + ":8000/missing";
    record.vecMatches[1].strPicUrl = missing;
    dialog.SetFaceContrastMatchStruct(record);
    emit ui.m_pFaceResultPic_2->SignalMouseClicked();
    EXPECT_EQ(ui.m_pLabelName->text(), "Person 2");
    EXPECT_FALSE(shows(ui.m_pConstractPic)) << "not Person 1's face beside Person 2's data";

    // The next result: none of its pictures arrive.
    Rekmo::FCImageInfo next = FaceRecord("second", 1);
    next.strFacePictureUrl = missing;
    next.vecMatches = {Match("Person 3", "70"), Match("Person 4", "60")};
    for (Rekmo::FCMatchInfo& match : next.vecMatches)
    {
        match.strPicUrl = missing;
    }
    dialog.SetFaceContrastMatchStruct(next);
    dialog.ShowFaceContrastResult();
    EXPECT_EQ(ui.m_pLabelName->text(), "Person 3") << "the data are still shown";
    for (const QLabel* label :
         {static_cast<const QLabel*>(ui.m_pLabelSnapPic), static_cast<const QLabel*>(ui.m_pConstractPic),
          static_cast<const QLabel*>(ui.m_pFaceResultPic_1), static_cast<const QLabel*>(ui.m_pFaceResultPic_2)})
    {
        EXPECT_FALSE(shows(label)) << label->objectName().toStdString();
    }
}

TEST_F(CSmartPictureResultsTest, TheComparisonDialogShowsTheCustomFieldsThatAreInUse)
{
    Rekmo::FCCustomField used;
    used.bEnable = true;
    used.strName = "Department";
    used.strValue = "Sales";
    Rekmo::FCCustomField other = used;
    other.strName = "Floor";
    other.strValue = "3";
    Rekmo::FCCustomField unused = used;
    unused.bEnable = false;
    unused.strName = "Unused";
    struct Case
    {
        const char* name;
        std::vector<Rekmo::FCCustomField> fields;
        QString first;  // empty: pair 1 hidden
        QString second; // empty: pair 2 hidden
    };
    const std::vector<Case> cases = {
        {"none", {}, "", ""},
        {"one in use", {used}, "Department", ""},
        {"one not in use", {unused}, "", ""},
        {"two in use", {used, other}, "Department", "Floor"},
        {"only the second in use", {unused, other}, "Floor", ""},
        {"two not in use", {unused, unused}, "", ""},
    };
    QWidget parent;
    Tessel::CSearchFaceContrastDlg dialog(&parent);
    Ui_SearchFaceContrastDlg& ui = *dialog.GetUi();
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        Rekmo::FCImageInfo record;
        record.vecMatches.resize(1);
        record.vecMatches[0].vecCustomFields = each.fields;
        dialog.SetFaceContrastMatchStruct(record);
        dialog.ShowExtendInfo(0);
        EXPECT_EQ(ui.m_pLabelCustomFields1->isVisibleTo(&dialog), !each.first.isEmpty());
        EXPECT_EQ(ui.m_pLabelCustomFieldsValue1->isVisibleTo(&dialog), !each.first.isEmpty());
        EXPECT_EQ(ui.m_pLabelCustomFields2->isVisibleTo(&dialog), !each.second.isEmpty());
        EXPECT_EQ(ui.m_pLabelCustomFieldsValue2->isVisibleTo(&dialog), !each.second.isEmpty());
        if (!each.first.isEmpty())
        {
            EXPECT_EQ(ui.m_pLabelCustomFields1->text(), each.first);
        }
        if (!each.second.isEmpty())
        {
            EXPECT_EQ(ui.m_pLabelCustomFields2->text(), each.second);
        }
    }
    // Three fields leave the labels as the match before left them.
    Rekmo::FCImageInfo record;
    record.vecMatches.resize(1);
    record.vecMatches[0].vecCustomFields = {used, other};
    dialog.SetFaceContrastMatchStruct(record);
    dialog.ShowExtendInfo(0);
    record.vecMatches[0].vecCustomFields = {unused, unused, unused};
    dialog.SetFaceContrastMatchStruct(record);
    dialog.ShowExtendInfo(0);
    EXPECT_TRUE(ui.m_pLabelCustomFields2->isVisibleTo(&dialog));
    EXPECT_EQ(ui.m_pLabelCustomFields2->text(), "Floor");
}

TEST_F(CSmartPictureResultsTest, PictureExportWritesOneFilePerTickedResultUnderItsSafeName)
{
    CSmartPictureWnd& window = Searched();
    const QString folder = m_folder.path();
    CSmartPictureWnd::SetFolderDialogHook([&](const QString& caption) {
        EXPECT_EQ(caption, "Export Pictures");
        return folder;
    });
    window.OnPictureExportBtnClicked();
    for (int i = 0; i < 3; ++i)
    {
        window.ui.m_pFrame_PictureResult->SetPicChecked(window.m_listResultKeys.at(i), true);
    }
    window.OnExportBtnClicked();
    EXPECT_EQ(NoticeTexts().last(), "Picture(s) are downloaded.");
    QStringList files = Files(folder);
    ASSERT_EQ(files.size(), 3);
    for (const QString& file : files)
    {
        EXPECT_TRUE(file.startsWith("name=")) << file.toStdString();
        EXPECT_TRUE(file.endsWith(".jpg")) << file.toStdString();
        EXPECT_FALSE(file.contains("/"));
        QImage written(QDir(folder).filePath(file));
        EXPECT_FALSE(written.isNull()) << file.toStdString();
    }
    EXPECT_TRUE(QDir(m_folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    // The same pictures again get a counter.
    window.OnExportBtnClicked();
    files = Files(folder);
    ASSERT_EQ(files.size(), 6);
    const QString second = PictureName(window.m_mapFaceResults.value(window.m_listResultKeys.at(1)).strPictureUrl);
    EXPECT_TRUE(files.contains("name=" + second + ".jpg"));
    EXPECT_TRUE(files.contains("name=" + second + "0.jpg"));
}

TEST_F(CSmartPictureResultsTest, PictureExportOutcomes)
{
    CSmartPictureWnd& window = Searched();
    QString folder = m_folder.path();
    CSmartPictureWnd::SetFolderDialogHook([&](const QString&) { return folder; });
    window.OnPictureExportBtnClicked();
    window.ui.m_pFrame_PictureResult->SetPicChecked(window.m_listResultKeys.at(0), true);

    // Mode 1 without the HTTP-interface capture search writes nothing and ends "downloaded".
    window.m_capFaceDataLibrary.supportCaptureSearchByORVIX = false;
    window.OnExportBtnClicked();
    EXPECT_EQ(NoticeTexts().last(), "Picture(s) are downloaded.");
    EXPECT_TRUE(Files(folder).isEmpty());
    window.m_capFaceDataLibrary.supportCaptureSearchByORVIX = true;

    // A cancel before the first picture writes nothing.
    window.m_bExportCancelled = true;
    window.WaitForDownLoad({window.m_listResultKeys.at(0)});
    EXPECT_FALSE(window.m_bDownloading);
    EXPECT_TRUE(Files(folder).isEmpty());
    window.m_bExportCancelled = false;

    // A failed download leaves an empty file and names the worker's error.
    window.m_mapFaceResults[window.m_listResultKeys.at(0)].strPictureUrl = "http://192.0.2.50:8000/name=gone";
    window.OnExportBtnClicked();
    EXPECT_TRUE(NoticeTexts().last().startsWith("Downloading picture(s) failed."));
    EXPECT_NE(NoticeTexts().last(), "Downloading picture(s) failed.");
    EXPECT_EQ(Files(folder), QStringList{"name=gone.jpg"});

    // A device's picture name with separators and ".." stays in the folder.
    window.m_nSearchKind = 1;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImage(8, 8, QImage::Format_RGB32).save(&buffer, "JPG");
    Rekmo::SubImageInfo head;
    std::strcpy(head.szPictureName, "../up/a.jpg");
    head.pPicture = reinterpret_cast<unsigned char*>(jpeg.data());
    head.dwPictureLen = static_cast<unsigned int>(jpeg.size());
    window.m_mapResultHeads[window.m_listResultKeys.at(0)] = head;
    window.OnExportBtnClicked();
    EXPECT_EQ(NoticeTexts().last(), "Picture(s) are downloaded.");
    EXPECT_EQ(Files(folder).size(), 2);
    EXPECT_TRUE(QDir(m_folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(m_folder.path()).filePath("../up/a.jpg")));
    for (const QString& file : Files(folder))
    {
        EXPECT_TRUE(file.endsWith(".jpg"));
        EXPECT_FALSE(file.endsWith(".jpg.jpg"));
    }
    window.m_nSearchKind = 0;

    // A folder that cannot be written stops with its message.
    folder = m_folder.path() + "/missing";
    window.OnExportBtnClicked();
    EXPECT_EQ(NoticeTexts().last(), "Downloading picture(s) failed.No right to write data into the path.");
}

TEST_F(CSmartPictureResultsTest, AComparisonResultAlsoExportsItsMatchPicture)
{
    CSmartPictureWnd& window = Searched(1);
    CSmartPictureWnd::SetFolderDialogHook([&](const QString&) { return m_folder.path(); });
    window.OnPictureExportBtnClicked();
    window.ui.m_pFrame_PictureResult->SetPicChecked(window.m_listResultKeys.at(0), true);
    window.OnExportBtnClicked();
    const QString name = PictureName(window.m_mapFaceResults.value(window.m_listResultKeys.at(0)).strPictureUrl);
    EXPECT_EQ(Files(m_folder.path()), (QStringList{"name=" + name + ".jpg", "name=" + name + "match.jpg"}));
}

TEST_F(CSmartPictureResultsTest, ThePagePackageIsTheDevicesAnswerByteForByte)
{
    CSmartPictureWnd& window = Searched();
    CSmartPictureWnd::SetFolderDialogHook([&](const QString&) { return m_folder.path(); });
    window.m_nCurrentPage = 3;
    window.m_nFaceSearchMode = 5;
    window.m_descJsonCaptureSearch.vecChannels = {"1"};
    emit window.ui.m_pBtn_CurrentPage->clicked();
    ASSERT_TRUE(WaitFor([&] { return window.m_downloadThread.isFinished(); }));
    Turn();
    const QStringList files = Files(m_folder.path());
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.first().startsWith("ExportAlarmResult"));
    EXPECT_TRUE(files.first().endsWith(".xls"));
    QFile file(QDir(m_folder.path()).filePath(files.first()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The device's answer names its package; the thread fetched the package into the file.
    const std::string device = DaxoSim::DeviceOfLogin(m_cameraLogin)->name;
    EXPECT_EQ(file.readAll().toStdString(), DaxoUtilsSim::DevicePackage(device, 50, 25, "1"));
    file.close();
    const std::vector<std::string> exchanges = JournalCalls("NET_HTTPCLIENT_ShortLinkExchange");
    ASSERT_FALSE(exchanges.empty());
    EXPECT_NE(exchanges.back().find(DaxoUtilsSim::DevicePackageUrl(kCameraAddress, kSimPort, 50, 25, "1")),
              std::string::npos);
    EXPECT_EQ(NoticeTexts().last(), "Exported.");
    EXPECT_FALSE(window.m_pExportProgress->isVisible());
    EXPECT_EQ(window.m_pExportProgress->GetProgress(), 100);

    // A refused request writes nothing.
    CravelSim::SetPackageRefusal(23);
    emit window.ui.m_pBtn_CurrentPage->clicked();
    EXPECT_TRUE(NoticeTexts().last().startsWith("Exporting failed."));
    EXPECT_EQ(Files(m_folder.path()).size(), 1);
}

TEST_F(CSmartPictureResultsTest, TheExportRangeDialogListsBlocksOfAThousand)
{
    struct Row
    {
        int total;
        QStringList ranges;
    };
    const Row rows[] = {{0, {}},
                        {1000, {"1-1000"}},
                        {1001, {"1-1000", "1001-1001"}},
                        {2345, {"1-1000", "1001-2000", "2001-2345"}}};
    CSmartPictureWnd& window = Searched();
    for (const Row& row : rows)
    {
        CExportPicture dialog(&window);
        dialog.SetParama(window.m_descFCRecognition, window.m_descJsonCaptureSearch, row.total, window.m_pCurrentCamera,
                         0);
        dialog.SetExportUI();
        OxelGUIToolkit::CTableWidget* table = dialog.GetUi()->m_pExportTable;
        ASSERT_EQ(table->rowCount(), row.ranges.size());
        for (int i = 0; i < table->rowCount(); ++i)
        {
            EXPECT_EQ(table->item(i, 0)->text(), QString::number(i + 1));
            EXPECT_EQ(table->item(i, 0)->data(Qt::UserRole).toInt(), i + 1);
            EXPECT_EQ(table->item(i, 1)->text(), row.ranges[i]);
            EXPECT_NE(table->cellWidget(i, 2), nullptr);
        }
    }
    // No camera: no rows.
    CExportPicture empty(&window);
    empty.SetParama(window.m_descFCRecognition, window.m_descJsonCaptureSearch, 2345, nullptr, 0);
    empty.SetExportUI();
    EXPECT_EQ(empty.GetUi()->m_pExportTable->rowCount(), 0);

    // The last block asks 345 results from 2000; two exports in one second keep apart.
    CExportPicture dialog(&window);
    dialog.SetParama(window.m_descFCRecognition, window.m_descJsonCaptureSearch, 2345, window.m_pCurrentCamera, 0);
    dialog.SetExportUI();
    CSmartPictureWnd::SetFolderDialogHook([&](const QString&) { return m_folder.path(); });
    Journal::Clear();
    dialog.OnTableClicked(dialog.GetUi()->m_pExportTable->model()->index(2, 1));
    EXPECT_TRUE(Files(m_folder.path()).isEmpty());
    dialog.OnTableClicked(dialog.GetUi()->m_pExportTable->model()->index(2, 2));
    ASSERT_TRUE(WaitFor([&] { return dialog.GetThread().isFinished(); }));
    EXPECT_EQ(JournalCalls("ConfigCapXML::GetFCDataPackage").back(), std::to_string(m_cameraLogin) + ", 2000, 345");
    const QString path = CExportPicture::PackageFilePath(CExportPicture::WithSeparator(m_folder.path()));
    QFile(path).open(QIODevice::WriteOnly);
    const QString next = CExportPicture::PackageFilePath(CExportPicture::WithSeparator(m_folder.path()));
    EXPECT_TRUE(next == path.left(path.size() - 4) + "0.xls" || !next.contains(path.left(path.size() - 4)));

    // Free space below the package.
    CExportPicture::SetFreeSpaceHook([](const QString&) { return 3; });
    dialog.OnTableClicked(dialog.GetUi()->m_pExportTable->model()->index(0, 2));
    EXPECT_EQ(NoticeTexts().last(), "Exporting failed.Hard disk space is not enough.");
}

TEST_F(CSmartPictureResultsTest, TheFolderGetsASeparatorUnlessItIsADriveRoot)
{
    EXPECT_EQ(CExportPicture::WithSeparator("D:/"), "D:/");
    EXPECT_EQ(CExportPicture::WithSeparator("/tmp/x"), "/tmp/x/");
    EXPECT_EQ(CExportPicture::WithSeparator("/a/"), "/a/");
    EXPECT_EQ(CExportPicture::WithSeparator("/ab/"), "/ab//");
}

TEST_F(CSmartPictureResultsTest, TheResultButtonListsTheFacesOfThatResultAsSearchPictures)
{
    CSmartPictureWnd& window = Searched();
    CravelSim::SetFaceCount(2);
    // The third tile's button: key 3.
    const QList<OxelGUIToolkit::CPicBaseLabel*> labels = window.ui.m_pFrame_PictureResult->GetShownLabels();
    ASSERT_GE(labels.size(), 3);
    window.ui.m_pFrame_PictureResult->SetPictureButtonShow(true);
    QAbstractButton* button = labels.at(2)->findChild<QAbstractButton*>();
    ASSERT_NE(button, nullptr);
    Journal::Clear();
    button->click();
    EXPECT_EQ(window.ui.m_pFrame_PictureResult->GetButClickedPic(), 2);
    const std::vector<std::string> exchanges = JournalCalls("NET_HTTPCLIENT_ShortLinkExchange");
    ASSERT_EQ(exchanges.size(), 1u);
    EXPECT_NE(exchanges.front().find(window.m_mapFaceResults.value(3).strPictureUrl), std::string::npos);
    EXPECT_EQ(window.m_listSearchPicKeys.size(), 2);
    EXPECT_EQ(window.m_mapSearchFaceModelsOrvix.size(), 2);
    EXPECT_EQ(NoticeTexts().last(), "It is already added to picture search condition.");
    EXPECT_TRUE(window.ui.m_pCheckBoxByPicture->isChecked());
    EXPECT_EQ(window.ui.m_pSearchTypeCmb->currentIndex(), 1);

    // Every face is shown, two to a row, the rows beyond the scroll area's height scrolled to.
    for (int faces : {2, 5})
    {
        SCOPED_TRACE(faces);
        CravelSim::SetFaceCount(faces);
        window.OnSignalPicButtonClicked();
        Turn();
        ASSERT_EQ(window.m_listSearchPicKeys.size(), faces);
        const QList<OxelGUIToolkit::CPicBaseLabel*> shown = window.ui.m_pFrame_PictureFace->GetShownLabels();
        ASSERT_EQ(shown.size(), faces);
        EXPECT_EQ(shown.at(0)->y(), shown.at(1)->y());
        if (faces > 2)
        {
            EXPECT_GT(shown.at(2)->y(), shown.at(0)->y());
        }
    }
    EXPECT_GT(window.ui.m_pArem_PictureFace->height(), window.ui.scrollArea->viewport()->height());

    // No target still adds the notice, with an empty list.
    CravelSim::SetFaceCount(0);
    window.OnSignalPicButtonClicked();
    EXPECT_TRUE(window.m_listSearchPicKeys.isEmpty());
    EXPECT_EQ(NoticeTexts().last(), "It is already added to picture search condition.");
}

TEST_F(CSmartPictureResultsTest, ByNameResultsOnlySwitchTheConditionsWhileSecondarySearchLists)
{
    CSmartPictureWnd& window = Searched();
    window.m_capFaceDataLibrary.supportCaptureSearchByORVIX = false;
    window.m_nFaceSearchMode = 3;
    window.ui.m_pSearchTypeCmb->setCurrentIndex(2);
    Journal::Clear();
    window.OnSignalPicButtonClicked();
    EXPECT_TRUE(JournalCalls("NET_HTTPCLIENT_ShortLinkExchange").empty());
    EXPECT_EQ(window.ui.m_pSearchTypeCmb->currentIndex(), 1);

    window.m_uShownResultKey = window.m_listResultKeys.first();
    CravelSim::SetFaceCount(1);
    window.OnSecondSearchBtnClicked();
    EXPECT_EQ(JournalCalls("NET_HTTPCLIENT_ShortLinkExchange").size(), 1u);
    EXPECT_EQ(window.m_listSearchPicKeys.size(), 1);

    // A vehicle window only switches the conditions.
    CSmartPictureWnd& vehicles = Window(Tessel::SmartPictureVehicle);
    Check({"cam-1"});
    Journal::Clear();
    vehicles.OnSignalPicButtonClicked();
    EXPECT_TRUE(JournalCalls("NET_HTTPCLIENT_ShortLinkExchange").empty());
    EXPECT_TRUE(vehicles.ui.m_pCheckBoxByPicture->isChecked());
}

// A new search picture clears the results of the search before, but only once the picture decodes and a camera
// is checked; the old thumbnails go in every case.
TEST_F(CSmartPictureResultsTest, ANewSearchPictureResetsTheResultSideOnlyWhenItCanBeUsed)
{
    CSmartPictureWnd& window = Searched();
    const QString good = WriteJpeg(m_folder.path(), "face.jpg", 300, 400);
    const QString broken = QDir(m_folder.path()).filePath("broken.jpg");
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    QString chosen = good;
    CSmartPictureWnd::SetFileDialogHook([&](const QString&, const QString&, const QString&) { return chosen; });
    window.OnSelectPicture();
    ASSERT_FALSE(window.m_listSearchPicKeys.isEmpty());
    // Selecting it again ends at the same point; the search before's results went with the first selection.
    ASSERT_EQ(window.ui.m_pFrame_PictureResult->GetPicNum(), 0);
    window.OnSearchBtnClicked();
    Turn();
    ASSERT_GT(window.ui.m_pFrame_PictureResult->GetPicNum(), 0);

    struct Row
    {
        const char* what;
        QString path;
        QStringList cameras;
        QString notice;
        bool reset;
    };
    const Row rows[] = {{"undecodable", broken, {"cam-1"}, "Select picture failed.", false},
                        {"no camera", good, {}, "Please select a camera.", false},
                        {"usable", good, {"cam-1"}, "", true}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        Check(row.cameras);
        const int shown = window.ui.m_pFrame_PictureResult->GetPicNum();
        ASSERT_GT(shown, 0);
        ASSERT_GT(window.ui.m_pFrame_PictureFace->GetPicNum(), 0);
        chosen = row.path;
        OxelGUIToolkitSim::Reset();
        window.OnSelectPicture();
        EXPECT_EQ(window.ui.m_pFrame_PictureFace->GetPicNum(), row.reset ? window.m_listSearchPicKeys.size() : 0);
        if (!row.reset)
        {
            // No room kept for the thumbnails that went.
            EXPECT_EQ(window.ui.m_pFrame_PictureFace->minimumHeight(), 120);
        }
        if (!row.notice.isEmpty())
        {
            EXPECT_EQ(NoticeTexts(), QStringList{row.notice});
        }
        EXPECT_EQ(window.ui.m_pFrame_PictureResult->GetPicNum(), row.reset ? 0 : shown);
        if (row.reset)
        {
            EXPECT_TRUE(window.m_listResultPixmaps.isEmpty());
            EXPECT_TRUE(window.ui.m_pBtn_PicExport->isVisible());
            EXPECT_FALSE(window.ui.m_pBtn_PicExport->isEnabled());
            EXPECT_FALSE(window.ui.m_pBtn_Export->isVisible());
            EXPECT_FALSE(window.ui.m_pBtn_Download->isVisible());
        }
        else
        {
            // Search again so the next row starts from shown results and thumbnails.
            chosen = good;
            Check({"cam-1"});
            window.OnSelectPicture();
            window.OnSearchBtnClicked();
            Turn();
        }
    }
}

// Human bodies take the capability library's road, for a local picture and for a result picture alike; the
// bodies keep the model data the search sends back.
TEST_F(CSmartPictureResultsTest, HumanBodiesOfALocalOrAResultPictureBecomeTheSearchPictures)
{
    const QString wide = WriteJpeg(m_folder.path(), "two-bodies.jpg", 600, 400);
    CSmartPictureWnd::SetFileDialogHook([&](const QString&, const QString&, const QString&) { return wide; });
    CSmartPictureWnd& window = Window(Tessel::SmartPictureHuman);
    Check({"cam-1"});
    window.OnSelectPicture();
    ASSERT_EQ(window.m_listSearchPicKeys.size(), 2);
    EXPECT_EQ(window.m_mapSearchFaceInfo.keys(), window.m_listSearchPicKeys);
    const Cravel::HumanRecognitionTarget second = window.m_mapSearchFaceInfo.value(window.m_listSearchPicKeys.at(1));
    EXPECT_FLOAT_EQ(second.fX, 0.6f);
    EXPECT_FLOAT_EQ(second.fHeight, 0.6f);
    EXPECT_FALSE(second.strModelData.empty());
    EXPECT_EQ(window.ui.m_pFrame_PictureFace->GetSelectedPics(nullptr),
              (QList<unsigned int>{window.m_listSearchPicKeys.first()}));
    EXPECT_EQ(window.m_nSearchStep, -1);

    // The second search of the human body result shown lists the bodies of that result's picture.
    Rekmo::HumanImageInfo human;
    human.strPictureUrl = FaceRecord("body", 1).strPictureUrl;
    window.m_mapHumanResults.insert(3, human);
    window.m_uShownResultKey = 3;
    window.ui.m_pCheckBoxByPicture->setChecked(false);
    OxelGUIToolkitSim::Reset();
    Journal::Clear();
    window.OnSecondSearchBtnClicked();
    EXPECT_TRUE(NoticeTexts().isEmpty());
    EXPECT_EQ(JournalCalls("NET_HTTPCLIENT_ShortLinkExchange").size(), 1u);
    ASSERT_FALSE(window.m_listSearchPicKeys.isEmpty());
    EXPECT_EQ(window.m_mapSearchFaceInfo.keys(), window.m_listSearchPicKeys);

    // A result without a record downloads nothing: the list is emptied and the conditions stay as they were.
    // No button pressed yet: the result key 0.
    OxelGUIToolkitSim::Reset();
    window.OnSignalPicButtonClicked();
    EXPECT_EQ(NoticeTexts(), QStringList{"Select picture failed."});
    EXPECT_TRUE(window.m_listSearchPicKeys.isEmpty());
    EXPECT_FALSE(window.ui.m_pCheckBoxByPicture->isChecked());
}

TEST_F(CSmartPictureResultsTest, ChangePictureSwapsTheSearchPictureAndTheSelectedResult)
{
    CSmartPictureWnd& window = Window(Tessel::SmartPictureFace);
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QImage(40, 30, QImage::Format_RGB32).save(&bytes, "JPG");
    window.m_pSearchPicBuffer = new char[static_cast<std::size_t>(bytes.size())];
    std::memcpy(window.m_pSearchPicBuffer, bytes.data().constData(), static_cast<std::size_t>(bytes.size()));
    window.m_uSearchPicLength = static_cast<unsigned int>(bytes.size());
    window.m_bShowSearchPicture = true;
    window.OnChangePicture();
    EXPECT_EQ(window.m_pixBigPicture.size(), QSize(40, 30));
    EXPECT_FALSE(window.m_bShowSearchPicture);
    // No selected record: the frame stays empty, the flag flips back.
    window.OnChangePicture();
    EXPECT_TRUE(window.m_bShowSearchPicture);
    EXPECT_EQ(window.m_pixBigPicture.size(), QSize(40, 30));
}

TEST_F(CSmartPictureResultsTest, AnUploadPolledUntilDoneListsTheFacesTheDeviceFound)
{
    const QString picture = WriteJpeg(m_folder.path(), "search.jpg", 320, 240);
    struct Row
    {
        std::vector<int> states;
        unsigned int faces;
        QString notice;
        std::size_t listed;
    };
    const Row rows[] = {{{2, 1}, 3, "Import successfully.", 3},
                        {{1}, 45, "Import successfully.", 40},
                        {{2, 5}, 3, "", 0},
                        {{4}, 3, "Network disconnected.", 0}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.notice.toStdString());
        CSmartPictureWnd& window = Window(Tessel::SmartPictureFace);
        Check({"cam-1"});
        DaxoSim::SetSearchPictureUpload(row.states, row.faces);
        OxelGUIToolkitSim::Reset();
        Journal::Clear();
        QString path = picture;
        EXPECT_TRUE(window.ImportPicToDevice(path));
        EXPECT_EQ(NoticeTexts(), QStringList{row.notice});
        EXPECT_EQ(window.m_vecSearchFaceInfos.size(), row.listed);
        EXPECT_EQ(window.m_nUploadHandle, -1);
        EXPECT_FALSE(window.m_pImportTimer->isActive());
        EXPECT_EQ(JournalCalls("DAXO_UploadFile_V40").front(), std::to_string(m_cameraLogin) + ", 37, 0");
        if (row.listed == 3)
        {
            EXPECT_FLOAT_EQ(window.m_vecSearchFaceInfos[1].fX, 1.25f / 3);
        }
    }
    // A refused start names the library's error.
    CSmartPictureWnd& window = Window(Tessel::SmartPictureFace);
    Check({"cam-1"});
    DaxoSim::Fail(DaxoSim::Call::UploadFile, 41);
    OxelGUIToolkitSim::Reset();
    QString path = picture;
    EXPECT_FALSE(window.ImportPicToDevice(path));
    EXPECT_EQ(NoticeTexts(), QStringList{"Upload picture failed!41"});
}

// The device library takes at most 256 bytes of file name: a longer path goes as its first 256 bytes.
TEST_F(CSmartPictureResultsTest, AnUploadPathLongerThan256BytesGoesAsItsFirst256)
{
    // A folder of about 200 bytes wherever the test's own folder lies, with room left for a name.
    const int base = static_cast<int>(m_folder.path().toLocal8Bit().size()) + 1;
    ASSERT_LT(base, 190) << "the test's folder leaves no room for a 256-byte path";
    const QString folder = m_folder.path() + QLatin1Char('/') + QString(200 - base, QLatin1Char('d'));
    const int nameLength = 256 - static_cast<int>(folder.toLocal8Bit().size()) - 1;
    ASSERT_GT(nameLength, 0);
    const QString cut = WriteJpeg(folder, QString(nameLength, QLatin1Char('p')), 320, 240);
    ASSERT_EQ(cut.toLocal8Bit().size(), 256);
    CSmartPictureWnd& window = Window(Tessel::SmartPictureFace);
    Check({"cam-1"});
    DaxoSim::SetSearchPictureUpload({1}, 2);
    // Only the first 256 bytes name a file.
    QString path = cut + QStringLiteral("-beyond.jpg");
    ASSERT_TRUE(window.ImportPicToDevice(path));
    EXPECT_EQ(NoticeTexts(), QStringList{"Import successfully."});
    EXPECT_EQ(window.m_vecSearchFaceInfos.size(), 2u);
}

// The face search takes the picture ID from the upload result: a result the library does not give must not
// leave the ID of the upload before.
TEST_F(CSmartPictureResultsTest, AnUnreadUploadResultLeavesNoEarlierPictureID)
{
    const QString picture = WriteJpeg(m_folder.path(), "search.jpg", 320, 240);
    CSmartPictureWnd& window = Window(Tessel::SmartPictureFace);
    Check({"cam-1"});
    const auto pictureID = [&]
    {
        unsigned int id = 0;
        std::memcpy(&id, window.m_uploadResult.data() + sizeof(unsigned int), sizeof(id));
        return id;
    };
    DaxoSim::SetSearchPictureUpload({1}, 2);
    QString path = picture;
    ASSERT_TRUE(window.ImportPicToDevice(path));
    ASSERT_NE(pictureID(), 0u);
    EXPECT_EQ(window.m_vecSearchFaceInfos.size(), 2u);

    DaxoSim::SetSearchPictureUpload({1}, 2);
    DaxoSim::Fail(DaxoSim::Call::GetUploadResult, 12);
    OxelGUIToolkitSim::Reset();
    window.m_vecSearchFaceInfos.clear();
    ASSERT_TRUE(window.ImportPicToDevice(path));
    EXPECT_EQ(NoticeTexts(), QStringList{"Import successfully."});
    EXPECT_TRUE(window.m_vecSearchFaceInfos.empty());
    EXPECT_EQ(pictureID(), 0u);
}

TEST_F(CSmartPictureResultsTest, ACancelledUploadClosesAtOnceAndTheNextTickEndsIt)
{
    CSmartPictureWnd& window = Window(Tessel::SmartPictureFace);
    Check({"cam-1"});
    DaxoSim::SetSearchPictureUpload({2}, 1);
    const QString picture = WriteJpeg(m_folder.path(), "search.jpg", 320, 240);
    QString path = picture;
    QTimer::singleShot(100, &window, [&] { window.OnStopImport(); });
    EXPECT_TRUE(window.ImportPicToDevice(path));
    EXPECT_EQ(window.m_nUploadHandle, -1);
    EXPECT_FALSE(window.m_pImportTimer->isActive());
    EXPECT_EQ(NoticeTexts().last(), "");
}

TEST_F(CSmartPictureResultsTest, TheHttpInterfaceImportListsFacesWithTheirModels)
{
    CSmartPictureWnd& window = Window(Tessel::SmartPictureFace);
    Check({"cam-1"});
    QString path = WriteJpeg(m_folder.path(), "search.jpg", 320, 240);
    window.m_imgSearchPicture = QImage(path);
    EXPECT_TRUE(window.ImportPicToDeviceByORVIX(path));
    ASSERT_FALSE(window.m_subFacesOrvix.vecTargets.empty());
    EXPECT_EQ(static_cast<std::size_t>(window.m_listSearchPicKeys.size()), window.m_subFacesOrvix.vecTargets.size());
    ASSERT_EQ(window.m_mapSearchFaceModelsOrvix.size(), window.m_listSearchPicKeys.size());
    EXPECT_FALSE(window.m_mapSearchFaceModelsOrvix.first().strModelData.empty());
}
} // namespace tessel::test
