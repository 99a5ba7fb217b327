// The comparison detail dialog: one reused dialog showing matched and failed comparisons in turn, its texts,
// colours, pictures and mark; and the window opening it from a real-time and a history tile.

#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceContrastMoreDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlameForFaceContrastDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/TwoFacePicsMoreInfo.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/TwoFacePicsWidget.h"

#include "ui_FaceContrastMoreDlg.h"
#include "tests/support/CutLabels.h"

#include <OxelGUIToolkit/Sim.h>

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtWidgets/QLayout>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Tessel::test
{
namespace
{
QByteArray Jpeg(QColor colour, QSize size = QSize(50, 80))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

struct Comparison
{
    TwoFacePicsMoreInfo info;
    QByteArray snap;
    QByteArray library;
};

Comparison Matched(QColor library = Qt::blue)
{
    Comparison c;
    c.snap = Jpeg(Qt::darkYellow);
    c.library = Jpeg(library, QSize(300, 120));
    c.info.bContrastSuccess = true;
    c.info.strSnapTime = QStringLiteral("2026-01-02 03:04:05");
    c.info.strCameraName = QStringLiteral("Open Office_Office Camera");
    tessel::IntelAlarmInfoStruct& i = c.info.struIntelAlarmInfo;
    i.strSimilarity = "91";
    i.strName = "A&B <C>";
    i.strSex = "female";
    i.strProvince = "Hebei";
    i.strCity = "Shijiazhuang";
    i.strBirthDate = "2000-01-01";
    i.strCertificateType = "ID Card";
    i.strCertificateNumber = "123456789012345678";
    i.strFDName = "Staff";
    i.strThreshold = "80";
    i.strFDSecondText = "555-0100";
    i.strExtendLine1 = "Department:Sales";
    i.strAgeGroup = "Youth";
    i.strGlasses = "no glasses";
    i.strSnapSex = "Female";
    i.strSmile = "smiling";
    i.strMask = "no mask";
    return c;
}

Comparison Failed(const char* result = "")
{
    Comparison c = Matched();
    c.info.bContrastSuccess = false;
    c.library.clear();
    c.info.struIntelAlarmInfo.strCompareResult = result;
    return c;
}

void Point(Comparison& c)
{
    c.info.pSnapPicBuf = reinterpret_cast<unsigned char*>(c.snap.data());
    c.info.nSnapPicLen = static_cast<unsigned int>(c.snap.size());
    c.info.pLibPicBuf = c.library.isEmpty() ? nullptr : reinterpret_cast<unsigned char*>(c.library.data());
    c.info.nLibPicLen = static_cast<unsigned int>(c.library.size());
}

QPixmap Pic(const QLabel* label)
{
    return label->pixmap(Qt::ReturnByValue);
}

QColor Centre(const QLabel* label)
{
    const QPixmap picture = Pic(label);
    return picture.isNull() ? QColor() : picture.toImage().pixelColor(180, 200);
}

void ExpectMatched(const CFaceContrastMoreDlg& dialog, QColor library)
{
    const Ui_FaceContrastMoreDlg& ui = *dialog.GetForm();
    EXPECT_EQ(ui.m_plabelSimi->text(), QStringLiteral("91%"));
    EXPECT_EQ(ui.m_plabelSimi->palette().color(QPalette::WindowText), QColor(Qt::green));
    EXPECT_TRUE(ui.m_pLableSimilarity->isVisibleTo(&dialog));
    EXPECT_EQ(ui.m_pLableSimilarity->text(), QStringLiteral("Similarity:"));
    EXPECT_EQ(dialog.GetResultMarkFrame()->pos(), QPoint((dialog.width() - 100) / 2, 290));
    EXPECT_TRUE(dialog.GetResultMarkFrame()->styleSheet().contains("ContrastSuccessful100.png"));
    EXPECT_TRUE(ui.m_pLabelName->isVisibleTo(&dialog));
    EXPECT_EQ(ui.m_pLabelName->text(), QStringLiteral("Name:A&B <C>"));
    EXPECT_EQ(ui.m_pLabelName->textFormat(), Qt::PlainText);
    EXPECT_EQ(ui.m_pLabelPhone->text(), QStringLiteral("Phone number:555-0100"));
    EXPECT_EQ(ui.m_pLabelFaceLibraryName->text(), QStringLiteral("Face Picture Library Name:Staff"));
    EXPECT_EQ(ui.m_pLabelCustomFields1->text(), QStringLiteral("Department:Sales"));
    EXPECT_TRUE(ui.m_pLabelCustomFields2->text().isEmpty()) << "no placeholder comes back";
    ASSERT_FALSE(Pic(ui.m_pConstractPic).isNull());
    EXPECT_EQ(Pic(ui.m_pConstractPic).size(), QSize(360, 400)) << "stretched to fill";
    const QColor centre = Centre(ui.m_pConstractPic);
    EXPECT_LT(std::abs(centre.blue() - library.blue()) + std::abs(centre.red() - library.red()), 60);
}

void ExpectFailed(const CFaceContrastMoreDlg& dialog, const QString& text)
{
    const Ui_FaceContrastMoreDlg& ui = *dialog.GetForm();
    EXPECT_EQ(ui.m_plabelSimi->text(), text);
    EXPECT_EQ(ui.m_plabelSimi->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_FALSE(ui.m_pLableSimilarity->isVisibleTo(&dialog));
    EXPECT_FALSE(ui.m_pLabelName->isVisibleTo(&dialog));
    EXPECT_FALSE(ui.m_pLabelCustomFields4->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.GetResultMarkFrame()->pos(), QPoint((dialog.width() - 100) / 2, 310));
    EXPECT_TRUE(dialog.GetResultMarkFrame()->styleSheet().contains("ContrastFaile100.png"));
    EXPECT_TRUE(Pic(ui.m_pConstractPic).isNull());
    EXPECT_EQ(ui.m_pConstractPic->styleSheet(),
              QStringLiteral("border-image:url(:/Tessel/Icon/Images/Public/Icon/EmptyPicture.png);"));
}

TEST(FaceContrastMoreDlgTest, OneDialogShowsMatchedAndFailedComparisonsInTurn)
{
    CFaceContrastMoreDlg dialog(nullptr);
    const Ui_FaceContrastMoreDlg& ui = *dialog.GetForm();
    EXPECT_EQ(dialog.GetTitle(), QStringLiteral("Face Picture Comparison Info"));
    EXPECT_EQ(dialog.size(), QSize(900, 640));
    EXPECT_FALSE(dialog.GetCancelBtn()->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.GetResultMarkFrame()->size(), QSize(100, 100));

    Comparison first = Matched(Qt::blue);
    Point(first);
    dialog.ShowFaceContrastResult(first.info);
    ExpectMatched(dialog, Qt::blue);
    EXPECT_EQ(Pic(ui.m_pSnapPic).size(), QSize(360, 400));
    EXPECT_EQ(ui.m_pLabelSnapTime->text(), QStringLiteral("Snaped Time:2026-01-02 03:04:05"));
    EXPECT_EQ(ui.m_pLabelCamera->text(), QStringLiteral("Camera:Open Office_Office Camera"));
    EXPECT_EQ(ui.m_pLableAgeGroup->text(), QStringLiteral("Age Group:Youth"));
    EXPECT_EQ(ui.m_pLabelGenderSnap->text(), QStringLiteral("Gender: Female"));
    EXPECT_EQ(ui.m_pLableGlasses->text(), QStringLiteral("no glasses"));
    EXPECT_EQ(ui.m_pLabelSmile->text(), QStringLiteral("smiling"));
    EXPECT_EQ(ui.m_pLabelMask->text(), QStringLiteral("no mask"));
    EXPECT_EQ(ui.m_pLabelAge->text(), QStringLiteral("Age"));

    Comparison second = Failed();
    second.info.struIntelAlarmInfo.strSnapSex.clear();
    second.info.struIntelAlarmInfo.strAgeGroup.clear();
    Point(second);
    dialog.ShowFaceContrastResult(second.info);
    ExpectFailed(dialog, QStringLiteral("Unrecognized"));
    EXPECT_EQ(ui.m_pLabelGenderSnap->text(), QStringLiteral("Gender: "));
    EXPECT_TRUE(ui.m_pLableAgeGroup->text().isEmpty());

    Comparison third = Matched(Qt::red);
    third.info.struIntelAlarmInfo.strSimilarity.clear();
    Point(third);
    dialog.ShowFaceContrastResult(third.info);
    EXPECT_EQ(ui.m_plabelSimi->text(), QStringLiteral("%"));
    EXPECT_EQ(dialog.GetResultMarkFrame()->pos(), QPoint((dialog.width() - 100) / 2, 290)) << "the mark moves up again";
    EXPECT_EQ(Centre(ui.m_pConstractPic).red() > 150, true) << "the new face over the placeholder";

    Comparison fourth = Failed("Library offline");
    Point(fourth);
    dialog.ShowFaceContrastResult(fourth.info);
    ExpectFailed(dialog, QStringLiteral("Library offline"));
}

TEST(FaceContrastMoreDlgTest, UndecodablePicturesNeverShowAnotherComparisonsFace)
{
    CFaceContrastMoreDlg dialog(nullptr);
    const Ui_FaceContrastMoreDlg& ui = *dialog.GetForm();
    Comparison good = Matched();
    Point(good);
    dialog.ShowFaceContrastResult(good.info);
    ASSERT_FALSE(Pic(ui.m_pSnapPic).isNull());

    Comparison broken = Matched();
    broken.snap = QByteArray("not a picture");
    broken.library = QByteArray("nor this");
    Point(broken);
    dialog.ShowFaceContrastResult(broken.info);
    EXPECT_TRUE(Pic(ui.m_pSnapPic).isNull());
    EXPECT_TRUE(ui.m_pSnapPic->styleSheet().contains("EmptyPicture.png"));
    EXPECT_TRUE(Pic(ui.m_pConstractPic).isNull());
    // The rest of the match stays.
    EXPECT_EQ(ui.m_plabelSimi->palette().color(QPalette::WindowText), QColor(Qt::green));
    EXPECT_TRUE(ui.m_pLabelName->isVisibleTo(&dialog));

    Comparison none = Failed();
    none.snap.clear();
    Point(none);
    none.info.pSnapPicBuf = nullptr;
    dialog.ShowFaceContrastResult(none.info);
    ExpectFailed(dialog, QStringLiteral("Unrecognized"));
}

TEST(FaceContrastMoreDlgTest, RealTimeAndHistoryTilesOpenTheSameDialog)
{
    CAlameForFaceContrastDlg window;
    window.resize(1062, 664);
    window.show();
    window.SetCameraFilter({12}, false);
    window.EnableFunction(true);
    Comparison c = Matched();
    FaceContrastAlarmInfo alarm;
    alarm.uiCameraID = 12;
    alarm.stIntelInfo = c.info.struIntelAlarmInfo;
    alarm.strTime = QStringLiteral("2026-01-02 03:04:05");
    alarm.strCameraText = QStringLiteral("Gate_NVR");
    for (QByteArray* bytes : {&c.snap, &c.library})
    {
        tessel::AlarmPictureBufferInfo picture;
        picture.pPicData = reinterpret_cast<unsigned char*>(bytes->data());
        picture.uiPicLen = static_cast<unsigned int>(bytes->size());
        alarm.vecPicBufferInfo.push_back(picture);
    }
    window.OnNewAlarmCome(alarm);
    window.OnTimerAlarm();
    ASSERT_EQ(window.ContrastHistory().size(), 1U);
    OxelGUIToolkitSim::Reset();
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    window.ContrastTiles().front()->findChild<QPushButton*>(QStringLiteral("btnMore"))->click();
    CFaceContrastMoreDlg* dialog = window.MoreDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetForm()->m_pLabelCamera->text(), QStringLiteral("Camera:Gate_NVR"));
    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0) << "OK ended it";
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Close);
    window.ContrastHistory().front()->findChild<QPushButton*>(QStringLiteral("btnMore"))->click();
    EXPECT_EQ(window.MoreDialog(), dialog);
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).size(), 2U);
    OxelGUIToolkitSim::Reset();
}
} // namespace
} // namespace Tessel::test

namespace Tessel::test
{
namespace
{
// The share of the label's pixels that are mostly green (or red).
double ColouredShare(QLabel* label, bool green)
{
    const QImage image = label->grab().toImage();
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            const QColor c = image.pixelColor(x, y);
            const int main = green ? c.green() : c.red();
            const int other = green ? std::max(c.red(), c.blue()) : std::max(c.green(), c.blue());
            coloured += (main > 150 && other < 90) ? 1 : 0;
        }
    }
    return static_cast<double>(coloured) / (image.width() * image.height());
}

TEST(FaceContrastMoreDlgTest, TheSimilarityStaysGreenAndTheFailureRedUnderTheSkinsLabelColour)
{
    const QString previous = qApp->styleSheet();
    qApp->setStyleSheet(QStringLiteral("QLabel { color: #2f3338; }"));
    {
        CFaceContrastMoreDlg dialog(nullptr);
        const Ui_FaceContrastMoreDlg& ui = *dialog.GetForm();
        Comparison matched = Matched();
        Point(matched);
        dialog.ShowFaceContrastResult(matched.info);
        dialog.show();
        EXPECT_GT(ColouredShare(ui.m_plabelSimi, true), 0.02);
        Comparison failed = Failed();
        Point(failed);
        dialog.ShowFaceContrastResult(failed.info);
        EXPECT_GT(ColouredShare(ui.m_plabelSimi, false), 0.02);
        EXPECT_EQ(ColouredShare(ui.m_plabelSimi, true), 0.0);

        CTwoFacePicsWidget tile;
        tile.resize(275, 280);
        tile.show();
        tessel::IntelAlarmInfoStruct info;
        info.strSimilarity = "91";
        info.strName = "Person";
        QByteArray snap = Jpeg(Qt::darkYellow);
        QByteArray library = Jpeg(Qt::blue);
        std::vector<tessel::AlarmPictureBufferInfo> pictures(2);
        pictures[0].pPicData = reinterpret_cast<unsigned char*>(snap.data());
        pictures[0].uiPicLen = static_cast<unsigned int>(snap.size());
        pictures[1].pPicData = reinterpret_cast<unsigned char*>(library.data());
        pictures[1].uiPicLen = static_cast<unsigned int>(library.size());
        tile.ShowMultiFacePics(1, pictures, info, QStringLiteral("t"), QStringLiteral("c"));
        EXPECT_GT(ColouredShare(tile.findChild<QLabel*>(QStringLiteral("m_pLabel_Similar")), true), 0.02);
    }
    qApp->setStyleSheet(previous);
}
} // namespace
} // namespace Tessel::test

namespace Tessel::test
{
namespace
{
using tessel::test::CutLabels;

TEST(FaceContrastMoreDlgTest, EveryTextOfAMatchAndOfAFailureReadsWholeInTheDialog)
{
    CFaceContrastMoreDlg dialog(nullptr);
    dialog.show();
    Comparison matched = Matched();
    tessel::IntelAlarmInfoStruct& i = matched.info.struIntelAlarmInfo;
    // As the demo's office camera and its library report them: texts of several words, each shorter than a column.
    matched.info.strCameraName = QStringLiteral("Open Office_Office Camera");
    matched.info.strSnapTime = QStringLiteral("2026-12-29 17:18:26");
    i.strName = "Visitor 1";
    i.strFDName = "Visitors";
    i.strProvince = "Hubei";
    i.strCity = "Wuhan";
    i.strCertificateNumber = "4201061990";
    i.strCertificateType = "ID Card";
    i.strBirthDate = "1990-05-17";
    i.strExtendLine1 = "Department: Sales";
    i.strExtendLine2 = "Badge: B-2041";
    i.strAgeGroup = "Middle-aged";
    i.strGlasses = "Wearing glasses";
    i.strSmile = "Not smiling";
    i.strMask = "No mask";
    Point(matched);
    dialog.ShowFaceContrastResult(matched.info);
    QCoreApplication::processEvents();
    EXPECT_EQ(CutLabels(dialog), std::vector<std::string>());
    EXPECT_EQ(dialog.size(), QSize(900, 640));
    Comparison failed = Failed();
    Point(failed);
    dialog.ShowFaceContrastResult(failed.info);
    QCoreApplication::processEvents();
    EXPECT_EQ(CutLabels(dialog), std::vector<std::string>());
    EXPECT_EQ(dialog.GetResultMarkFrame()->pos(), QPoint(400, 310));
    const Ui_FaceContrastMoreDlg& ui = *dialog.GetForm();
    const int middle = (ui.m_pSnapPic->mapTo(&dialog, QPoint(ui.m_pSnapPic->width(), 0)).x() +
                        ui.m_pConstractPic->mapTo(&dialog, QPoint(0, 0)).x()) /
                       2;
    EXPECT_NEAR(middle, 450, 2) << "the mark stands between the pictures";

    // Words too long for a sixth of 900 pixels widen the dialog as far as the screen allows, the mark in the middle.
    Comparison wide = Matched();
    wide.info.struIntelAlarmInfo.strCity = "Shijiazhuang";
    wide.info.struIntelAlarmInfo.strProvince = "HebeiSheng";
    wide.info.struIntelAlarmInfo.strExtendLine1 = "Department:Research";
    Point(wide);
    dialog.ShowFaceContrastResult(wide.info);
    QCoreApplication::processEvents();
    const int room = dialog.screen()->availableGeometry().width();
    EXPECT_EQ(dialog.width(), std::max(900, std::min(room, dialog.layout()->totalMinimumSize().width())));
    EXPECT_EQ(dialog.GetResultMarkFrame()->x(), (dialog.width() - 100) / 2);
    if (dialog.width() < room)
    {
        EXPECT_EQ(CutLabels(dialog), std::vector<std::string>());
    }
}
} // namespace
} // namespace Tessel::test
