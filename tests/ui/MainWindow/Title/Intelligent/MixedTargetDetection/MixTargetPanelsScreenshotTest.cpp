// The five target panels as real windows under a window manager, filled from one synthetic mixed-target alarm
// whose pictures are JPEG test patterns: the corner triangles, the captions and the pictures on screen.

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/BlueWarnDlg.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/FaceNoPropWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/FacePropertyWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetNoIconPropItem.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetPropItem.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSetupWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/ObjNoPropWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/ObjectPropertyWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/VehiclePropertyWid.h"
#include "ui/Public/PublicWidget/PictureWidget.h"
#include "ui_BlueWarnDlg.h"
#include "ui_FaceNoPropWid.h"
#include "ui_FacePropertyWid.h"
#include "ui_MixTargetSetupWid.h"
#include "ui_ObjNoPropWid.h"
#include "ui_ObjectPropertyWid.h"
#include "ui_VehiclePropertyWid.h"

#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"

#include "tests/support/AppFolderTest.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>

#include <QtCore/QBuffer>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

namespace Tessel::test
{
namespace
{
using tessel::test::CountPixels;
using tessel::test::NearColour;
using tessel::test::OnScreen;
const QColor kPattern(255, 140, 0); // the stripes of every test picture

// Orange and dark stripes, so a picture area shows the pattern and not its style-sheet background.
QByteArray Pattern(int width, int height, QColor second)
{
    // RGB32 carries no alpha, and the loop paints the whole surface: each step covers twenty
    // columns, ten orange and ten in the second colour, so a width of 120 takes six steps. A last
    // step that runs past the width is clipped.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int x = 0; x < width; x += 20)
    {
        painter.fillRect(x, 0, 10, height, kPattern);
        painter.fillRect(x + 10, 0, 10, height, second);
    }
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // JPEG is lossy even at quality 95, so the stripes come back slightly off kPattern. That is
    // why the checks on the pictures go through NearColour with a tolerance of 40 and do not
    // compare exact values.
    image.save(&buffer, "JPEG", 95);
    return bytes;
}

// The struct gets a bare pointer into the caller's array, with no copy made here. The array
// therefore has to outlive the use of the struct and must not be resized or reassigned meanwhile;
// the parameter is a non-const reference so that no temporary can be passed.
tessel::AlarmPictureBufferInfo Picture(QByteArray& bytes)
{
    tessel::AlarmPictureBufferInfo picture;
    picture.pPicData = reinterpret_cast<unsigned char*>(bytes.data());
    picture.uiPicLen = static_cast<unsigned int>(bytes.size());
    return picture;
}

// Fills the panels as children of one page, shows the page and polls the screen until the panels
// look painted. One captured image then serves all the colour checks, so they judge the same
// moment.
TEST(MixTargetPanelsScreenshotTest, TheFivePanelsShowTheirPicturesCaptionsAndCornerTriangles)
{
    QByteArray face = Pattern(120, 160, Qt::darkMagenta);
    QByteArray body = Pattern(100, 200, Qt::darkGreen);
    QByteArray car = Pattern(320, 200, Qt::darkBlue);
    QByteArray plate = Pattern(160, 40, Qt::white);

    // The selections are static members, so they are set before the panels below are filled and
    // remain set after the test. The tricycle rider further down is governed by the two-wheel
    // selection, not by the human one.
    CMixTargetSetupWid::m_struFace.dwPersonAttr = ATTR_AGE | ATTR_GENDER | ATTR_GLASSES;
    CMixTargetSetupWid::m_struHuman.dwPersonAttr = ATTR_TOPS | ATTR_BOTTOMS | ATTR_BACKPACK | ATTR_CARRY;
    CMixTargetSetupWid::m_struTwoWheel.dwPersonAttr = ATTR_TOPS | ATTR_GENDER | ATTR_NON_MOTOR_TYPE;
    CMixTargetSetupWid::m_struCar.dwVehicleAttr = ATTR_PLATE_NO | ATTR_VEHICLE_TYPE | ATTR_VEHICLE_COLOR;
    // The item classes take their font sizes when an item is constructed, so both geometries are
    // set before the first panel exists.
    CMixTargetPropItem::SetScreenGeometry(E_Screen_Upto1366);
    CMixTargetNoIconPropItem::SetScreenGeometry(E_Screen_Upto1366);

    tessel::IntelAlarmInfoStruct::IntelAlarmFaceInfo faceInfo;
    faceInfo.nAge = 31;
    faceInfo.nGender = 1;
    faceInfo.nGlasses = 2;
    faceInfo.struSubPic = Picture(face);
    tessel::IntelAlarmInfoStruct::IntelAlarmHumanInfo human;
    human.eTopsColor = tessel::IAPD_COLOR_RED;
    human.eBottomsColor = tessel::IAPD_COLOR_BLUE;
    human.nSleeve = 1;
    human.nBottoms = 2;
    human.nBackpack = 2;
    human.nCarry = 1;
    human.struSubPic = Picture(body);
    // A copy of the human, including the pointer to the same body picture; the two lines after it
    // add only what the human lacks. Both targets therefore show identical bytes in two different
    // panels.
    tessel::IntelAlarmInfoStruct::IntelAlarmHumanInfo rider = human;
    rider.bThreeWheel = 1;
    rider.nGender = 2;
    tessel::IntelAlarmInfoStruct::IntelAlarmVehicleInfo vehicle;
    vehicle.strPlate = "AB12";
    vehicle.nVehicleType = 3;
    vehicle.eVehicleColor = tessel::IAPD_COLOR_YELLOW;
    vehicle.struSubPic = Picture(car);
    vehicle.struPlateSubPic = Picture(plate);

    // The page sits on the stack and is the Qt parent of the panels, so it deletes them at the end
    // of the test. They are created before show() and thus appear together with the page.
    QWidget page;
    page.setWindowTitle(QStringLiteral("Mixed-target panels"));
    page.setStyleSheet(QStringLiteral("QWidget#page { background-color: rgb(20, 25, 45); }"));
    page.setObjectName(QStringLiteral("page"));
    // Large enough for the panels with a margin: the rightmost ends at 930 + 320 = 1250 and the
    // lowest at 620 + 330 = 950. The uncovered strip at the top right is used later to sample the
    // bare page colour.
    page.resize(1260, 960);
    auto* facePanel = new CFacePropertyWid(&page);
    facePanel->setGeometry(10, 10, 410, 338);
    facePanel->SetFaceProp(faceInfo, QStringLiteral("Gate"));
    auto* objectPanel = new CObjectPropertyWid(&page);
    objectPanel->setGeometry(440, 10, 756, 345);
    objectPanel->SetHumanProp(rider, tessel::INTEL_OBJECT_TRICYCLE, QStringLiteral("Gate"));
    auto* vehiclePanel = new CVehiclePropertyWid(&page);
    vehiclePanel->setGeometry(10, 370, 902, 519);
    vehiclePanel->SetProp(vehicle, QStringLiteral("Gate"));
    auto* faceCompact = new CFaceNoPropWid(&page);
    faceCompact->setGeometry(930, 370, 320, 240);
    faceCompact->SetHumanProp(human, tessel::INTEL_OBJECT_HUMAN, faceInfo, QStringLiteral("Gate"));
    auto* objCompact = new CObjNoPropWid(&page);
    objCompact->setGeometry(930, 620, 320, 330);
    objCompact->SetProp(vehicle, QStringLiteral("Gate"));
    page.show();

    // Pairs a panel with the accent of its corner triangle. The two compact panels have no entry,
    // so no triangle is checked for them.
    struct Corner
    {
        QWidget* panel;
        QColor colour;
    };
    const Corner corners[] = {{facePanel, QColor(0xDF, 0x60, 0xFF)},
                              {objectPanel, QColor(0x60, 0xFF, 0xBA)},
                              {vehiclePanel, QColor(242, 217, 117)}};
    const QImage shot = tessel::test::GrabScreenWhen(
        [&](const QImage& image)
        {
            // Positions are mapped to the screen on each attempt, because the window manager may
            // place or move the window after show(). The accent is compared exactly, as it is
            // painted directly and not decoded from a JPEG.
            for (const Corner& c : corners)
            {
                if (image.pixelColor(c.panel->mapToGlobal(QPoint(3, 3))) != c.colour)
                {
                    return false;
                }
            }
            // Waiting for the plate picture of the panel created last guards against capturing a
            // moment when the triangles are painted but the pictures are not. The threshold of 50
            // is only a sign of readiness; the stricter check follows below.
            return CountPixels(image, OnScreen(objCompact->Form().m_pLabelPlate), NearColour(kPattern, 40)) > 50;
        });
    ASSERT_FALSE(shot.isNull()) << "the panels were not painted";
    // Written before the checks, so the picture is there to look at when one of them fails. The
    // relative name puts it in the current working directory.
    shot.save(QStringLiteral("MixTargetPanelsScreenshot.png"));

    for (const Corner& c : corners)
    {
        // Inside the triangle the accent, past its hypotenuse the translucent fill.
        EXPECT_EQ(shot.pixelColor(c.panel->mapToGlobal(QPoint(2, 8))), c.colour);
        EXPECT_NE(shot.pixelColor(c.panel->mapToGlobal(QPoint(12, 12))), c.colour);
    }
    // Every picture area shows the pattern, not its background.
    const CPictureWidget* pictures[] = {facePanel->Form().imgFace,          objectPanel->Form().m_pLabelImage,
                                        vehiclePanel->Form().m_pLabelImage, vehiclePanel->Form().m_pLabelPlate,
                                        faceCompact->Form().imgFace,        faceCompact->Form().imgHuman,
                                        objCompact->Form().m_pLabelImage,   objCompact->Form().m_pLabelPlate};
    for (const CPictureWidget* picture : pictures)
    {
        SCOPED_TRACE(picture->objectName().toStdString());
        // Orange fills half of each source picture, for example 80 of the plate's 160 columns, or
        // 3200 of its 6400 pixels. Asking for 200 leaves room for scaling and for blurred stripe
        // edges.
        EXPECT_GT(CountPixels(shot, OnScreen(picture), NearColour(kPattern, 40)), 200);
    }
    // The face panel's second picture has none: its background shows.
    EXPECT_EQ(CountPixels(shot, OnScreen(facePanel->Form().imgHuman), NearColour(kPattern, 40)), 0);
    // The captions in their blue.
    EXPECT_GT(CountPixels(shot, OnScreen(facePanel), NearColour(QColor(112, 182, 227), 30)), 30);
    EXPECT_GT(CountPixels(shot, OnScreen(vehiclePanel), NearColour(QColor(112, 182, 227), 30)), 30);
    // The translucent fill lightens the page's background inside the panel.
    const QColor fill = shot.pixelColor(objectPanel->mapToGlobal(QPoint(objectPanel->width() - 6, 30)));
    // The object panel starts at y = 10 and ends at x = 440 + 756 = 1196, so the page point (1250,
    // 5) lies outside it and shows the plain background.
    const QColor outside = shot.pixelColor(page.mapToGlobal(QPoint(1250, 5)));
    EXPECT_GT(fill.blue(), outside.blue());
}
// Adds nothing to the base fixture; it gives the dialog test a suite name of its own.
class MixTargetSetupScreenshotTest : public tessel::test::CAppFolderTest
{
};

TEST_F(MixTargetSetupScreenshotTest, TheSettingsDialogShowsItsTabsAndAsksInTheBlueBox)
{
    // The configuration store is a process-wide singleton. It is loaded and given its values
    // before the dialog is constructed, and a value that cannot be saved ends the test at once.
    auto& store = *OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance();
    store.LoadConfigXml(OxelGUIToolkit::GetTargetPathFile(QStringLiteral("Setup.xml")));
    for (const auto& [key, text] : {std::pair<int, const char*>{71, "1,1,1,1"},
                                    {72, "true"},
                                    {73, "/pictures"},
                                    {74, "1"},
                                    {75, "1,0,1"},
                                    {67, "0,3,0"}})
    {
        ASSERT_TRUE(store.SaveConfigXml(key, QString::fromUtf8(text), true));
    }
    CMixTargetSetupWid dialog;
    dialog.resize(859, 840);
    dialog.show();
    const QColor panel(26, 35, 66);
    // Where the window manager placed it, once it did.
    const QImage basic = tessel::test::GrabScreenWhen(
        [&](const QImage& image)
        {
            // The frame is located anew for each image, since its place is settled only when the
            // window manager has mapped the dialog. More than a third of its area in the panel
            // colour counts as painted; the rest is left to controls and text.
            const QRect frame = OnScreen(dialog.Form().frame);
            return CountPixels(image, frame, NearColour(panel, 3)) > frame.width() * frame.height() / 3;
        });
    // Keeps a picture of the whole screen for diagnosis. It has to come before the assertion,
    // which leaves the test when the image is null.
    if (basic.isNull())
    {
        QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral("MixTargetSetupBasic-failed.png"));
    }
    ASSERT_FALSE(basic.isNull()) << "the dialog was not painted";
    basic.save(QStringLiteral("MixTargetSetupBasic.png"));
    // The chosen list buttons filled white, the Save button blue, the preview's white sheet.
    EXPECT_GT(CountPixels(basic, OnScreen(dialog.Form().btnShowFace), NearColour(QColor(255, 255, 255), 60)), 100);
    EXPECT_GT(CountPixels(basic, OnScreen(dialog.Form().btnSaveBasic), NearColour(QColor(73, 114, 197), 10)), 1000);
    EXPECT_GT(CountPixels(basic, OnScreen(dialog.Form().widgetLayoutPreview), NearColour(Qt::white, 3)), 1000);

    // Taken while the first tab is still current: the preview's screen area is needed after the
    // switch, to show that something else is now painted there.
    const QRect previewArea = OnScreen(dialog.Form().widgetLayoutPreview);
    dialog.Form().tabWidget->setCurrentIndex(1);
    // Changes one selection without saving it. The human count becomes three of six, and this
    // pending change is what makes the dialog ask when the tab is left.
    dialog.Form().m_pBtnHat_Human->click();
    // The capture tab replaced the basic one: the preview's white is gone, the chosen button filled.
    const QImage capture = tessel::test::GrabScreenWhen(
        [&](const QImage& image)
        {
            QTabBar* bar = dialog.Form().tabWidget->tabBar();
            // tabRect is relative to the tab bar, so its corner is mapped to screen coordinates
            // while its size carries over unchanged.
            const QRect selectedTab(bar->mapToGlobal(bar->tabRect(1).topLeft()), bar->tabRect(1).size());
            return CountPixels(image, selectedTab, NearColour(QColor(73, 114, 197), 12)) > 200 &&
                   CountPixels(image, previewArea, NearColour(QColor(0xc0, 0xc3, 0xcb), 4)) < 1000 &&
                   CountPixels(image, OnScreen(dialog.Form().m_pBtnHat_Human), NearColour(QColor(255, 255, 255), 60)) >
                       100;
        });
    if (capture.isNull())
    {
        QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral("MixTargetSetupCapture-failed.png"));
    }
    ASSERT_FALSE(capture.isNull());
    capture.save(QStringLiteral("MixTargetSetupCapture.png"));
    EXPECT_TRUE(dialog.Form().labelHuman->text().endsWith(QStringLiteral("(3/6)")));

    bool seen = false;
    // Queued before the tab switch because that call does not return until the question box is
    // closed: the callback runs in the event loop that serves the box. Queued afterwards, nothing
    // would press a button and the test would hang.
    QTimer::singleShot(0, &dialog,
                       [&]
                       {
                           const QImage question = tessel::test::GrabScreenWhen(
                               [&](const QImage& image)
                               {
                                   // The pointer is tested first because the box may not exist yet
                                   // on an early attempt; the later conditions dereference it.
                                   return dialog.m_pWarnDlg != nullptr && dialog.m_pWarnDlg->isVisible() &&
                                          CountPixels(image, OnScreen(dialog.m_pWarnDlg->Form().btnSave),
                                                      NearColour(QColor(73, 114, 197), 10)) > 1000;
                               });
                           seen = !question.isNull();
                           if (seen)
                           {
                               question.save(QStringLiteral("MixTargetSetupQuestion.png"));
                           }
                           // Cancel is pressed even if the box was not recognised on screen, since
                           // otherwise the tab switch below would stay blocked.
                           if (dialog.m_pWarnDlg != nullptr)
                           {
                               dialog.m_pWarnDlg->Form().btnCancel->click();
                           }
                       });
    dialog.Form().tabWidget->setCurrentIndex(0);
    EXPECT_TRUE(seen) << "the question box was not painted";
    // Cancelling drops the unsaved choice, so the count falls from three back to two.
    EXPECT_TRUE(dialog.Form().labelHuman->text().endsWith(QStringLiteral("(2/6)")));
}
} // namespace
} // namespace Tessel::test
