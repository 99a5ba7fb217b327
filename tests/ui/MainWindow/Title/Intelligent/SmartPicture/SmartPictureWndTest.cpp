// The smart picture window over the real group tree, a simulated camera and recorder and the simulated playback
// and capability libraries: controls by type and language, the capabilities a checked camera brings, the checks
// and records of a search, result pages with their cache and prefetch, search pictures, the cut-outs, the face
// library chooser and the module entries.

#include "tests/ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWndTest.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/WrappedButtonText.h"

#include <OxelGUIToolkit/PushButton.h>

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QStyleOptionComboBox>

#include <cstring>

namespace tessel::test
{
// Builds one window per row and compares its controls with the row. The two face rows differ in
// the language alone, and the second expects one more search type, "Facial Features".
TEST_F(CSmartPictureWndTest, TheControlsFollowTheTypeAndTheLanguage)
{
    struct Row
    {
        Tessel::SmartPictureType type;
        int language;
        // The expected m_nSearchKind. It is spelled out per row because it does not follow the
        // order of the rows: the behaviour window has 2 and the vehicle window 1.
        int kind;
        QString similarity;
        QStringList searchTypes;
        bool plate;
        bool resultCount;
    };
    const QStringList three{"EventType", "Picture", "Name"};
    const QStringList four{"EventType", "Picture", "Name", "Facial Features"};
    const Row rows[] = {
        {Tessel::SMART_PICTURE_FACE, 0, 0, "80", three, false, false},
        {Tessel::SMART_PICTURE_FACE, 1, 0, "80", four, false, false},
        {Tessel::SMART_PICTURE_BEHAVIOR, 0, 2, "40", three, false, false},
        {Tessel::SMART_PICTURE_VEHICLE, 0, 1, "40", three, true, false},
        {Tessel::SMART_PICTURE_HUMAN, 0, 3, "50", three, false, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.type) + " language " + std::to_string(row.language));
        // The language is saved before the window is built, so the window finds it while it sets
        // up its controls. Saving it afterwards would test a window built for the previous row's
        // language.
        OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->SaveConfigXml(
            Vistrel::CClientConfigManager::ClientLanguage, QString::number(row.language), false);
        CSmartPictureWnd& window = Window(row.type);
        Ui::CSmartPictureWnd& ui = window.ui;
        EXPECT_EQ(window.m_nSearchKind, row.kind);
        EXPECT_EQ(ui.m_pLineEdit_PicSimilarity->text(), row.similarity);
        EXPECT_EQ(ItemData(ui.m_pSearchTypeCmb), row.searchTypes);
        EXPECT_EQ(ui.m_pSearchTypeCmb->currentIndex(), 0);
        EXPECT_EQ(ui.m_pSearchTypeCmb->isVisible(), row.type == Tessel::SMART_PICTURE_FACE);
        EXPECT_EQ(ui.m_pLineEdit_Plate->isVisible(), row.plate);
        EXPECT_EQ(ui.m_pSearchNumLineEdit->isVisible(), row.resultCount);
        // The count field holds its default even in the windows that hide it.
        EXPECT_EQ(ui.m_pSearchNumLineEdit->text(), "1000");
        // The default span is the whole current day, from 00:00:00 to 23:59:59.
        EXPECT_EQ(ui.m_pStartTime->dateTime(), QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
        EXPECT_EQ(ui.m_pEndTime->dateTime(), QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
        EXPECT_TRUE(ui.m_pBtn_PicExport->isVisible());
        // The export button is visible from the start but disabled, since there is no result yet.
        // A search that finds something enables it.
        EXPECT_FALSE(ui.m_pBtn_PicExport->isEnabled());
        // The casts give all the buttons one pointer type, which the braced list needs in order to
        // deduce its element type.
        for (QWidget* hidden :
             {static_cast<QWidget*>(ui.m_pBtn_SelectAll), static_cast<QWidget*>(ui.m_pBtn_Export),
              static_cast<QWidget*>(ui.m_pBtn_Return), static_cast<QWidget*>(ui.m_pBtn_CurrentPage),
              static_cast<QWidget*>(ui.m_pBtn_Download), static_cast<QWidget*>(ui.m_pBtnSecondSearch)})
        {
            EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
        }
        // This box needs both conditions: the human body window and language 1. The single human
        // row uses language 0, so it expects the box hidden.
        EXPECT_EQ(ui.m_pCheckBoxHumanMode->isVisible(), row.type == Tessel::SMART_PICTURE_HUMAN && row.language == 1);
        if (row.type == Tessel::SMART_PICTURE_FACE)
        {
            EXPECT_EQ(ItemData(ui.m_pComboBoxEventType), (QStringList{"unlimit", "faceContrast", "whiteFaceContrast"}));
            EXPECT_FALSE(ui.stackedWidget->isVisible());
        }
        if (row.type == Tessel::SMART_PICTURE_HUMAN)
        {
            // The human body window starts with the search by picture ticked. Its appearance page
            // stays disabled until a checked camera reports the capability.
            EXPECT_TRUE(ui.m_pCheckBoxByPicture->isChecked());
            EXPECT_FALSE(ui.m_pCheckBoxHumanMode->isChecked());
            EXPECT_EQ(ui.stackedWidget->currentWidget(), ui.m_pPage_FaceWithPicture);
            EXPECT_FALSE(ui.m_pPage_Human->isEnabled());
        }
        const QValidator* similarity = ui.m_pLineEdit_PicSimilarity->validator();
        // validate() takes its text and position by non-const reference, so both have to be
        // variables.
        QString text = QStringLiteral("101");
        int position = 0;
        ASSERT_NE(similarity, nullptr);
        // 101 must not be accepted as a similarity. The test compares against Acceptable because a
        // validator can refuse a text as Invalid or as Intermediate.
        EXPECT_NE(similarity->validate(text, position), QValidator::Acceptable);
        text = QStringLiteral("2147483647");
        // 2147483647 is the largest 32-bit int, so the count field accepts values up to the top of
        // that range.
        EXPECT_EQ(ui.m_pSearchNumLineEdit->validator()->validate(text, position), QValidator::Acceptable);
        // Destroys this row's window before the next language is saved. The references window and
        // ui dangle from here on, so nothing may use them after this line.
        m_window.reset();
    }
}

// Each row breaks one condition of a search and expects exactly one notice and no search call. The
// rows also tell which checks run before the result area is reset and which run after it.
TEST_F(CSmartPictureWndTest, TheSearchChecksComeInOrderWithTheirNotices)
{
    struct Row
    {
        const char* name;
        Tessel::SmartPictureType type;
        QStringList cameras;
        // An index into the search type box, applied after the cameras are checked.
        int searchType; // -1: leave
        int eventType;  // -1: leave
        bool equalTimes;
        QString notice;
        // False for the checks that stop the search before the old results are cleared, true for
        // those that stop it afterwards. The first three rows, on cameras and times, are of the
        // first kind.
        bool resultAreaReset;
        const char* capabilities; // of the Office camera; null: the demo's
    };
    // The Office camera without its multi-channel flags.
    const char* const oneChannel = R"({"capture": {"pictureSearch": true},
        "faceLibrary": {"fcSearchByORVIX": true, "captureSearchByORVIX": true, "positionFromZero": true},
        "intelli": {"humanAttributes": ["age_group"], "humanEventTypes": ["unlimit"]}})";
    // The "two devices" row also sets equal times yet expects the device notice, which fixes the
    // order of the two checks: devices first, then times. The last two rows replace the device's
    // capabilities, because the demo entry allows several channels.
    const Row rows[] = {
        {"no camera", Tessel::SMART_PICTURE_FACE, {}, -1, -1, false, "Please select cameras.", false, nullptr},
        {"two devices", Tessel::SMART_PICTURE_FACE, {"cam-1", "nvr-1"}, -1, -1, true, "Select a device.", false, nullptr},
        {"equal times",
         Tessel::SMART_PICTURE_FACE,
         {"cam-1"},
         -1,
         -1,
         true,
         "The start time can't be later than or equal to end time.",
         false,
         nullptr},
        {"two vehicle cameras",
         Tessel::SMART_PICTURE_VEHICLE,
         {"cam-1", "cam-2"},
         -1,
         -1,
         false,
         "The device does not support multiple channels.",
         true,
         nullptr},
        {"two behaviour cameras",
         Tessel::SMART_PICTURE_BEHAVIOR,
         {"cam-1", "cam-2"},
         -1,
         -1,
         false,
         "The device does not support multiple channels.",
         true,
         nullptr},
        {"no search picture",
         Tessel::SMART_PICTURE_FACE,
         {"cam-1"},
         1,
         -1,
         false,
         "Please select a picture at least.",
         true,
         nullptr},
        {"comparison without the HTTP interface",
         Tessel::SMART_PICTURE_FACE,
         {"nvr-1"},
         0,
         1,
         false,
         "The device is not supported.",
         true,
         nullptr},
        {"no search picture on the library's own protocol",
         Tessel::SmartPictureFace,
         {"nvr-1"},
         1,
         -1,
         false,
         "Please select a picture at least.",
         true,
         nullptr},
        {"two face cameras of a device without multi-channel search",
         Tessel::SmartPictureFace,
         {"cam-1", "cam-2"},
         -1,
         -1,
         false,
         "The device does not support multiple channels.",
         true,
         oneChannel},
        {"two human body cameras of a device without multi-channel search",
         Tessel::SmartPictureHuman,
         {"cam-1", "cam-2"},
         -1,
         -1,
         false,
         "The device does not support multiple channels.",
         true,
         oneChannel},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Both simulators are reset for each row, so notices from the row before cannot slip into
        // the exact comparison below.
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
        // The entry is written in each row, also when the row names none. That puts the demo's
        // capabilities back after a row that replaced them.
        ASSERT_TRUE(CravelSim::SetDeviceEntry(kCameraAddress, kSimPort,
                                              row.capabilities != nullptr ? row.capabilities : kCameraEntry));
        CSmartPictureWnd& window = Window(row.type);
        Check(row.cameras);
        // The cameras are checked first because checking one reads its capabilities and can change
        // the items of this box.
        if (row.searchType >= 0)
        {
            window.ui.m_pSearchTypeCmb->setCurrentIndex(row.searchType);
        }
        if (row.eventType >= 0)
        {
            window.ui.m_pComboBoxEventType->setCurrentIndex(row.eventType);
        }
        if (row.equalTimes)
        {
            // Equal times are already refused; the end does not have to lie before the start.
            window.ui.m_pEndTime->setDateTime(window.ui.m_pStartTime->dateTime());
        }
        // A tile left from before shows whether the result area was reset.
        window.ui.m_pFrame_PictureResult->AddPics(QList<QPixmap>{QPixmap(8, 8)});
        // Checking cameras makes device calls of its own. Clearing the journal here leaves just
        // the calls of the search under test.
        Journal::Clear();
        window.OnSearchBtnClicked();
        // The whole list is compared, so a second notice fails the row as well: the first check
        // that fails has to end the search.
        EXPECT_EQ(NoticeTexts(), QStringList{row.notice});
        EXPECT_EQ(window.ui.m_pFrame_PictureResult->GetPicNum(), row.resultAreaReset ? 0 : 1);
        for (const char* search :
             {"SearchFaceImagesBySubImageByORVIX", "SearchFaceImagesBySubImage", "SearchFaceImagesByFeature",
              "SearchHumanImages", "SearchVehicleImages", "SearchBehaviorImages"})
        {
            // None of the six search calls may be made once a check has failed, whichever kind of
            // window the row uses.
            EXPECT_TRUE(JournalCalls(search).empty()) << search;
        }
        m_window.reset();
    }
}

TEST_F(CSmartPictureWndTest, AFaceEventSearchAsksTheWindowOfPageOneAndShowsItsFirstPage)
{
    CSmartPictureWnd& window = Window(Tessel::SMART_PICTURE_FACE);
    Check({"cam-1", "cam-2"});
    ASSERT_EQ(ItemData(window.ui.m_pSearchTypeCmb).size(), 4); // the camera offers facial features
    // A count is typed to show that this kind of search ignores it: the description still asks to
    // show 25.
    window.ui.m_pSearchNumLineEdit->setText(QStringLiteral("300"));
    window.OnSearchBtnClicked();
    EXPECT_EQ(window.m_nFaceSearchMode, 1);
    const Cravel::FCRecognitionSearchDescriptionXML& description = window.m_descFCRecognition;
    EXPECT_FALSE(description.strSearchID.empty());
    EXPECT_EQ(description.strStartTime, window.ui.m_pStartTime->dateTime().toString(Qt::ISODate).toStdString());
    EXPECT_EQ(description.strEndTime, window.ui.m_pEndTime->dateTime().toString(Qt::ISODate).toStdString());
    EXPECT_EQ(description.strEventType, "unlimit");
    ASSERT_EQ(description.vecChannels.size(), 2u);
    EXPECT_EQ(description.vecChannels[0].iChannelNo, 1);
    EXPECT_EQ(description.vecChannels[1].iChannelNo, 2);
    // Page 1 has no page before it, so its window covers pages 1 and 2: position 0 and 2 * 25 = 50
    // results. That is why the next page is already cached after the first search.
    EXPECT_EQ(description.iSearchResultPosition, 0);
    EXPECT_EQ(description.iMaxResults, 50);
    // The all-faces road fixes the count it shows.
    EXPECT_EQ(description.iResultsToShow, 25);

    EXPECT_EQ(window.m_nTotalMatches, 120u);
    // 120 results at 25 to a page make five pages, the last holding 20.
    EXPECT_EQ(window.m_nPageCount, 5);
    EXPECT_EQ(window.ui.m_pFrame_PictureResult->GetPicNum(), 25);
    EXPECT_EQ(window.m_vecFaceCurPage.size(), 25u);
    EXPECT_EQ(window.m_vecFaceNextPage.size(), 25u);
    // Nothing comes before page 1, so the cache of the previous page stays empty.
    EXPECT_TRUE(window.m_vecFacePrevPage.empty());
    EXPECT_TRUE(window.ui.m_pBtn_PicExport->isEnabled());
    EXPECT_EQ(window.m_nSearchStep, 1);
    ASSERT_FALSE(window.ui.m_pFrame_PictureResult->GetShownLabels().isEmpty());
    EXPECT_TRUE(window.ui.m_pFrame_PictureResult->GetShownLabels().first()->HasPicture());
    // Mode 1 gives the list no captions.
    EXPECT_TRUE(window.ui.m_pFrame_PictureResult->GetLabelTip(window.m_listResultKeys.first()).isEmpty());
    // A copy is needed: description is a reference to the window's own member, which later page
    // changes write to. Through the reference the comparison below would compare the ID with
    // itself.
    const std::string firstID = description.strSearchID;

    // A step forward: the cached page comes in, the third page is prefetched at position 25 and no
    // foreground search runs.
    const std::vector<Rekmo::FCImageInfo> all = AllFaces(window);
    // The full list serves as the yardstick for the paging below: page p starts at all[25 * (p -
    // 1)].
    ASSERT_EQ(all.size(), 120u);
    Journal::Clear();
    window.OnChangePage(2);
    // The prefetch runs on the search thread and raises this flag at its end. The caches and the
    // description are read after that, when the thread no longer writes to them.
    ASSERT_TRUE(WaitFor([&] { return window.m_bSearchFinished.load(); }));
    Turn();
    // Two different calls are told apart here: the foreground search, which must not appear, and
    // the single request that the search thread makes for its prefetch.
    EXPECT_TRUE(JournalCalls("SearchFaceImagesBySubImageByORVIX").empty());
    EXPECT_EQ(JournalCalls("SearchFCImageOnce").size(), 1u);
    // Page 3 starts at (3 - 1) * 25 = 50, and a prefetch asks for one page of 25. The search ID
    // stays the same, so the request continues the search already begun.
    EXPECT_EQ(window.m_descFCRecognition.iSearchResultPosition, 50);
    EXPECT_EQ(window.m_descFCRecognition.iMaxResults, 25);
    EXPECT_EQ(window.m_descFCRecognition.strSearchID, firstID);
    ASSERT_EQ(window.m_vecFaceCurPage.size(), 25u);
    // The three pages have moved by one: the old next page, starting at all[25], is now current,
    // the old current page is the previous one, and the prefetched page starts at all[50].
    EXPECT_EQ(window.m_vecFaceCurPage.front().strPictureUrl, all[25].strPictureUrl);
    ASSERT_EQ(window.m_vecFaceNextPage.size(), 25u);
    EXPECT_EQ(window.m_vecFaceNextPage.front().strPictureUrl, all[50].strPictureUrl);
    EXPECT_EQ(window.m_vecFacePrevPage.front().strPictureUrl, all[0].strPictureUrl);
    EXPECT_EQ(window.ui.m_pFrame_PictureResult->GetPicNum(), 25);
    EXPECT_EQ(window.m_listResultPixmaps.size(), 25);

    // A jump of two pages searches afresh: page 4 asks pages 3 to 5.
    Journal::Clear();
    window.OnChangePage(4);
    EXPECT_EQ(JournalCalls("SearchFaceImagesBySubImageByORVIX").size(), 1u);
    // The window around page 4 starts at page 3, which is position (4 - 2) * 25 = 50, and spans
    // three pages, 75 results. The current page is the middle one, from all[75].
    EXPECT_EQ(window.m_descFCRecognition.iSearchResultPosition, 50);
    EXPECT_EQ(window.m_descFCRecognition.iMaxResults, 75);
    ASSERT_EQ(window.m_vecFaceCurPage.size(), 25u);
    EXPECT_EQ(window.m_vecFaceCurPage.front().strPictureUrl, all[75].strPictureUrl);
    EXPECT_EQ(window.m_vecFacePrevPage.front().strPictureUrl, all[50].strPictureUrl);
}

// Facial features go over JSON requests: the description carries the features chosen, the checked channels as
// decimal text and page 1's window; its pages are cached and prefetched as the other page-wise roads'.
TEST_F(CSmartPictureWndTest, AFacialFeaturesSearchSendsItsFeaturesAndPagesByJson)
{
    CSmartPictureWnd& window = Window(Tessel::SmartPictureFace);
    Check({"cam-1", "cam-2"});
    Ui::CSmartPictureWnd& ui = window.ui;
    // The entry is looked up by its data, since its place in the box depends on what the device
    // offers. findData() gives -1 when it is missing, which the next assertion catches.
    ui.m_pSearchTypeCmb->setCurrentIndex(ui.m_pSearchTypeCmb->findData(QStringLiteral("Facial Features")));
    ASSERT_GE(ui.m_pSearchTypeCmb->currentIndex(), 0);
    const std::vector<QComboBox*> features{ui.m_pComboBoxFaceAge, ui.m_pComboBoxFaceGender, ui.m_pComboBoxFaceGlass,
                                           ui.m_pSmileComboBox, ui.m_pComboBoxMask};
    for (QComboBox* box : features)
    {
        // The last item is chosen in each box, so a box with more than one item leaves its first
        // entry and a field that the window forgets to fill would show up.
        box->setCurrentIndex(box->count() - 1);
    }
    // Reads what a box holds as data, not its translated text, because the data is what goes into
    // the description.
    const auto data = [](const QComboBox* box) { return box->currentData(Qt::UserRole).toString().toStdString(); };
    Journal::Clear();
    window.OnSearchBtnClicked();
    EXPECT_EQ(window.m_nFaceSearchMode, 5);
    EXPECT_TRUE(window.m_bSearchByDeviceInterface);
    // A reference to the window's member, kept through the page change below on purpose: the later
    // checks read what the prefetch wrote into it.
    const Cravel::CaptureSearchDescription& description = window.m_descJsonCaptureSearch;
    EXPECT_FALSE(description.strSearchID.empty());
    EXPECT_EQ(description.strStartTime, ui.m_pStartTime->dateTime().toString(Qt::ISODate).toStdString());
    EXPECT_EQ(description.strEndTime, ui.m_pEndTime->dateTime().toString(Qt::ISODate).toStdString());
    EXPECT_EQ(description.strAgeGroup, data(ui.m_pComboBoxFaceAge));
    EXPECT_EQ(description.strGender, data(ui.m_pComboBoxFaceGender));
    EXPECT_EQ(description.strGlasses, data(ui.m_pComboBoxFaceGlass));
    EXPECT_EQ(description.strSmile, data(ui.m_pSmileComboBox));
    EXPECT_EQ(description.strMask, data(ui.m_pComboBoxMask));
    // The channels are text here, "1" and "2", while the XML descriptions of the other searches
    // carry them as integers.
    EXPECT_EQ(description.vecChannels, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(description.iSearchResultPosition, 0);
    EXPECT_EQ(description.iMaxResults, 50);
    EXPECT_EQ(description.iResultsToShow, 25);
    EXPECT_EQ(JournalCalls("SearchFaceImagesByJson").size(), 1u);
    // The two HTTP roads exclude each other: a search by features must not also send the XML face
    // search.
    EXPECT_TRUE(JournalCalls("SearchFaceImagesBySubImageByORVIX").empty());
    EXPECT_EQ(window.ui.m_pFrame_PictureResult->GetPicNum(), 25);
    EXPECT_EQ(window.m_vecFaceNextPage.size(), 25u);

    // A step forward shows the cached page and prefetches page 3 with the same description.
    const std::string id = description.strSearchID;
    // Copied before the step, because turning the page moves this vector into the current page and
    // fills it anew.
    const std::string nextFirst = window.m_vecFaceNextPage.front().strCapturePictureUrl;
    Journal::Clear();
    window.OnChangePage(2);
    ASSERT_TRUE(WaitFor([&] { return window.m_bSearchFinished.load(); }));
    Turn();
    // The step itself sends no foreground request; the single call below is the prefetch of page
    // 3.
    EXPECT_TRUE(JournalCalls("SearchFaceImagesByJson").empty());
    EXPECT_EQ(JournalCalls("SearchFCImageOnce").size(), 1u);
    EXPECT_EQ(description.iSearchResultPosition, 50);
    EXPECT_EQ(description.strSearchID, id);
    ASSERT_FALSE(window.m_vecFaceCurPage.empty());
    EXPECT_EQ(window.m_vecFaceCurPage.front().strCapturePictureUrl, nextFirst);
    EXPECT_EQ(window.m_vecFaceNextPage.size(), 25u);
    EXPECT_EQ(window.ui.m_pFrame_PictureResult->GetPicNum(), 25);
}

// The totals sit on both sides of a full page: 25 results fill one page, 26 need a second one, and
// none gives no page and the notice.
TEST_F(CSmartPictureWndTest, TotalsGiveTheirPageCountsAndNoneGivesTheNotice)
{
    struct Row
    {
        unsigned int perCamera;
        int pages;
        int shown;
    };
    for (const Row& row : {Row{25, 1, 25}, Row{26, 2, 25}, Row{0, 0, 0}})
    {
        SCOPED_TRACE(row.perCamera);
        // The total belongs to the simulated device and has to be set before the search that
        // counts it.
        SetTotal(row.perCamera);
        // Drops the notices of the row before, since the check below looks for one text anywhere
        // in the list.
        VistrelSim::Reset();
        CSmartPictureWnd& window = Window(Tessel::SMART_PICTURE_FACE);
        Check({"cam-1"});
        window.OnSearchBtnClicked();
        EXPECT_EQ(window.m_nPageCount, row.pages);
        EXPECT_EQ(window.ui.m_pFrame_PictureResult->GetPicNum(), row.shown);
        EXPECT_EQ(NoticeTexts().contains("No file found."), row.pages == 0);
        // The next page is cached when there is more than one page. With 26 results it holds the
        // single picture left over.
        EXPECT_EQ(window.m_vecFaceNextPage.empty(), row.pages <= 1);
        m_window.reset();
    }
}

TEST_F(CSmartPictureWndTest, TheLibraryRoadReadsItsPagesByIndexRanges)
{
    CSmartPictureWnd& window = Window(Tessel::SMART_PICTURE_VEHICLE);
    SetTotal(80, kRecorderAddress);
    Check({"nvr-1"});
    // Nineteen characters are typed, three more than the 16 that the record is expected to hold.
    window.ui.m_pLineEdit_Plate->setText(QStringLiteral("ABCDEFGHIJKLMNOPQRS"));
    window.OnSearchBtnClicked();
    // The string is built with an explicit length because a plate of 16 characters fills the
    // compared bytes and leaves no terminator among them. Reading it as a C string could run past
    // them.
    EXPECT_EQ(std::string(window.m_paramVehicleSearch.szPlate, 16), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(window.m_paramVehicleSearch.iRes1, -1);
    // No plate holds that text; an empty plate finds every vehicle.
    window.ui.m_pLineEdit_Plate->clear();
    window.OnSearchBtnClicked();
    // This road delivers its results through events, so the wait pumps the event loop until the
    // first page of 25 is shown.
    ASSERT_TRUE(WaitFor(
        [&]
        {
            QCoreApplication::processEvents();
            return window.ui.m_pFrame_PictureResult->GetPicNum() == 25;
        }))
        << "step " << window.m_nSearchStep << " pages " << window.m_nPageCount << " searches "
        << JournalCalls("SearchVehicleImages").size() << " ranges " << JournalCalls("SearchVehicleImagesByIndex").size()
        << " notices " << NoticeTexts().join("|").toStdString();
    EXPECT_FALSE(window.m_bSearchByDeviceInterface);
    // 80 vehicles at 25 to a page give four pages, the last with 5.
    EXPECT_EQ(window.m_nPageCount, 4);
    Journal::Clear();
    window.OnChangePage(3);
    const std::vector<std::string> ranges = JournalCalls("SearchVehicleImagesByIndex");
    // The search already holds its results, so a page change is a single range read. Page 3 covers
    // (3 - 1) * 25 + 1 = 51 to 75, counted from one with both ends included.
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_NE(ranges[0].find("51"), std::string::npos);
    EXPECT_NE(ranges[0].find("75"), std::string::npos);
}

// The library's own protocol: each search record carries the first camera's channel, the start and end in
// seconds and the choices of its kind, with -1 in the two fields the device reads so.
TEST_F(CSmartPictureWndTest, TheLibraryProtocolRecordsCarryChannelTimesAndChoices)
{
    // This total is set for the recorder, the one device that the whole test searches.
    SetTotal(30, kRecorderAddress);
    const QString path = WriteJpeg(QString::fromStdString(PathOf("pictures")), "visitor.jpg", 300, 400);
    // The hook takes the place of the file dialog, which would otherwise wait for a user, and
    // returns the prepared picture.
    CSmartPictureWnd::SetFileDialogHook([&](const QString&, const QString&, const QString&) { return path; });
    const auto seconds = [](const QDateTimeEdit* edit)
    { return static_cast<std::time_t>(edit->dateTime().toTime_t()); };
    // A pointer and not a reference, because the test goes through several windows. The lambda
    // below captures it by reference and so reads the times of whichever window is current.
    CSmartPictureWnd* window = nullptr;
    // The first camera's channel and the window's start and end, in seconds.
    const auto span = [&](const auto& record)
    {
        EXPECT_EQ(record.iChannelNo, 1);
        EXPECT_EQ(record.tBeginTime, seconds(window->ui.m_pStartTime));
        EXPECT_EQ(record.tEndTime, seconds(window->ui.m_pEndTime));
    };

    window = &Window(Tessel::SmartPictureBehavior);
    Check({"nvr-1"});
    // Ticked so that the record's false-alarm field has to become 1 and cannot pass by keeping a
    // default of 0.
    window->ui.m_pCheckBoxHumanFalse->setChecked(true);
    Journal::Clear();
    window->OnSearchBtnClicked();
    EXPECT_EQ(JournalCalls("SearchBehaviorImages").size(), 1u);
    const Rekmo::SearchBehaviorImageParam& behavior = window->m_paramBehaviorSearch;
    // The record is checked after the search has been sent, in the window's own member, where the
    // search built it.
    span(behavior);
    EXPECT_EQ(behavior.iRes2, 0);
    EXPECT_EQ(behavior.iRes3, -1);
    EXPECT_EQ(behavior.iRes4, -1);
    EXPECT_EQ(behavior.iRes5, 0);
    EXPECT_EQ(behavior.iFalseAlarm, 1);

    window = &Window(Tessel::SmartPictureVehicle);
    Check({"nvr-1"});
    window->OnSearchBtnClicked();
    const Rekmo::SearchVehicleImageParam& vehicle = window->m_paramVehicleSearch;
    span(vehicle);
    EXPECT_EQ(vehicle.byRes2, 0);
    EXPECT_EQ(vehicle.iRes1, -1);
    EXPECT_EQ(vehicle.iRes2, -1);
    // All bytes of the plate field are compared, so text left over behind the first terminator
    // would fail the test too.
    EXPECT_EQ(std::string(vehicle.szPlate, sizeof(vehicle.szPlate)), std::string(sizeof(vehicle.szPlate), '\0'));

    // All captured faces of a device without the capture search over the HTTP interface.
    window = &Window(Tessel::SmartPictureFace);
    Check({"nvr-1"});
    Journal::Clear();
    window->OnSearchBtnClicked();
    // Mode 1 is the search for all captured faces. The mode is the same as for a camera with the
    // HTTP interface; the flag below tells that this one takes the library's protocol.
    EXPECT_EQ(window->m_nFaceSearchMode, 1);
    EXPECT_FALSE(window->m_bSearchByDeviceInterface);
    EXPECT_EQ(JournalCalls("SearchFaceImagesByFeature").size(), 1u);
    const Rekmo::SearchFaceImageByFeatureParam& features = window->m_paramFaceFeatureSearch;
    span(features);

    // By picture: the search picture's bytes and its first selected face, with the similarity typed.
    window->ui.m_pSearchTypeCmb->setCurrentIndex(window->ui.m_pSearchTypeCmb->findData(QStringLiteral("Picture")));
    window->OnSelectPicture();
    // The picture was analysed and gave at least one face. Without a key the first() further down
    // would read from an empty list.
    ASSERT_FALSE(window->m_listSearchPicKeys.isEmpty());
    window->ui.m_pLineEdit_PicSimilarity->setText(QStringLiteral("70"));
    Journal::Clear();
    window->OnSearchBtnClicked();
    EXPECT_EQ(JournalCalls("SearchFaceImagesBySubImage").size(), 1u);
    const Rekmo::SearchFaceImageParam& face = window->m_paramFaceSearch;
    // Looks up the model of the first selected cut-out. value() returns a default record for an
    // unknown key, so the check that fWidth is above zero below proves that the lookup hit.
    const Rekmo::FaceImageInfo found =
        window->m_mapSearchFaceModels.value(window->ui.m_pFrame_PictureFace->GetSelectedPics(nullptr).first());
    span(face);
    EXPECT_EQ(face.iRes1, 0);
    EXPECT_EQ(face.iRes2, -1);
    EXPECT_EQ(face.iRes3, -1);
    ASSERT_NE(face.pPicture, nullptr);
    // The addresses are compared, not the bytes: the record points into the window's own buffer.
    // That buffer has to stay in place for as long as the record is used.
    EXPECT_EQ(face.pPicture, reinterpret_cast<unsigned char*>(window->m_pSearchPicBuffer));
    EXPECT_EQ(face.dwPictureLen, window->m_uSearchPicLength);
    EXPECT_GT(face.dwPictureLen, 0u);
    EXPECT_EQ(face.struFace.iSimilarity, 70);
    EXPECT_GT(found.fWidth, 0.0f);
    EXPECT_EQ(face.struFace.fX, found.fX);
    EXPECT_EQ(face.struFace.fWidth, found.fWidth);
    // The recorder imports no search picture: the record names none.
    EXPECT_EQ(face.struFace.iUseImportedPicture, 0);
    EXPECT_EQ(face.struFace.iImportedPictureID, 0);

    // A recorder that imports the search picture: the record names the picture by the ID its upload gave, with
    // the face rectangle again.
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kRecorderAddress, kSimPort,
                                          R"({"capture": {"pictureSearch": true, "importSearchPicture": true}})"));
    // A new window is opened after the device entry has changed, and the camera is checked again
    // so that its capabilities are read from the new entry.
    window = &Window(Tessel::SmartPictureFace);
    Check({"nvr-1"});
    window->ui.m_pSearchTypeCmb->setCurrentIndex(window->ui.m_pSearchTypeCmb->findData(QStringLiteral("Picture")));
    window->OnSelectPicture();
    ASSERT_FALSE(window->m_listSearchPicKeys.isEmpty()) << NoticeTexts().join("|").toStdString();
    int pictureID = 0;
    // The picture ID is the second int in the upload result, hence the offset of sizeof(int).
    // memcpy() reads it without relying on the alignment of the byte buffer.
    std::memcpy(&pictureID, window->m_uploadResult.data() + sizeof(int), sizeof(pictureID));
    EXPECT_NE(pictureID, 0);
    window->OnSearchBtnClicked();
    const Rekmo::FaceImageInfo& imported = window->m_paramFaceSearch.struFace;
    // With an imported picture the flag is 1 and the ID is the one read above; without the import,
    // earlier in this test, both are 0.
    EXPECT_EQ(imported.iUseImportedPicture, 1);
    EXPECT_EQ(imported.iImportedPictureID, pictureID);
    EXPECT_GT(imported.fWidth, 0.0f);
    // The face rectangle is carried twice in this record, and both copies have to agree in all
    // four values.
    EXPECT_EQ(imported.fFaceX, imported.fX);
    EXPECT_EQ(imported.fFaceY, imported.fY);
    EXPECT_EQ(imported.fFaceWidth, imported.fWidth);
    EXPECT_EQ(imported.fFaceHeight, imported.fHeight);
}

// A face search by picture on the recorder, which has no face search over the HTTP interface, runs on the
// library's own protocol: every page shows that search's faces, never the ones an earlier search of the Office
// camera over the HTTP interface found.
TEST_F(CSmartPictureWndTest, ALibraryFaceSearchByPictureShowsItsOwnFacesOnEveryPage)
{
    SetTotal(60, kRecorderAddress);
    const QString path = WriteJpeg(QString::fromStdString(PathOf("pictures")), "person.jpg", 300, 400);
    CSmartPictureWnd::SetFileDialogHook([&](const QString&, const QString&, const QString&) { return path; });
    // The first search goes to the camera over the HTTP interface. It leaves faces behind in the
    // controller, which the second search must not show.
    CSmartPictureWnd& window = Window(Tessel::SMART_PICTURE_FACE);
    Check({"cam-1"});
    window.OnSearchBtnClicked();
    Turn();
    ASSERT_TRUE(window.m_bSearchByDeviceInterface);
    ASSERT_EQ(window.m_pSearchController->GetAllSubFacesByORVIX(1, 25).size(), 25u);

    Check({"nvr-1"});
    // A precondition of the test: had the recorder this capability, the second search would take
    // the HTTP road and prove nothing.
    ASSERT_FALSE(window.m_capFaceDataLibrary.supportFCSearchByORVIX);
    window.ui.m_pSearchTypeCmb->setCurrentIndex(window.ui.m_pSearchTypeCmb->findData(QStringLiteral("Picture")));
    window.OnSelectPicture();
    // The prepared picture is taller than wide and gives exactly one face, so there is no doubt
    // which one the search uses.
    ASSERT_EQ(window.m_listSearchPicKeys.size(), 1);
    Journal::Clear();
    window.OnSearchBtnClicked();
    Turn();
    EXPECT_EQ(window.m_nFaceSearchMode, 0);
    EXPECT_FALSE(window.m_bSearchByDeviceInterface);
    EXPECT_EQ(JournalCalls("SearchFaceImagesBySubImage").size(), 1u);
    EXPECT_TRUE(JournalCalls("SearchFaceImagesBySubImageByORVIX").empty());
    // The earlier search's faces went when this one started.
    EXPECT_TRUE(window.m_pSearchController->GetAllSubFacesByORVIX(1, 25).empty());
    const unsigned int total = window.m_nTotalMatches;
    // The exact number of matches is left open. More than 25 and at most 50 is enough to make
    // exactly two pages.
    ASSERT_GT(total, 25u);
    ASSERT_LE(total, 50u);
    EXPECT_EQ(window.m_nPageCount, 2);

    // Reduces a list of result heads to picture names, so two lists can be compared by value. It
    // is generic because it takes any container of heads.
    const auto names = [](const auto& heads)
    {
        std::vector<std::string> found;
        for (const auto& head : heads)
        {
            found.emplace_back(head.szPictureName);
        }
        return found;
    };
    // Reads the range first to last from the controller, counted from one with both ends included,
    // and gives its names as the expected page.
    const auto expected = [&](unsigned int first, unsigned int last)
    {
        std::vector<Rekmo::SubImageInfo> heads;
        for (const Rekmo::FaceSubImageInfo& face : window.m_pSearchController->GetAllSubFaces(first, last))
        {
            heads.push_back(face.struHead);
        }
        return names(heads);
    };
    struct Page
    {
        int page;
        unsigned int first;
        unsigned int last;
    };
    // The walk goes from page 1 to page 2 and back, so page 1 is checked both as the search left
    // it and as a page change brings it back.
    for (const Page& page : {Page{1, 1, 25}, Page{2, 26, total}, Page{1, 1, 25}})
    {
        SCOPED_TRACE(page.page);
        // The first row is the page already shown. Skipping the change there checks the state that
        // the search itself produced.
        if (page.page != window.m_nCurrentPage)
        {
            window.OnChangePage(static_cast<unsigned int>(page.page));
            Turn();
        }
        // Both ends count, hence the + 1: with 40 matches, page 2 runs from 26 to 40 and shows 15
        // pictures.
        const int count = static_cast<int>(page.last - page.first + 1);
        EXPECT_EQ(window.ui.m_pFrame_PictureResult->GetPicNum(), count);
        EXPECT_EQ(names(window.m_vecResultHeads), expected(page.first, page.last));
        EXPECT_EQ(window.m_mapResultHeads.size(), count);
        // This map must stay empty on the library's road; the results of this search are in
        // m_mapResultHeads, one per picture shown.
        EXPECT_TRUE(window.m_mapFaceResults.isEmpty());
        ASSERT_FALSE(window.ui.m_pFrame_PictureResult->GetShownLabels().isEmpty());
        EXPECT_TRUE(window.ui.m_pFrame_PictureResult->GetShownLabels().first()->HasPicture());
        EXPECT_TRUE(window.ui.m_pBtn_PicExport->isEnabled());
    }
    // A result in detail is that search's picture record, with its target.
    const unsigned int key = window.m_listResultKeys.at(1);
    // The click is passed as a call with the key of the second tile. The key then has to turn up
    // both as the shown result and as the selected picture index.
    window.OnPictrueClicked(key);
    EXPECT_EQ(window.m_uShownResultKey, key);
    EXPECT_FALSE(window.m_pixBigPicture.isNull());
    EXPECT_EQ(window.m_nSelectedPicIndex, static_cast<int>(key));
}

// The entry set here leaves out the positionFromZero flag, and the positions expected below count
// from one.
TEST_F(CSmartPictureWndTest, AStrangerSearchOnADeviceCountingFromOneAsksFromPositionTwentySix)
{
    ASSERT_TRUE(
        CravelSim::SetDeviceEntry(kCameraAddress, kSimPort,
                                  R"({"capture": {"pictureSearch": true}, "faceLibrary": {"fcSearchByORVIX": true,
                                              "captureSearchByORVIX": true}})"));
    CSmartPictureWnd& window = Window(Tessel::SMART_PICTURE_FACE);
    Check({"cam-1"});
    // Index 2 is the third event type, "whiteFaceContrast", which leads to search mode 4.
    window.ui.m_pComboBoxEventType->setCurrentIndex(2);
    window.OnSearchBtnClicked();
    EXPECT_EQ(window.m_nFaceSearchMode, 4);
    EXPECT_EQ(window.m_descFCRecognition.strEventType, "whiteFaceContrast");
    // Page 1 starts at position 1 here, where a device counting from zero would be asked from 0.
    EXPECT_EQ(window.m_descFCRecognition.iSearchResultPosition, 1);
    window.OnChangePage(3);
    // Going from page 1 to page 3 skips a page, so the search starts afresh for pages 2 to 4. Page
    // 2 starts at 25 + 1 = 26, and three pages are 75 results.
    EXPECT_EQ(window.m_descFCRecognition.iSearchResultPosition, 26);
    EXPECT_EQ(window.m_descFCRecognition.iMaxResults, 75);
}

TEST_F(CSmartPictureWndTest, AFailedPrefetchShowsNothingFoundAndLeavesTheCache)
{
    CSmartPictureWnd& window = Window(Tessel::SMART_PICTURE_FACE);
    Check({"cam-1"});
    window.OnSearchBtnClicked();
    window.OnChangePage(2);
    // The prefetch has to be over before the error flag is set by hand below; a thread still
    // running could change the state under the test.
    ASSERT_TRUE(WaitFor([&] { return window.m_bSearchFinished.load(); }));
    Turn();
    const std::string current = window.m_vecFaceCurPage.front().strPictureUrl;
    // The prefetch of page 3 failed: stepping back shows the notice and rotates nothing.
    window.m_bSearchError = true;
    // Clears earlier notices, so the one found afterwards can come from this step alone.
    VistrelSim::Reset();
    window.OnChangePage(1);
    EXPECT_TRUE(NoticeTexts().contains("No file found."));
    // The current page is the one from before the step: with the error set, the window does not
    // rotate its cache, even though page 1 is still in it.
    EXPECT_EQ(window.m_vecFaceCurPage.front().strPictureUrl, current);
}

// A human body search pages through its cache both ways: each one-page step rotates the three pages, shows the
// new current page's pictures, and prefetches the page beyond it, except from the first and the last page.
TEST_F(CSmartPictureWndTest, AHumanBodySearchStepsForwardAndBackThroughItsCache)
{
    CSmartPictureWnd& window = Window(Tessel::SmartPictureHuman);
    Check({"cam-1", "cam-2"});
    // Turning off the search by picture leaves a search without a picture. setChecked() emits no
    // clicked(), so the slot is called by hand.
    window.ui.m_pCheckBoxByPicture->setChecked(false);
    window.OnCheckBoxByFaceClicked();
    window.OnSearchBtnClicked();
    ASSERT_EQ(window.m_nPageCount, 5);
    // A copy is changed, so the window's own description keeps its position and page size for the
    // steps below. Position 0 with a maximum of 0 brings all 120 results, as the size check shows.
    Cravel::HumanRecognitionSearchDescriptionXML whole = window.m_descHumanRecognition;
    whole.iSearchResultPosition = 0;
    whole.iMaxResults = 0;
    // A separate search object fetches the full list, so the results held by the window's
    // controller are not disturbed.
    Rekmo::CSearchFaceHumanFile engine;
    ASSERT_TRUE(engine.SearchHumanImageOnce(window.m_vecSearchCameras, whole));
    const std::vector<Rekmo::HumanImageInfo> all = engine.GetAllSubHumans(1, 10000);
    ASSERT_EQ(all.size(), 120u);
    // An empty page gives an empty string instead of a read past its end. The check of the
    // previous page on page 1 relies on this.
    const auto first = [](const std::vector<Rekmo::HumanImageInfo>& page)
    { return page.empty() ? std::string() : page.front().strPictureUrl; };

    struct Step
    {
        unsigned int page;
        int prefetchPosition; // -1: none
    };
    // Traced from page 1: the step to 2 prefetches page 3 at 50, the step to 3 prefetches page 4
    // at 75, the step back to 2 prefetches page 1 at 0, and the step back to 1 has nothing left to
    // prefetch.
    for (const Step& step : {Step{2, 50}, Step{3, 75}, Step{2, 0}, Step{1, -1}})
    {
        SCOPED_TRACE(step.page);
        Journal::Clear();
        window.OnChangePage(step.page);
        // Besides the finished flag, the thread itself must have stopped, because the next step
        // may start it again. The loop also pumps events, through which results reach the window.
        ASSERT_TRUE(WaitFor(
            [&]
            {
                QCoreApplication::processEvents();
                return window.m_bSearchFinished.load() && !window.m_searchThread.isRunning();
            }));
        Turn();
        EXPECT_TRUE(JournalCalls("SearchHumanImages").empty()) << "no search in the foreground";
        // One request for a step with a neighbour still to fetch, none for the step onto page 1.
        EXPECT_EQ(JournalCalls("SearchHumanImageOnce").size(), step.prefetchPosition < 0 ? 0u : 1u);
        // Without a prefetch the description keeps the position of the step before, so there is no
        // new value to compare.
        if (step.prefetchPosition >= 0)
        {
            EXPECT_EQ(window.m_descHumanRecognition.iSearchResultPosition, step.prefetchPosition);
        }
        // Page p starts at index 25 * (p - 1). On page 3 the current page starts at all[50], the
        // previous at all[25] and the next at all[75].
        EXPECT_EQ(first(window.m_vecHumanCurPage), all[25 * (step.page - 1)].strPictureUrl);
        EXPECT_EQ(first(window.m_vecHumanPrevPage), step.page > 1 ? all[25 * (step.page - 2)].strPictureUrl : "");
        EXPECT_EQ(first(window.m_vecHumanNextPage), all[25 * step.page].strPictureUrl);
        EXPECT_EQ(window.m_nSearchStep, 7);
        EXPECT_EQ(window.ui.m_pFrame_PictureResult->GetPicNum(), 25);
        // The pictures are checked as well as the records, since a page could rotate its records
        // and still show empty tiles.
        ASSERT_EQ(window.m_listResultPixmaps.size(), 25);
        EXPECT_FALSE(window.m_listResultPixmaps.first().isNull());
    }
}

TEST_F(CSmartPictureWndTest, AStepWhoseNeighbourIsMissingSearchesAfresh)
{
    CSmartPictureWnd& window = Window(Tessel::SMART_PICTURE_FACE);
    Check({"cam-1"});
    window.OnSearchBtnClicked();
    // Emptying the cached neighbour by hand puts the window where a one-page step has nothing to
    // rotate in.
    window.m_vecFaceNextPage.clear();
    Journal::Clear();
    window.OnChangePage(2);
    EXPECT_EQ(JournalCalls("SearchFaceImagesBySubImageByORVIX").size(), 1u);
    // The fresh search asks for pages 1 to 3 around page 2, so it starts at 0 and asks for 75
    // results, although the step was a single page.
    EXPECT_EQ(window.m_descFCRecognition.iSearchResultPosition, 0);
    EXPECT_EQ(window.m_descFCRecognition.iMaxResults, 75);
}

TEST_F(CSmartPictureWndTest, TheNavigatorsOwnFirstPageNeverReachesThePageSlot)
{
    CSmartPictureWnd& window = Window(Tessel::SMART_PICTURE_FACE);
    Check({"cam-1"});
    // Cleared before the search and not after it, because the page change in question would come
    // from within the search as it sets up the page navigator.
    Journal::Clear();
    window.OnSearchBtnClicked();
    // A page-1 step reaching the slot would have searched or rotated again.
    EXPECT_EQ(JournalCalls("SearchFaceImagesBySubImageByORVIX").size(), 1u);
    // Both page numbers stand at 1, so a later step to page 2 counts as a single step forward and
    // can use the cached page.
    EXPECT_EQ(window.m_nPreviousPage, 1);
    EXPECT_EQ(window.m_nCurrentPage, 1);
    EXPECT_EQ(window.m_vecFaceNextPage.size(), 25u);
}

// A camera device of that class: 151 to 200 search comparison events only.
class CSmartPictureDeviceClassTest : public CSmartPictureWndTest, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        // The class has to be stored before the base SetUp() runs, because the base builds the
        // simulated device with it. Set afterwards, each case would run with the default class.
        m_deviceClass = static_cast<unsigned short>(GetParam());
        CSmartPictureWndTest::SetUp();
    }
};

TEST_P(CSmartPictureDeviceClassTest, TheDeviceClassRangeFixesComparisonSearches)
{
    // Both bounds belong to the range.
    const bool inRange = GetParam() >= 151 && GetParam() <= 200;
    CSmartPictureWnd& window = Window(Tessel::SMART_PICTURE_FACE);
    Check({"cam-1"});
    EXPECT_EQ(window.m_bClassRangeDevice, inRange);
    // The comparison is wrapped into a bool, so one line checks both directions: mode 2 inside the
    // range, and some other mode outside it.
    EXPECT_EQ(window.m_nFaceSearchMode == 2, inRange);
    // Inside the range the choice of search type, the result count and the picture export all
    // disappear, since such a device has one kind of search.
    EXPECT_EQ(window.ui.m_pSearchTypeCmb->isVisible(), !inRange);
    EXPECT_EQ(window.ui.m_pSearchNumLineEdit->isVisible(), !inRange);
    EXPECT_EQ(window.ui.m_pBtn_PicExport->isVisible(), !inRange);
    EXPECT_FALSE(window.ui.m_pNameLineEdit->isVisible());
}

// One value on each side of each bound: 150 and 201 lie outside, 151 and 200 inside.
INSTANTIATE_TEST_SUITE_P(Classes, CSmartPictureDeviceClassTest, ::testing::Values(150, 151, 200, 201));

TEST_F(CSmartPictureWndTest, FacialFeaturesComeOnceAndGoOnce)
{
    CSmartPictureWnd& window = Window(Tessel::SMART_PICTURE_FACE);
    Check({"cam-1"});
    Check({"cam-2"});
    // Two cameras were checked one after the other and both offer facial features, yet the box has
    // four entries, not five: the entry is not added again when it is there.
    EXPECT_EQ(ItemData(window.ui.m_pSearchTypeCmb).size(), 4);
    // The entry that is about to be removed is made the current one, which tests what the box
    // falls back to.
    window.ui.m_pSearchTypeCmb->setCurrentIndex(3);
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kCameraAddress, kSimPort,
                                          R"({"capture": {"pictureSearch": true}, "faceLibrary": {},
                                              "captureSearch": {"ageGroups": [], "genders": [], "glasses": [],
                                              "smiles": []}})"));
    // Changing the device entry does nothing by itself; the capabilities are read again when
    // another camera is checked.
    Check({"cam-1"});
    EXPECT_EQ(ItemData(window.ui.m_pSearchTypeCmb), (QStringList{"EventType", "Picture", "Name"}));
    // The chosen entry is gone, so the box returns to its first type.
    EXPECT_EQ(window.ui.m_pSearchTypeCmb->currentIndex(), 0);
    Check({"cam-2"});
    // Removing an entry that is already missing must not take one of the three others.
    EXPECT_EQ(ItemData(window.ui.m_pSearchTypeCmb).size(), 3);
}

TEST_F(CSmartPictureWndTest, UncheckingEveryCameraKeepsThePreviousOne)
{
    CSmartPictureWnd& window = Window(Tessel::SMART_PICTURE_FACE);
    Check({"cam-2"});
    // The pointer is kept to compare identity later: the window has to hold on to this very
    // camera, not to an equal one.
    tessel::ICamera* chosen = window.m_pCurrentCamera;
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->GetChannelNo(), 2);
    ASSERT_EQ(ItemData(window.ui.m_pSearchTypeCmb).size(), 4);
    // The device now offers no facial features; with no camera checked its capabilities are not read again.
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kCameraAddress, kSimPort,
                                          R"({"capture": {"pictureSearch": true}, "faceLibrary": {},
                                              "captureSearch": {"ageGroups": [], "genders": [], "glasses": [],
                                              "smiles": []}})"));
    Journal::Clear();
    Check({});
    EXPECT_EQ(window.m_pCurrentCamera, chosen);
    EXPECT_TRUE(window.m_vecCheckedCameras.isEmpty());
    // Still filled, although the device now lists no age groups: the old capabilities are kept
    // because no new read took place.
    EXPECT_FALSE(window.m_capCaptureSearch.vecAgeGroups.empty());
    EXPECT_EQ(ItemData(window.ui.m_pSearchTypeCmb).size(), 4);
    // The device-class check runs again on the kept camera's device.
    const std::vector<std::string> reads = JournalCalls("DAXO_GetDVRConfig");
    ASSERT_EQ(reads.size(), 1u);
    // The recorded call starts with the login of the camera's device, which shows whose class was
    // read.
    EXPECT_EQ(reads.front(), std::to_string(m_cameraLogin) + ", 1100, 0, 180");
}

// A camera whose device fails a capability read (its way of saying it lacks the capability) is offered none of
// what the camera chosen before it offered.
TEST_F(CSmartPictureWndTest, ACapabilityTheDeviceLacksOffersNothingOfThePreviousCamera)
{
    const char kBare[] = R"({"capture": {"pictureSearch": true}})";
    {
        // The window reference lives in this inner scope, so the second half can open a window of
        // another type under the same name.
        CSmartPictureWnd& window = Window(Tessel::SMART_PICTURE_FACE);
        Check({"cam-1"});
        ASSERT_EQ(ItemData(window.ui.m_pSearchTypeCmb).size(), 4);
        ASSERT_TRUE(window.m_capFaceDataLibrary.supportFCSearchByORVIX);
        // Both cameras belong to one device, so replacing its entry between the two checks makes
        // the second camera appear to lack what the first one offered.
        ASSERT_TRUE(CravelSim::SetDeviceEntry(kCameraAddress, kSimPort, kBare));
        Check({"cam-2"});
        EXPECT_EQ(ItemData(window.ui.m_pSearchTypeCmb), (QStringList{"EventType", "Picture", "Name"}));
        // A failed read has to leave an empty capability. If the old structure were left alone,
        // the first camera's age groups would still be offered for the second.
        EXPECT_TRUE(window.m_capCaptureSearch.vecAgeGroups.empty());
        EXPECT_FALSE(window.m_capFaceDataLibrary.supportFCSearchByORVIX);
        EXPECT_FALSE(window.m_capFaceDataLibrary.bResultCountToShow);
        // The opposite case: a read that succeeds still counts when others of the same device
        // fail.
        EXPECT_TRUE(window.m_capJpegCapture.bPictureSearch) << "the capability it has is read";
        m_window.reset();
    }
    // The full entry is put back, so the human body window starts from a camera that does have the
    // capability.
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kCameraAddress, kSimPort, kCameraEntry));
    CSmartPictureWnd& window = Window(Tessel::SMART_PICTURE_HUMAN);
    Check({"cam-1"});
    ASSERT_TRUE(window.m_bHumanSearchSupported);
    ASSERT_TRUE(window.ui.m_pPage_Human->isEnabled());
    // A device that no longer answers fails the read of the intelligent capability as well.
    ASSERT_TRUE(DAXO_Logout_V30(m_cameraLogin));
    Check({"cam-2"});
    EXPECT_FALSE(window.m_bHumanSearchSupported);
    EXPECT_FALSE(window.m_bHumanEventTypeSupported);
    // The page has to be disabled again; it was enabled for the first camera a few lines above.
    EXPECT_FALSE(window.ui.m_pPage_Human->isEnabled());
}

// Each search type shows its own conditions and hides the others'; the result count follows the device's flag.
TEST_F(CSmartPictureWndTest, EachSearchTypeShowsItsConditions)
{
    // Language 1 puts all four search types into the box without any camera being checked, and
    // each of the four rows needs its type there.
    OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->SaveConfigXml(
        Vistrel::CClientConfigManager::ClientLanguage, QStringLiteral("1"), false);
    CSmartPictureWnd& window = Window(Tessel::SMART_PICTURE_FACE);
    Ui::CSmartPictureWnd& ui = window.ui;
    struct Row
    {
        QString data;
        QWidget* page; // null: the stacked widget hidden
        QList<QWidget*> shown;
        QList<QWidget*> hidden;
    };
    const QList<QWidget*> eventType{ui.m_pLabelEventType, ui.m_pComboBoxEventType};
    const QList<QWidget*> name{ui.m_pNameLabel, ui.m_pNameLineEdit};
    const QList<QWidget*> picture{ui.m_pFrame_PictureFace, ui.m_pBtn_SelectPicture, ui.label_11,
                                  ui.m_pLineEdit_PicSimilarity};
    const Row rows[] = {
        {"EventType", nullptr, eventType, name + QList<QWidget*>{ui.m_pBtnSecondSearch}},
        {"Picture", ui.m_pPage_FaceWithPicture, picture, eventType + name},
        {"Name", nullptr, name, eventType + QList<QWidget*>{ui.m_pBtnSecondSearch}},
        {"Facial Features", ui.m_pPage_FaceAppearance, {}, eventType + name + QList<QWidget*>{ui.m_pBtnSecondSearch}},
    };
    for (const bool resultCount : {false, true})
    {
        // The flag is set directly in the window, so both values can be tested without changing
        // the device and checking cameras again.
        window.m_capFaceDataLibrary.bResultCountToShow = resultCount;
        for (const Row& row : rows)
        {
            SCOPED_TRACE(row.data.toStdString() + (resultCount ? " with" : " without") + " the result count");
            // Everything starts the other way round, so each row shows what it sets itself.
            for (QWidget* widget : row.shown)
            {
                widget->hide();
            }
            for (QWidget* widget : row.hidden)
            {
                widget->show();
            }
            // The stack starts visible where the row expects it hidden and hidden where the row
            // names a page, so a slot that leaves it alone fails either way.
            ui.stackedWidget->setVisible(row.page == nullptr);
            ui.m_pSearchNumLineEdit->setVisible(!resultCount);
            // Moved off the first entry, because the "EventType" row expects the slot to bring it
            // back to 0.
            ui.m_pComboBoxEventType->setCurrentIndex(2);
            const int index = ui.m_pSearchTypeCmb->findData(row.data);
            ASSERT_GE(index, 0);
            // The slot is called directly. A change through the box would emit nothing when the
            // index is already the current one, and the row would test nothing.
            window.OnChangeSearchType(index);
            EXPECT_EQ(ui.stackedWidget->isVisible(), row.page != nullptr);
            // While the stack is hidden its current page has no effect, so it is compared just for
            // the rows that show one.
            if (row.page != nullptr)
            {
                EXPECT_EQ(ui.stackedWidget->currentWidget(), row.page);
            }
            for (QWidget* widget : row.shown)
            {
                EXPECT_TRUE(widget->isVisible()) << widget->objectName().toStdString();
            }
            for (QWidget* widget : row.hidden)
            {
                EXPECT_FALSE(widget->isVisible()) << widget->objectName().toStdString();
            }
            if (row.data == "EventType")
            {
                EXPECT_EQ(ui.m_pComboBoxEventType->currentIndex(), 0);
            }
            EXPECT_EQ(ui.m_pSearchNumLabel->isVisible(), resultCount);
            EXPECT_EQ(ui.m_pSearchNumLineEdit->isVisible(), resultCount);
        }
    }
    // An index without a search type changes nothing.
    const bool stacked = ui.stackedWidget->isVisible();
    // A combo box reports -1 when it has no current entry. The last row left the features page and
    // a visible count, and both must survive the call.
    window.OnChangeSearchType(-1);
    EXPECT_EQ(ui.stackedWidget->isVisible(), stacked);
    EXPECT_EQ(ui.stackedWidget->currentWidget(), ui.m_pPage_FaceAppearance);
    EXPECT_TRUE(ui.m_pSearchNumLineEdit->isVisible());
}

// The end of a prefetch fills the neighbour page of its direction, unless its result is no longer wanted or the
// search reads its pages by index.
TEST_F(CSmartPictureWndTest, TheSearchThreadsEndFillsTheNeighbourPageItRanFor)
{
    struct Row
    {
        const char* name;
        bool abandoned;
        int mode;
        bool orvix;
        int direction;
        // The expected sizes of the two neighbour pages: 3 means the page was left as it was, 25
        // that the prefetch filled it.
        std::size_t previous;
        std::size_t next;
    };
    const Row rows[] = {
        {"forward", false, 0, false, 2, 3, 25},
        {"back", false, 4, false, 1, 25, 3},
        {"all faces read by index", false, 1, false, 2, 3, 3},
        {"all faces over the HTTP interface", false, 1, true, 1, 25, 3},
        {"abandoned", true, 0, false, 2, 3, 3},
    };
    CSmartPictureWnd& window = Window(Tessel::SMART_PICTURE_FACE);
    Check({"cam-1"});
    // A real search comes first, because it gives the cameras and the description that the thread
    // is started with below.
    window.OnSearchBtnClicked();
    ASSERT_TRUE(WaitFor([&] { return window.m_bSearchFinished.load(); }));
    Turn();
    ASSERT_FALSE(window.m_vecSearchCameras.empty());
    // Three empty records stand for old contents. The size differs from a full page of 25, so
    // replaced and untouched pages are told apart by counting.
    const std::vector<Rekmo::FCImageInfo> old(3);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        window.m_nFaceSearchMode = row.mode;
        // Mode 1 appears twice in the rows with this flag different: without it the results are
        // read by index and nothing is stored, with it the prefetched page goes into the cache.
        window.m_capFaceDataLibrary.supportCaptureSearchByORVIX = row.orvix;
        window.m_nPrefetchDirection = row.direction;
        window.m_vecFacePrevPage = old;
        window.m_vecFaceNextPage = old;
        window.m_bSearchAbandoned = row.abandoned;
        // Set beforehand to see who clears it: a normal run leaves it as it is, an abandoned one
        // takes it back.
        window.m_bSearchError = true;
        // Without this the wait below would see the flag of the previous run and return before the
        // thread has done anything.
        window.m_bSearchFinished = false;
        // A copy, so the window's description does not change from row to row. It asks for one
        // page, the second, at position 25.
        Cravel::FCRecognitionSearchDescriptionXML page = window.m_descFCRecognition;
        page.iSearchResultPosition = 25;
        page.iMaxResults = 25;
        window.m_searchThread.SetParams(Tessel::CSearchThread::KindFace, 2, window.m_vecSearchCameras, page);
        window.m_searchThread.start();
        ASSERT_TRUE(WaitFor([&] { return window.m_bSearchFinished.load(); }));
        // Direction 2 fills the next page and direction 1 the previous one; the other neighbour
        // keeps its three old records.
        EXPECT_EQ(window.m_vecFacePrevPage.size(), row.previous);
        EXPECT_EQ(window.m_vecFaceNextPage.size(), row.next);
        // Being abandoned holds for one run: the end of the thread takes the flag back, so the
        // next prefetch is not thrown away too.
        EXPECT_FALSE(window.m_bSearchAbandoned);
        EXPECT_EQ(window.m_bSearchError.load(), !row.abandoned) << "only an abandoned run forgets its error";
    }
}

TEST_F(CSmartPictureWndTest, TheHumanBodyWindowFollowsItsCapabilitiesAndCheckBoxes)
{
    // Language 1 makes the "Appearance" box available, which the first half of this test ticks.
    OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->SaveConfigXml(
        Vistrel::CClientConfigManager::ClientLanguage, QStringLiteral("1"), false);
    CSmartPictureWnd& window = Window(Tessel::SMART_PICTURE_HUMAN);
    Ui::CSmartPictureWnd& ui = window.ui;
    Check({"cam-1"});
    EXPECT_TRUE(window.m_bHumanSearchSupported);
    EXPECT_TRUE(ui.m_pPage_Human->isEnabled());
    EXPECT_EQ(ItemData(ui.m_pComboBoxEventType), (QStringList{"unlimit", "humanRecognition"}));
    ui.m_pCheckBoxHumanMode->setChecked(true);
    // Programmatic ticking emits toggled() but no clicked(), so the slot has to be called by hand.
    // The same holds for the other boxes in this test.
    window.OnCheckBoxHumanModeClicked();
    // The boxes exclude each other through their slots: choosing the appearance unticks the search
    // by picture and switches the page.
    EXPECT_FALSE(ui.m_pCheckBoxByPicture->isChecked());
    EXPECT_EQ(ui.stackedWidget->currentWidget(), ui.m_pPage_Human);
    EXPECT_TRUE(ui.m_pComboBoxEventType->isVisible());

    // Without the third list the event types stay hidden, even with "Appearance" ticked.
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kCameraAddress, kSimPort,
                                          R"({"intelli": {"humanAttributes": ["gender"], "humanEventTypes":
                                              ["unlimit", "humanRecognition"]}})"));
    // The other camera of the same device is checked to have the changed entry read. The new entry
    // also names the gender alone, so the age box goes.
    Check({"cam-2"});
    EXPECT_FALSE(window.m_bHumanEventTypeSupported);
    EXPECT_FALSE(ui.m_pComboBoxEventType->isVisible());
    EXPECT_FALSE(ui.m_pComboBoxAge->isVisible());
    // The slot runs once more with the box still ticked, to show that the click does not bring the
    // event types back against the capability.
    window.OnCheckBoxHumanModeClicked();
    EXPECT_FALSE(ui.m_pComboBoxEventType->isVisible());

    // The opposite direction: the search by picture takes over, unticks the appearance box and
    // brings its own page and button back.
    ui.m_pCheckBoxByPicture->setChecked(true);
    window.OnCheckBoxByFaceClicked();
    EXPECT_FALSE(ui.m_pCheckBoxHumanMode->isChecked());
    EXPECT_EQ(ui.stackedWidget->currentWidget(), ui.m_pPage_FaceWithPicture);
    EXPECT_TRUE(ui.m_pBtn_SelectPicture->isVisible());
    ui.m_pCheckBoxHumanFalse->setChecked(true);
    window.OnCheckBoxHumanFalseClicked();
    EXPECT_FALSE(ui.m_pCheckBoxByPicture->isChecked());
    // Searching for false alarms needs neither a picture nor attributes, so the whole stack is
    // hidden.
    EXPECT_FALSE(ui.stackedWidget->isVisible());
    // Unticking it leaves all three boxes off, so there is still no page to show.
    ui.m_pCheckBoxHumanFalse->setChecked(false);
    window.OnCheckBoxHumanFalseClicked();
    EXPECT_FALSE(ui.stackedWidget->isVisible());
}

// The human body description of each choice: by a picture's target, by appearance (a Chinese client), or
// neither, with the false-alarm choice; every one asks page 1 of the checked channels over the HTTP interface.
TEST_F(CSmartPictureWndTest, AHumanBodySearchDescribesTheChosenWay)
{
    // The three ways exclude each other in the window, so each gets a window of its own in the
    // loop below.
    enum Way
    {
        ByPicture,
        ByAppearance,
        FalseAlarmsOnly
    };
    const QString path = WriteJpeg(QString::fromStdString(PathOf("pictures")), "walker.jpg", 400, 600);
    CSmartPictureWnd::SetFileDialogHook([&](const QString&, const QString&, const QString&) { return path; });
    const auto language = [](const char* value)
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->SaveConfigXml(
            Vistrel::CClientConfigManager::ClientLanguage, QString::fromLatin1(value), false);
    };
    // The guard puts language 0 back when the test ends, also when a failing ASSERT leaves the
    // body early. Tests that run later would otherwise find the language of the last row.
    CScopeGuard english([&] { language("0"); });
    for (Way way : {ByPicture, ByAppearance, FalseAlarmsOnly})
    {
        SCOPED_TRACE(way);
        // The appearance box is offered in language 1, so that way needs it; the language is saved
        // before the window is built.
        language(way == ByAppearance ? "1" : "0");
        CSmartPictureWnd& window = Window(Tessel::SmartPictureHuman);
        Ui::CSmartPictureWnd& ui = window.ui;
        Check({"cam-1", "cam-2"});
        if (way == ByPicture)
        {
            window.OnSelectPicture();
            ASSERT_FALSE(window.m_listSearchPicKeys.isEmpty());
            // 65 differs from the window's default of 50, so the value found in the description
            // must come from this field.
            ui.m_pLineEdit_PicSimilarity->setText(QStringLiteral("65"));
        }
        else if (way == ByAppearance)
        {
            ui.m_pCheckBoxHumanMode->setChecked(true);
            window.OnCheckBoxHumanModeClicked();
            ASSERT_TRUE(ui.m_pComboBoxEventType->isVisible());
            // Index 1 is "humanRecognition", the entry that the description has to carry below.
            ui.m_pComboBoxEventType->setCurrentIndex(1);
            ui.m_pComboBoxAge->setCurrentIndex(ui.m_pComboBoxAge->count() - 1);
        }
        else
        {
            ui.m_pCheckBoxHumanFalse->setChecked(true);
            window.OnCheckBoxHumanFalseClicked();
        }
        Journal::Clear();
        window.OnSearchBtnClicked();
        EXPECT_EQ(JournalCalls("SearchHumanImages").size(), 1u);
        const Cravel::HumanRecognitionSearchDescriptionXML& description = window.m_descHumanRecognition;
        EXPECT_FALSE(description.strSearchID.empty());
        EXPECT_EQ(description.strStartTime, ui.m_pStartTime->dateTime().toString(Qt::ISODate).toStdString());
        EXPECT_EQ(description.strEndTime, ui.m_pEndTime->dateTime().toString(Qt::ISODate).toStdString());
        ASSERT_EQ(description.vecChannels.size(), 2u);
        // Channel 2 comes second, so the channels follow the order in which the cameras were
        // checked.
        EXPECT_EQ(description.vecChannels[1].iChannelNo, 2);
        EXPECT_EQ(description.iSearchResultPosition, 0);
        EXPECT_EQ(description.iMaxResults, 50);
        // The count field was not touched, so its default of 1000 goes into the description.
        EXPECT_EQ(description.iResultsToShow, 1000);
        EXPECT_EQ(description.bFalseAlarm, way == FalseAlarmsOnly);
        // A search for false alarms describes no person, so its list of modes is empty; the two
        // other ways carry one entry each.
        EXPECT_EQ(description.vecHumanModes.size(), way == FalseAlarmsOnly ? 0u : 1u);
        if (way == ByPicture)
        {
            // Checked once more as a fatal assertion, because indexing an empty vector on the next
            // line would be undefined.
            ASSERT_EQ(description.vecHumanModes.size(), 1u);
            EXPECT_EQ(description.vecHumanModes[0].iSimilarity, 65);
            const unsigned int key = ui.m_pFrame_PictureFace->GetSelectedPics(nullptr).first();
            EXPECT_FALSE(description.vecHumanModes[0].strModelData.empty());
            // The model data must be that of the selected cut-out, taken from the map that the
            // picture analysis filled.
            EXPECT_EQ(description.vecHumanModes[0].strModelData, window.m_mapSearchFaceInfo.value(key).strModelData);
            EXPECT_TRUE(description.strEventType.empty()) << "the event types are hidden";
        }
        else if (way == ByAppearance)
        {
            ASSERT_EQ(description.vecHumanModes.size(), 1u);
            EXPECT_EQ(description.vecHumanModes[0].strAgeGroup,
                      ui.m_pComboBoxAge->currentData(Qt::UserRole).toString().toStdString());
            // A search by appearance carries attributes and no model data, so the two ways do not
            // mix in one description.
            EXPECT_TRUE(description.vecHumanModes[0].strModelData.empty());
            EXPECT_EQ(description.strEventType, "humanRecognition");
        }
        m_window.reset();
    }
}

// A device that lists one human event type keeps it chosen when "Appearance" shows the event types, and the
// search asks for it.
TEST_F(CSmartPictureWndTest, AHumanBodyDeviceWithOneEventTypeKeepsItChosen)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->SaveConfigXml(
        Vistrel::CClientConfigManager::ClientLanguage, QStringLiteral("1"), false);
    // Each row pairs the types a device lists with the one expected to be chosen. One type is kept
    // whichever it is; with both listed, the second is chosen.
    const std::pair<const char*, const char*> rows[] = {
        {R"(["unlimit"])", "unlimit"},
        {R"(["humanRecognition"])", "humanRecognition"},
        {R"(["unlimit", "humanRecognition"])", "humanRecognition"},
    };
    for (const auto& [types, chosen] : rows)
    {
        SCOPED_TRACE(types);
        ASSERT_TRUE(CravelSim::SetDeviceEntry(
            kCameraAddress, kSimPort,
            std::string(R"({"intelli": {"humanAttributes": ["age_group"], "humanEventTypes": )") + types +
                R"(, "humanEventTypeList": ["unlimit"], "humanMultiChannel": true}})"));
        CSmartPictureWnd& window = Window(Tessel::SMART_PICTURE_HUMAN);
        // The appearance box is ticked before the camera is checked, so the event types arrive
        // while the box is already on.
        window.ui.m_pCheckBoxHumanMode->setChecked(true);
        window.OnCheckBoxHumanModeClicked();
        Check({"cam-1"});
        ASSERT_TRUE(window.ui.m_pComboBoxEventType->isVisible());
        EXPECT_EQ(window.ui.m_pComboBoxEventType->currentData(Qt::UserRole).toString(), chosen);
        window.OnSearchBtnClicked();
        // The type chosen in the box has to reach the description as well, not just be shown.
        EXPECT_EQ(window.m_descHumanRecognition.strEventType, chosen);
        m_window.reset();
    }
}

// Right after it is built the form shows the face appearance page; the result buttons and the panels keep the
// sizes the layout relies on.
TEST_F(CSmartPictureWndTest, TheFormStartsOnTheFaceAppearancePageWithItsFixedSizes)
{
    // The form is set up on a plain frame, without the window class, so the values seen are those
    // of the form and not changes made by the window's constructor.
    QFrame frame;
    Ui::CSmartPictureWnd form;
    form.setupUi(&frame);
    EXPECT_EQ(frame.objectName(), "CSmartPictureWnd");
    EXPECT_EQ(frame.size(), QSize(1248, 791));
    EXPECT_EQ(form.stackedWidget->currentIndex(), 6);
    EXPECT_EQ(form.stackedWidget->currentWidget(), form.m_pPage_FaceAppearance);
    // Qt's largest widget size, meaning that no maximum is set in that direction.
    constexpr int kAny = QWIDGETSIZE_MAX;
    const struct
    {
        QWidget* widget;
        QSize minimum;
        QSize maximum;
    } rows[] = {
        {form.widget, {220, 100}, {220, kAny}},
        {form.label, {0, 30}, {kAny, kAny}},
        {form.m_pLocationViewWidget, {0, 23}, {kAny, 23}},
        {form.stackedWidget, {0, 0}, {kAny, 250}},
        {form.m_pLabelEventType, {0, 0}, {kAny, 20}},
        {form.m_pComboBoxEventType, {0, 0}, {kAny, 25}},
        {form.m_pLineEdit_Plate, {0, 25}, {kAny, 25}},
        {form.scrollArea, {0, 120}, {kAny, kAny}},
        {form.m_pFrame_PictureFace, {200, 120}, {kAny, kAny}},
        {form.m_pBtn_SelectPicture, {0, 24}, {kAny, 24}},
        {form.m_pLineEdit_PicSimilarity, {0, 25}, {kAny, 25}},
        {form.m_pPage_Human, {0, 0}, {kAny, 200}},
        {form.m_pSearchBtn, {0, 40}, {kAny, kAny}},
        {form.m_pBtn_SelectAll, {75, 30}, {75, 30}},
        {form.m_pBtn_Export, {75, 30}, {75, 30}},
        {form.m_pBtn_Return, {75, 30}, {75, 30}},
        // Shown from the start, it is wide enough for its text on one line.
        {form.m_pBtn_PicExport, {130, 30}, {130, 30}},
        {form.m_pBtnSecondSearch, {75, 30}, {75, 30}},
        {form.m_pBtn_CurrentPage, {75, 30}, {75, 30}},
        {form.m_pBtn_Download, {75, 30}, {75, 30}},
        {form.m_pPageController, {0, 30}, {kAny, 30}},
        {form.widget_3, {260, 0}, {kAny, kAny}},
        {form.m_pMoreBtn, {0, 20}, {60, kAny}},
        {form.m_pFrame_BigPicture, {0, 320}, {kAny, kAny}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.widget->objectName().toStdString());
        EXPECT_EQ(row.widget->minimumSize(), row.minimum);
        EXPECT_EQ(row.widget->maximumSize(), row.maximum);
    }
}

// The attribute boxes stand two to a row in the narrow condition panel: a large font steps down until every
// item shows whole beside the box's arrow.
TEST_F(CSmartPictureWndTest, AttributeBoxesShowTheirWholeItemsInTheNarrowPanel)
{
    CSmartPictureWnd& window = Window(Tessel::SMART_PICTURE_FACE);
    Ui::CSmartPictureWnd& ui = window.ui;
    QFont large = window.font();
    large.setPointSizeF(18.0);
    // The large font is set on the page, from which the boxes inherit it, before the camera fills
    // them. The fitting then starts from 18 points and has to step down.
    ui.m_pPage_FaceAppearance->setFont(large);
    // One value per attribute is enough: the test is about the width of the texts, not about their
    // number.
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kCameraAddress, kSimPort,
                                          R"({"capture": {"pictureSearch": true}, "faceLibrary": {},
                                              "captureSearch": {"ageGroups": ["young"], "genders": ["male"],
                                              "glasses": ["yes"], "smiles": ["yes"]}})"));
    Check({"cam-1"});
    const int index = ui.m_pSearchTypeCmb->findData(QStringLiteral("Facial Features"));
    ASSERT_GE(index, 0);
    ui.m_pSearchTypeCmb->setCurrentIndex(index);
    Turn();
    ASSERT_EQ(ui.stackedWidget->currentWidget(), ui.m_pPage_FaceAppearance);
    for (QComboBox* combo : {ui.m_pComboBoxFaceAge, ui.m_pComboBoxFaceGender, ui.m_pComboBoxFaceGlass,
                             ui.m_pSmileComboBox, ui.m_pComboBoxMask})
    {
        SCOPED_TRACE(combo->objectName().toStdString());
        ASSERT_TRUE(combo->isVisible());
        // An empty box would pass the width check without testing anything.
        ASSERT_GT(combo->count(), 0);
        QStyleOptionComboBox option;
        // The option takes over the state and size of the box, so the style computes the text area
        // for this box as it stands now.
        option.initFrom(combo);
        const int room =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
        for (int i = 0; i < combo->count(); ++i)
        {
            EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->itemText(i)), room)
                << combo->itemText(i).toStdString();
        }
        // The steps down have a floor: a text may not be made to fit by shrinking below 7 points.
        // QFontInfo gives the size actually used, which can differ from the size asked for.
        EXPECT_GE(QFontInfo(combo->font()).pointSizeF(), 7.0);
    }
}

TEST_F(CSmartPictureWndTest, APictureWithTwoFacesGivesTwoCutOutsAndTheSearchUsesTheFirst)
{
    // The picture is wider than tall, 800 by 400, in which the simulated analysis finds two faces;
    // the tall pictures in other tests give one.
    const QString wide = WriteJpeg(QString::fromStdString(PathOf("pictures")), "two-faces.jpg", 800, 400);
    CSmartPictureWnd::SetFileDialogHook(
        [wide](const QString&, const QString&, const QString& filter)
        {
            // The hook also checks the file filter with which the window opens its dialog.
            EXPECT_EQ(filter, "Picture Files(*.jpg *.jpeg)");
            return wide;
        });
    CSmartPictureWnd& window = Window(Tessel::SMART_PICTURE_FACE);
    Check({"cam-1"});
    window.ui.m_pSearchTypeCmb->setCurrentIndex(1);
    window.OnSelectPicture();
    ASSERT_EQ(window.m_listSearchPicKeys.size(), 2);
    EXPECT_EQ(window.m_mapSearchFaceModelsOrvix.size(), 2);
    // The first cut-out is selected without any click, and the search below uses the selected one.
    EXPECT_EQ(window.ui.m_pFrame_PictureFace->GetSelectedPics(nullptr),
              (QList<unsigned int>{window.m_listSearchPicKeys.first()}));
    EXPECT_EQ(window.m_nSearchStep, -1);
    // Both cut-outs are shown side by side, none left on a page the list has no navigator for.
    Turn();
    const QList<OxelGUIToolkit::CPicBaseLabel*> shown = window.ui.m_pFrame_PictureFace->GetShownLabels();
    ASSERT_EQ(shown.size(), 2);
    // Equal y positions mean that both stand in one row.
    EXPECT_EQ(shown.at(0)->y(), shown.at(1)->y());
    EXPECT_EQ(JournalCalls("GetFaceImagesByLocalImageByORVIX").size(), 1u);

    window.OnSearchBtnClicked();
    EXPECT_EQ(window.m_nFaceSearchMode, 0);
    // Two faces were found, but just the selected one goes into the description.
    ASSERT_EQ(window.m_descFCRecognition.vecFCModes.size(), 1u);
    // No similarity was typed, so the face window's default of 80 is sent.
    EXPECT_EQ(window.m_descFCRecognition.vecFCModes[0].iSimilarity, 80);
    EXPECT_EQ(window.m_descFCRecognition.vecFCModes[0].strModelData,
              window.m_mapSearchFaceModelsOrvix.first().strModelData);
    EXPECT_TRUE(window.m_descFCRecognition.bByPicture);
    // A search by picture takes the typed count, here its default of 1000, while the search for
    // all faces fixes it at 25.
    EXPECT_EQ(window.m_descFCRecognition.iResultsToShow, 1000);
    ASSERT_FALSE(window.m_listResultKeys.isEmpty());
    // Results of a search by picture are captioned with their similarity; those of the search for
    // all faces carry no caption.
    const QString caption = window.ui.m_pFrame_PictureResult->GetLabelTip(window.m_listResultKeys.first());
    EXPECT_TRUE(caption.startsWith("Similarity:")) << caption.toStdString();
    EXPECT_TRUE(caption.endsWith("%"));
}

TEST_F(CSmartPictureWndTest, PictureFileNamesAndCancelledDialogs)
{
    const QString folder = QString::fromStdString(PathOf("pictures"));
    // The extension counts: 60 letters and ".jpg" make 64 characters, the longest name accepted,
    // and 61 letters make 65, the first one refused.
    const QString name64 = QString(60, QLatin1Char('a')) + QStringLiteral(".jpg");
    const QString name65 = QString(61, QLatin1Char('a')) + QStringLiteral(".jpg");
    const QString accepted = WriteJpeg(folder, name64, 300, 400);
    const QString refused = WriteJpeg(folder, name65, 300, 400);
    CSmartPictureWnd& window = Window(Tessel::SMART_PICTURE_FACE);
    Check({"nvr-1"});

    CSmartPictureWnd::SetFileDialogHook([&](const QString&, const QString&, const QString&) { return refused; });
    window.OnSelectPicture();
    // The two literals join into one string, so this is a single notice with two sentences.
    EXPECT_EQ(NoticeTexts(), QStringList{"Not more than 64 characters are allowed by picture name."
                                         "Selecting the picture failed."});
    // The path is stored even though the name is refused; what must not happen is that a face is
    // taken from it.
    EXPECT_EQ(window.m_strSearchPicPath, refused);
    EXPECT_TRUE(window.m_listSearchPicKeys.isEmpty());

    // The library's own analysis finds one face in a picture taller than wide.
    CSmartPictureWnd::SetFileDialogHook([&](const QString&, const QString&, const QString&) { return accepted; });
    window.OnSelectPicture();
    EXPECT_EQ(window.m_listSearchPicKeys.size(), 1);
    EXPECT_EQ(window.m_mapSearchFaceModels.size(), 1);

    CSmartPictureWnd::SetFileDialogHook([&](const QString&, const QString&, const QString&) { return QString(); });
    window.OnSelectPicture();
    // Cancelling clears the path but keeps the cut-out found before, so the search by picture
    // still has its face.
    EXPECT_TRUE(window.m_strSearchPicPath.isEmpty());
    EXPECT_EQ(window.m_listSearchPicKeys.size(), 1);
}

TEST_F(CSmartPictureWndTest, AVehicleWindowCannotSearchByPicture)
{
    const QString path = WriteJpeg(QString::fromStdString(PathOf("pictures")), "car.jpg", 300, 200);
    CSmartPictureWnd::SetFileDialogHook([&](const QString&, const QString&, const QString&) { return path; });
    CSmartPictureWnd& window = Window(Tessel::SMART_PICTURE_VEHICLE);
    Check({"nvr-1"});
    window.OnSelectPicture();
    // Guards the call of last() on the next line, which must not run on an empty list.
    ASSERT_FALSE(NoticeTexts().isEmpty());
    EXPECT_TRUE(NoticeTexts().last().startsWith("Select picture failed."));
    EXPECT_TRUE(window.m_listSearchPicKeys.isEmpty());
}

TEST_F(CSmartPictureWndTest, ANameSharedByThreePersonsOpensTheChooserAndSearchesForTheChosenOne)
{
    CSmartPictureWnd& window = Window(Tessel::SMART_PICTURE_FACE);
    Check({"cam-1"});
    // Index 2 is the search by name.
    window.ui.m_pSearchTypeCmb->setCurrentIndex(2);
    window.ui.m_pNameLineEdit->setText(QStringLiteral("Sam Taylor"));
    int offered = -1;
    // The hook takes the place of the chooser dialog. It gets the records found with their
    // pictures and returns the chosen number counted from one, or -1 for cancelled.
    CSmartPictureWnd::SetChooserHook(
        [&](const std::vector<Rekmo::FaceLibImageInfo>& records, const QList<QPixmap>& pictures)
        {
            offered = static_cast<int>(records.size());
            EXPECT_EQ(pictures.size(), offered);
            return 2;
        });
    window.OnSearchBtnClicked();
    EXPECT_EQ(offered, 3);
    // The choice 2 is the second person, so the description carries the record at index 1.
    EXPECT_EQ(window.m_nByNamePicture, 2);
    ASSERT_EQ(window.m_descFCRecognition.vecPictureInfos.size(), 1u);
    EXPECT_EQ(window.m_descFCRecognition.vecPictureInfos[0].strPID, window.m_vecFaceLibImages[1].strPID);
    EXPECT_TRUE(window.m_descFCRecognition.bByFaceLibPicture);
    // The library lookup by name comes before this, but the face search itself is sent once.
    EXPECT_EQ(JournalCalls("SearchFaceImagesBySubImageByORVIX").size(), 1u);

    // Cancelling the chooser starts no search; a name nobody has shows the notice and disables the exports.
    Journal::Clear();
    // The chooser is offered again by the second search, so an earlier choice is not reused
    // silently.
    CSmartPictureWnd::SetChooserHook([](const auto&, const auto&) { return -1; });
    window.OnSearchBtnClicked();
    EXPECT_TRUE(JournalCalls("SearchFaceImagesBySubImageByORVIX").empty());
    window.ui.m_pNameLineEdit->setText(QStringLiteral("Nobody"));
    // Clears the notices before the search whose notice is checked.
    VistrelSim::Reset();
    window.OnSearchBtnClicked();
    EXPECT_TRUE(NoticeTexts().contains("No file found."));
    EXPECT_TRUE(JournalCalls("SearchFaceImagesBySubImageByORVIX").empty());
    // The first search had enabled the export, so finding nobody has to disable it again.
    EXPECT_FALSE(window.ui.m_pBtn_PicExport->isEnabled());
    EXPECT_FALSE(window.ui.m_pBtn_Download->isEnabled());
}

// Paging a by-name search searches afresh with the same description: the chosen library picture goes with
// every search once.
TEST_F(CSmartPictureWndTest, EverySearchOfAByNameResultSendsItsLibraryPictureOnce)
{
    CSmartPictureWnd& window = Window(Tessel::SMART_PICTURE_FACE);
    Check({"cam-1"});
    window.ui.m_pSearchTypeCmb->setCurrentIndex(window.ui.m_pSearchTypeCmb->findData(QStringLiteral("Name")));
    window.ui.m_pNameLineEdit->setText(QStringLiteral("Sam Taylor"));
    CSmartPictureWnd::SetChooserHook([](const auto&, const auto&) { return 2; });
    window.OnSearchBtnClicked();
    // Mode 3 is the search by name, which this kind of paging belongs to.
    ASSERT_EQ(window.m_nFaceSearchMode, 3);
    ASSERT_GE(window.m_nPageCount, 3);
    // Kept as a copy to compare the description of each later search with the person chosen at
    // first.
    const std::string chosen = window.m_vecFaceLibImages[1].strPID;
    Journal::Clear();
    // Page 3 is two steps from page 1 and back again, so neither change is a single step.
    for (unsigned int page : {3u, 1u})
    {
        SCOPED_TRACE(page);
        window.OnChangePage(page);
        // The size must stay at one: a window that appended the picture for each search would send
        // two or three here.
        ASSERT_EQ(window.m_descFCRecognition.vecPictureInfos.size(), 1u);
        EXPECT_EQ(window.m_descFCRecognition.vecPictureInfos[0].strPID, chosen);
        // A last page may be short: with 60 matches, page 3 shows min(25, 60 - 50) = 10.
        EXPECT_EQ(window.ui.m_pFrame_PictureResult->GetPicNum(),
                  static_cast<int>(std::min(25u, window.m_nTotalMatches - 25 * (page - 1))));
    }
    // Two page changes, two searches; the chooser is not involved again.
    EXPECT_EQ(JournalCalls("SearchFaceImagesBySubImageByORVIX").size(), 2u);
}

TEST(SmartPictureCutOutTest, TheCutOutsFollowTheirGeometry)
{
    QImage picture(1000, 800, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    // The target is 100 by 160 pixels at (400, 240). The cut-out is larger, 128 by 224, because it
    // takes in some of the surroundings.
    EXPECT_EQ(CSmartPictureWnd::GetSubFaceImage(picture, 0.4f, 0.3f, 0.1f, 0.2f).size(), QSize(128, 224));
    // Where the cut-out starts: every pixel tells its own place (x / 4 in red, y / 4 in green).
    QImage places(1000, 800, QImage::Format_RGB32);
    for (int y = 0; y < places.height(); ++y)
    {
        for (int x = 0; x < places.width(); ++x)
        {
            // Dividing by 4 keeps the values within a colour channel: 999 / 4 = 249 and 799 / 4 =
            // 199. The price is that a place is known to within 4 pixels.
            places.setPixel(x, y, qRgb(x / 4, y / 4, 0));
        }
    }
    const QRgb corner = CSmartPictureWnd::GetSubFaceImage(places, 0.4f, 0.3f, 0.1f, 0.2f).pixel(0, 0);
    // The corner lies at (368, 208), which is 32 pixels left of and above the target.
    EXPECT_EQ(qRed(corner), 368 / 4);
    EXPECT_EQ(qGreen(corner), 208 / 4);
    // The target touches the right edge, so the cut-out starts at 880 and ends with the picture:
    // 120 pixels instead of running past it.
    EXPECT_EQ(CSmartPictureWnd::GetSubFaceImage(picture, 0.9f, 0.3f, 0.1f, 0.2f).width(), 1000 - 880);
    // With 0.91 + 0.1 the target reaches beyond the picture. Such a rectangle is not cut at all,
    // and the whole picture comes back.
    EXPECT_EQ(CSmartPictureWnd::GetSubFaceImage(picture, 0.91f, 0.3f, 0.1f, 0.2f).size(), picture.size());
    // x 0.05 with w 0.1: left 0, width 0.25.
    EXPECT_EQ(CSmartPictureWnd::NewGetSubFaceImage(picture, 0.05f, 0.4f, 0.1f, 0.1f).width(), 250);
}

TEST(SmartPictureCutOutTest, DeviceTimesLoseTheirZone)
{
    EXPECT_EQ(CSmartPictureWnd::UtctimeToLocaltime("2026-12-19T08:30:00Z"), "2026-12-19 08:30:00");
    // The offset is dropped and not applied: 08:30 stays 08:30 even with +08:00 behind it. A text
    // already in the plain form passes through unchanged.
    EXPECT_EQ(CSmartPictureWnd::UtctimeToLocaltime("2026-12-19T08:30:00+08:00"), "2026-12-19 08:30:00");
    EXPECT_EQ(CSmartPictureWnd::UtctimeToLocaltime("2026-12-19 08:30:00"), "2026-12-19 08:30:00");
}

TEST_F(CSmartPictureWndTest, TheZoomFitsATileAroundTheTarget)
{
    CSmartPictureWnd& window = Window(Tessel::SMART_PICTURE_VEHICLE);
    // The expected tile follows the list's size: five tiles across and five down, with 25 pixels
    // taken off for the gaps. A list of 625 by 525 gives tiles of 120 by 100.
    const int tileWidth = (window.ui.m_pFrame_PictureResult->width() - 25) / 5;
    const int tileHeight = (window.ui.m_pFrame_PictureResult->height() - 25) / 5;
    // The target below is 5 pixels wide; this makes sure that a tile is clearly larger.
    ASSERT_GT(tileWidth, 20);
    QImage picture(2000, 1600, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    // Smaller than a tile: a tile-sized box (the width with its 16 extra pixels).
    const QImage small = window.GetSubFaceImageZoom(picture, 0.5f, 0.5f, 5.0f / 2000, 5.0f / 1600);
    // Masking with ~2 clears the bit worth 2, so a height of 102 becomes 100 while 100 stays 100.
    // The expected sizes have to repeat this to match exactly.
    EXPECT_EQ(small.height(), tileHeight & ~2);
    EXPECT_EQ(small.width(), (tileWidth + 16) & ~2);
    // Wider than a tile: the box keeps the tile's proportions over the target's width.
    const QImage wide = window.GetSubFaceImageZoom(picture, 0.1f, 0.5f, 0.5f, 0.01f);
    // The target is 0.5 * 2000 = 1000 pixels wide, plus the 16 extra pixels; 1016 has the masked
    // bit clear and stays 1016.
    EXPECT_EQ(wide.width(), (1000 + 16) & ~2);
    // With a tile of 120 by 100 the height would be 1000 * 100 / 120 = 833. The tolerance of 4
    // covers rounding and the masked bit.
    EXPECT_NEAR(wide.height(), 1000.0 * tileHeight / tileWidth, 4);
    // A wide target under a pixel high still gets a tile-shaped box over its width, not an empty picture.
    const QImage flat = window.GetSubFaceImageZoom(picture, 0.1f, 0.5f, 0.5f, 0.0001f);
    // The target is 0.0001 * 1600 = 0.16 pixels high, which is zero as a whole number, yet the box
    // must come out as for the target above.
    EXPECT_EQ(flat.width(), (1000 + 16) & ~2);
    EXPECT_NEAR(flat.height(), 1000.0 * tileHeight / tileWidth, 4);
}

TEST_F(CSmartPictureWndTest, TheChooserKeepsOneTickAndSizesItsRows)
{
    struct Row
    {
        int pictures;
        int height;
    };
    // Five pictures go in one row of 175 pixels, a sixth opens a second row, which makes 350, and
    // without pictures the frame has no height.
    for (const Row& row : {Row{0, 0}, Row{5, 175}, Row{6, 350}})
    {
        SCOPED_TRACE(row.pictures);
        CByNamePicture chooser;
        std::vector<Rekmo::FaceLibImageInfo> records(static_cast<std::size_t>(row.pictures));
        QList<QPixmap> pictures;
        for (int i = 0; i < row.pictures; ++i)
        {
            records[static_cast<std::size_t>(i)].strName = "Person " + std::to_string(i + 1);
            QPixmap picture(40, 60);
            picture.fill(Qt::darkGray);
            pictures << picture;
        }
        // The records are handed over before ShowUI(), which needs their names for the captions of
        // the pictures.
        chooser.SetPictureData(records);
        chooser.ShowUI(pictures);
        EXPECT_EQ(chooser.ui.m_pPictureFrame->height(), row.height);
        EXPECT_EQ(chooser.ui.m_PicNumlabel->text(),
                  QString("%1 target(s) found. Select a target to search.").arg(row.pictures));
        // Without pictures there is nothing to tick, so the rest of the row does not apply.
        if (row.pictures == 0)
        {
            continue;
        }
        OxelGUIToolkit::CPicLabelList* list = chooser.ui.m_pPictureFrame;
        ASSERT_EQ(list->GetShownLabels().size(), row.pictures);
        // Position 1 holds the second person, so captions and pictures keep the order of the
        // records.
        EXPECT_EQ(list->GetShownLabels().at(1)->GetCaption(), "Person 2");
        list->SetPicChecked(1, true);
        list->SetPicChecked(3, true);
        // Ticking 3 has removed the tick from 1, so the chooser cannot end with two persons.
        EXPECT_EQ(list->GetCheckedPics(nullptr), QList<unsigned int>{3});
        OxelGUIToolkitSim::Reset();
        chooser.OnApplyBtn();
        // The number of the ticked picture becomes the result when the choice is applied.
        EXPECT_EQ(chooser.GetByNameSearchPic(), 3);
        chooser.OnCancelBtn();
        // Cancelling gives -1 even after a choice was applied, and a search started from the
        // chooser takes that as no choice.
        EXPECT_EQ(chooser.GetByNameSearchPic(), -1);
        // With no tick left, applying shows a notice and the result stays at -1.
        list->SetPicChecked(3, false);
        chooser.OnApplyBtn();
        EXPECT_EQ(NoticeTexts(), QStringList{"Place select one picture."});
        EXPECT_EQ(chooser.GetByNameSearchPic(), -1);
    }
}

TEST_F(CSmartPictureWndTest, TheFourEntriesNameTheirModulesAndMakeOneWindow)
{
    struct Row
    {
        // A unique_ptr cannot be copied, so the rows are neither const nor copied: the loop takes
        // them by reference and destroys each entry at its end.
        std::unique_ptr<tessel::IAbstractWidget> entry;
        QString frameID;
        QString panel;
        QString menu;
        QString description;
        int kind;
    };
    Row rows[] = {
        {std::make_unique<Tessel::CSmartPictureFaceInterface>(), "SmartPictureFace", "Face Search", "Face Recogination",
         "Search Face Pictures.", 0},
        {std::make_unique<Tessel::CSmartPictureBehaviorInterface>(), "SmartPictureBehavior", "Behavior Analysis",
         "Behavior Analysis", "Search Behavior Analysis Pictures.", 2},
        {std::make_unique<Tessel::CSmartPictureVehicleInterface>(), "SmartPictureVehicle", "Vehicle Recogination",
         "Vehicle Recogination", "Seach Vehicle Recogination Pictures.", 1},
        {std::make_unique<Tessel::CSmartPictureHumanInterface>(), "SmartPictureHuman", "Human Body Search",
         "Human Body Search", "Human Recognition Pictures.", 3},
    };
    for (Row& row : rows)
    {
        SCOPED_TRACE(row.frameID.toStdString());
        tessel::IAbstractWidget& entry = *row.entry;
        EXPECT_EQ(entry.GetFrameID(), row.frameID);
        EXPECT_EQ(entry.GetPanelName(), row.panel);
        EXPECT_EQ(entry.GetTabName(), row.panel);
        EXPECT_EQ(entry.GetMenuName(), row.menu);
        EXPECT_EQ(entry.GetPanelDescription(), row.description);
        EXPECT_FALSE(entry.GetPanelIcon().isNull());
        EXPECT_FALSE(entry.GetTabIcon().isNull());
        EXPECT_FALSE(entry.GetMenuIcon().isNull());
        // The view does not exist until InitUi() is called, while the names and icons above are
        // available without it.
        EXPECT_EQ(entry.GetOperatorView(), nullptr);
        entry.InitUi();
        QWidget* view = entry.GetOperatorView();
        ASSERT_NE(view, nullptr);
        entry.InitUi();
        // A second InitUi() has to keep the same window; a new one would lose the state of the
        // first and leave the old pointer dangling for whoever holds it.
        EXPECT_EQ(entry.GetOperatorView(), view);
        // The cast is valid because these four entries build this window class; the kind shows
        // that each passed on its own type.
        EXPECT_EQ(static_cast<CSmartPictureWnd*>(view)->m_nSearchKind, row.kind);
        EXPECT_EQ(view->size(), QSize(1248, 791));
        EXPECT_TRUE(entry.ShowView());
        EXPECT_FALSE(entry.IsWorking());
        // The entry goes before the next one is made, so the windows of two modules do not exist
        // at the same time.
        row.entry.reset();
    }
}
} // namespace tessel::test

namespace tessel::test
{
namespace
{
// Rows from the first to the last that hold dark text pixels, in the button's text area.
int TextRows(QPushButton& button)
{
    // The button is rendered into an image, so what is measured is the text really drawn and not
    // what the font metrics promise.
    const QImage image = button.grab().toImage();
    const QRect area = Tessel::CWrappedButtonText::TextArea(button);
    int first = -1;
    int last = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
    {
        for (int x = area.left(); x <= area.right(); ++x)
        {
            // value() is the strongest of the three colour channels, so a pixel counts as dark
            // when red, green and blue are all below 110.
            if (image.pixelColor(x, y).value() < 110)
            {
                // The first dark row is kept and the last one moves on, so blank rows between two
                // lines of text are part of the result.
                first = first < 0 ? y : first;
                last = y;
                // One dark pixel settles the row, and the rest of it need not be read.
                break;
            }
        }
    }
    // Both ends count: dark rows from 5 to 20 give 16. A button without any dark pixel gives 0.
    return first < 0 ? 0 : last - first + 1;
}

TEST(SmartPictureResultButtonsTest, LongTextsGoOnTwoLinesWithinTheFixedSize)
{
    QWidget bar;
    std::vector<std::unique_ptr<OxelGUIToolkit::CPushButton>> buttons;
    QList<QPushButton*> applied;
    for (const char* text : {"Picture Export", "Export Current Page", "Segmented export", "Secondary Search", "Export"})
    {
        buttons.push_back(std::make_unique<OxelGUIToolkit::CPushButton>(&bar));
        // The size is fixed before Apply() runs, because the text is fitted to the room the button
        // has.
        buttons.back()->setFixedSize(75, 30);
        buttons.back()->setText(QString::fromLatin1(text));
        applied.append(buttons.back().get());
    }
    // All buttons are handed over together, the short "Export" among them, to show that a text
    // that fits is left alone.
    Tessel::CWrappedButtonText::Apply(applied);
    for (const auto& button : buttons)
    {
        SCOPED_TRACE(button->text().toStdString());
        const QRect area = Tessel::CWrappedButtonText::TextArea(*button);
        const QFont font = Tessel::CWrappedButtonText::FittingFont(*button);
        // Measures the wrapped text in the font chosen for this button. A text too large for the
        // area would give a rectangle beyond it, which the next two checks catch.
        const QRect needed = QFontMetrics(font).boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, button->text());
        EXPECT_LE(needed.width(), area.width());
        EXPECT_LE(needed.height(), area.height());
        // The font may shrink to make the text fit, but not below 6 points.
        EXPECT_GE(font.pointSizeF(), 6.0);
        // Two lines of text stand half as tall again as one line of the font they are drawn in.
        const int rows = TextRows(*button);
        if (button->text() == "Export")
        {
            // A text that fits keeps the style's own one-line drawing.
            EXPECT_TRUE(Tessel::CWrappedButtonText::FitsOnOneLine(*button));
            // Makes sure that some text was found at all; a blank button would also pass the upper
            // limit that follows.
            EXPECT_GT(rows, 0);
            EXPECT_LE(rows, button->fontMetrics().height());
        }
        else
        {
            EXPECT_FALSE(Tessel::CWrappedButtonText::FitsOnOneLine(*button));
            // Written with whole numbers to avoid a fraction: at a font height of 10 the text has
            // to span at least 15 rows.
            EXPECT_GE(rows * 2, QFontMetrics(font).height() * 3);
        }
        // Fitting the text must not resize the button, since the layout counts on 75 by 30.
        EXPECT_EQ(button->size(), QSize(75, 30));
    }
    // The button goes before the bar that holds it, as a form's children do.
    buttons.clear();
}
} // namespace
} // namespace tessel::test
