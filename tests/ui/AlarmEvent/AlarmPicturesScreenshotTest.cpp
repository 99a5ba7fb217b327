// The pop-up's picture frame with five pictures of the storage server and the face comparison dialog on an X
// server: each picture shows in its window, a clicked thumbnail moves into the second large window, a double
// click lets a picture fill the frame, and the dialog shows its texts beside its two picture areas. Run under
// xvfb-run on the xcb platform.

#include "tests/ui/AlarmEvent/AlarmPictureWorld.h"

#include "logical/Alarm/Alarm.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"
#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/AlarmEvent/AlarmPicDisplayFrame.h"
#include "ui/AlarmEvent/AlarmPictureWnd.h"
#include "ui/AlarmEvent/FaceContrastDlg.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace tessel::test
{
namespace
{
using AlarmPicturesScreenshotTest = CAlarmPictureWorld;

const QColor kColours[] = {QColor(200, 30, 30), QColor(30, 160, 40), QColor(30, 60, 200), QColor(210, 170, 20),
                           QColor(150, 40, 170)};

QRect OnScreen(const QWidget& widget)
{
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

void SaveShot(const QImage& shot, const char* name)
{
    if (qEnvironmentVariableIsSet("TESSEL_SHOT_DIR"))
    {
        shot.save(qEnvironmentVariable("TESSEL_SHOT_DIR") + "/" + name);
    }
}

TEST_F(AlarmPicturesScreenshotTest, FivePicturesThenAThumbnailAndFullScreenThenTheFaceComparison)
{
    QVector<QString> urls;
    for (int i = 0; i < 5; ++i)
    {
        const std::string url = "pic://ss/alarm-" + std::to_string(i);
        // Camera-sized: a picture is shrunk to its window, never enlarged.
        Serve(url, Png(kColours[i], 1280, 960));
        urls.push_back(QString::fromStdString(url));
    }
    Tessel::CAlarmPicDisplayFrame frame;
    frame.setWindowTitle(QStringLiteral("Alarm pictures"));
    frame.resize(900, 300);
    frame.move(10, 10);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.UpdateAlarmPicture(m_iServerLogin, urls, static_cast<unsigned int>(-1),
                             AlarmPictureUrlType::ALARM_PICTURE_BY_ID);

    auto window = [&](const char* host)
    { return frame.findChild<QFrame*>(QString::fromLatin1(host))->findChild<CAlarmPictureWnd*>(); };
    // Most of a window's area in the picture's colour (the cross and the frame's border aside).
    auto shows = [](const QImage& shot, const QWidget* widget, QColor colour, double share)
    {
        const QRect area = OnScreen(*widget);
        return CountPixels(shot, area, NearColour(colour, 40)) > share * area.width() * area.height();
    };
    CAlarmPictureWnd* main = window("m_pFrameAlarmPicture");
    CAlarmPictureWnd* second = window("m_pFrameAlarmPicture_2");
    CAlarmPictureWnd* thumbnail3 = window("m_pFrameSubPic3");
    CAlarmPictureWnd* thumbnail4 = window("m_pFrameSubPic4");

    QImage shot = GrabScreenWhen(
        [&](const QImage& s)
        {
            return shows(s, main, kColours[0], 0.3) && shows(s, second, kColours[1], 0.3) &&
                   shows(s, window("m_pFrameSubPic1"), kColours[1], 0.2) && shows(s, thumbnail4, kColours[4], 0.2);
        });
    SaveShot(shot, "alarm-pictures-five.png");
    ASSERT_FALSE(shot.isNull()) << "the five pictures did not show";
    // Thumbnails 5 and 6 have no picture.
    EXPECT_FALSE(shows(shot, window("m_pFrameSubPic5"), kColours[4], 0.2));

    // A real click on thumbnail 3 (picture 3) moves it into the second window.
    QTest::mouseClick(thumbnail3->findChild<QLabel*>(), Qt::LeftButton);
    shot = GrabScreenWhen([&](const QImage& s) { return shows(s, second, kColours[3], 0.3); });
    SaveShot(shot, "alarm-pictures-thumbnail.png");
    ASSERT_FALSE(shot.isNull()) << "the clicked thumbnail did not move into the second window";

    // A double click on the main window lets its picture fill the frame.
    QTest::mouseDClick(main->findChild<QLabel*>(), Qt::LeftButton);
    shot = GrabScreenWhen(
        [&](const QImage& s) {
            return shows(s, &frame, kColours[0], 0.3) &&
                   CountPixels(s, OnScreen(frame), NearColour(kColours[3], 40)) == 0;
        });
    SaveShot(shot, "alarm-pictures-fullscreen.png");
    ASSERT_FALSE(shot.isNull()) << "the double-clicked picture did not fill the frame";
    EXPECT_EQ(frame.findChild<QFrame*>(QStringLiteral("m_pFrameAlarmPicture"))->geometry(), frame.rect());

    Tessel::CAlarmModel model;
    Tessel::CFaceContrastDlg dialog(&model);
    dialog.move(10, 340);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* similarity = dialog.findChild<QLabel*>(QStringLiteral("m_pLableSimilarity"));
    auto* snap = dialog.findChild<CAlarmPictureWnd*>(QStringLiteral("m_pSnapPic"));
    auto* library = dialog.findChild<CAlarmPictureWnd*>(QStringLiteral("m_pConstractPic"));
    const QColor grey(225, 225, 225);
    auto greyArea = [&](const QImage& s, const QWidget* picture)
    { return CountPixels(s, OnScreen(*picture), NearColour(grey, 3)) > OnScreen(*picture).width() * 50; };
    const QImage captions = GrabScreenWhen([&](const QImage& s) { return greyArea(s, snap) && greyArea(s, library); });
    ASSERT_FALSE(captions.isNull()) << "the dialog's picture areas did not show";
    const char* const filled[] = {"m_pLabelSnapTime", "m_pLableSimilarity", "m_pLabelName", "m_pLabelthresholdValue"};
    auto changed = [&](const QImage& s, const char* name)
    {
        const QRect area = OnScreen(*dialog.findChild<QLabel*>(QString::fromLatin1(name)));
        return s.copy(area) != captions.copy(area);
    };

    dialog.ShowFaceContrastResult(AddFaceRow(model, FaceRow{}));
    shot = GrabScreenWhen(
        [&](const QImage& s) {
            return std::all_of(std::begin(filled), std::end(filled),
                               [&](const char* name) { return changed(s, name); });
        });
    SaveShot(shot, "face-comparison.png");
    ASSERT_FALSE(shot.isNull()) << "the row's texts did not show";
    EXPECT_EQ(similarity->text(), QStringLiteral("Similarity:86%"));
    EXPECT_TRUE(greyArea(shot, snap));
    EXPECT_TRUE(greyArea(shot, library));
    // Text is drawn in the information labels.
    for (const char* name : {"m_pLableSimilarity", "m_pLabelName", "m_pLabelthresholdValue"})
    {
        const QLabel* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
        const QColor background = shot.pixelColor(OnScreen(*label).topLeft() + QPoint(1, 1));
        EXPECT_GT(CountPixels(shot, OnScreen(*label),
                              [&](QColor c) { return std::abs(c.lightness() - background.lightness()) > 60; }),
                  20)
            << name;
    }
}
} // namespace
} // namespace tessel::test
