// The vehicle window of the smart picture search on the library road: tiles cut around each vehicle's own box in
// the whole picture and captioned with its plate, the plate filter, and the detail naming camera and plate.

#include "tests/ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWndTest.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <Rekmo/SearchVehicleImageFile.h>

#include <QtWidgets/QPushButton>

#include <cstring>

namespace tessel::test
{
class CSmartPictureVehicleTest : public CSmartPictureWndTest
{
protected:
    // The recorder's vehicles of the day whose plates hold the text; the window shows them.
    CSmartPictureWnd& Searched(const QString& plate, int shown)
    {
        CSmartPictureWnd& window = Window(Tessel::SmartPictureVehicle);
        // The tile shape follows the list's size: a list that keeps it cuts the same tiles on every look.
        window.ui.m_pFrame_PictureResult->setFixedSize(625, 525);
        QCoreApplication::processEvents();
        SetTotal(30, kRecorderAddress);
        Check({"nvr-1"});
        window.ui.m_pLineEdit_Plate->setText(plate);
        window.OnSearchBtnClicked();
        EXPECT_TRUE(WaitFor(
            [&]
            {
                QCoreApplication::processEvents();
                return window.ui.m_pFrame_PictureResult->GetPicNum() == shown && window.m_nSearchStep == 3;
            }))
            << window.ui.m_pFrame_PictureResult->GetPicNum();
        return window;
    }

    static QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }
};

TEST_F(CSmartPictureVehicleTest, EachTileIsCutAroundItsVehiclesBoxInTheWholePicture)
{
    CSmartPictureWnd& window = Searched(QString(), 25);
    const std::vector<Rekmo::VehicleImageInfo> records = window.m_pSearchController->GetAllSubVehicles(1, 25);
    ASSERT_EQ(records.size(), 25u);
    ASSERT_EQ(window.m_listResultPixmaps.size(), 25);
    for (std::size_t i = 0; i < records.size(); ++i)
    {
        SCOPED_TRACE(i);
        const Rekmo::SubImageInfo& head = records[i].struHead;
        QImage whole;
        ASSERT_TRUE(whole.loadFromData(head.pPicture, static_cast<int>(head.dwPictureLen)));
        const QImage tile = Rgb(window.m_listResultPixmaps.at(static_cast<int>(i)).toImage());
        // The tile window is placed by the box's fractions of the whole picture, not of the box cut out first.
        const QImage expected = Rgb(window.GetSubFaceImageZoom(whole, head.fX, head.fY, head.fWidth, head.fHeight));
        EXPECT_TRUE(tile == expected) << tile.width() << "x" << tile.height() << " instead of " << expected.width()
                                      << "x" << expected.height();
    }
}

// A camera ticked after a search changes the conditions offered, not where that search's pages come from.
TEST_F(CSmartPictureVehicleTest, ACameraTickedAfterTheSearchDoesNotTakeOverItsPages)
{
    CSmartPictureWnd& window = Searched(QString(), 25);
    Check({"cam-1"});
    Journal::Clear();
    auto* next = window.ui.m_pPageController->findChild<QPushButton*>("pNextBtn");
    ASSERT_NE(next, nullptr);
    next->click();
    ASSERT_TRUE(WaitFor(
        [&]
        {
            QCoreApplication::processEvents();
            return window.m_nSearchStep == 3 && window.ui.m_pFrame_PictureResult->GetPicNum() == 5;
        }))
        << window.m_nSearchStep << " " << window.ui.m_pFrame_PictureResult->GetPicNum();
    const std::vector<std::string> paged = JournalCalls("SearchVehicleImagesByIndex");
    ASSERT_EQ(paged.size(), 1u);
    EXPECT_EQ(paged[0].substr(0, paged[0].find(',')), "_nvr-guid");
}

TEST_F(CSmartPictureVehicleTest, ThePlateFiltersAndEachTileAndTheDetailShowTheVehiclesPlate)
{
    struct Row
    {
        const char* plate;
        int shown;
    };
    for (const Row& row : {Row{"A1000", 10}, Row{"A1001", 10}, Row{"A12", 0}})
    {
        SCOPED_TRACE(row.plate);
        OxelGUIToolkitSim::Reset();
        CSmartPictureWnd& window = Searched(QString::fromLatin1(row.plate), row.shown);
        EXPECT_EQ(NoticeTexts().contains("No file found."), row.shown == 0);
        OxelGUIToolkit::CPicLabelList* list = window.ui.m_pFrame_PictureResult;
        const QList<OxelGUIToolkit::CPicBaseLabel*> tiles = list->GetShownLabels();
        ASSERT_EQ(tiles.size(), row.shown);
        for (int i = 0; i < row.shown; ++i)
        {
            const QString plate = list->GetLabelTip(window.m_listResultKeys.at(i));
            EXPECT_EQ(plate, QString::fromLatin1(row.plate) + QString::number(i));
            EXPECT_EQ(tiles.at(i)->GetCaption(), plate);
        }
    }

    // The detail names the camera and the plate, in every language.
    CSmartPictureWnd& window = Searched(QStringLiteral("A1000"), 10);
    ASSERT_TRUE(window.ui.m_pLabelHumanMode->isHidden());
    window.OnPictrueClicked(window.m_listResultKeys.at(3));
    EXPECT_EQ(window.m_uShownResultKey, window.m_listResultKeys.at(3));
    EXPECT_FALSE(window.ui.m_pLabelHumanMode->isHidden());
    const QString name = QString::fromStdString(window.m_pCurrentCamera->GetCameraName());
    EXPECT_EQ(window.ui.m_pLabelHumanMode->text(), "Camera:" + name + "  \nPlate No.:A10003");

    // A relayout keeps the captions with their tiles.
    window.resize(1100, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.ui.m_pFrame_PictureResult->GetLabelTip(window.m_listResultKeys.at(5)), "A10005");
}
} // namespace tessel::test
