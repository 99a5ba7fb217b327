// The stream-key overlay in real windows on an X server: over a black video area large enough, the white
// explanation, the masked key field and "OK"; over a small area near the window's right edge, the button,
// whose pop-up opens on its left with black text and takes the key typed. Run under xvfb-run on xcb; the
// screenshots are left in the working folder.

#include "playwindow/ui/StreamKeyConfigWindow.h"
#include "tests/playwindow/ui/FakeStreamKeyCamera.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/Sim.h>

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolTip>

#include <gmock/gmock.h>

#include <chrono>

namespace
{
using OxelPlayWindow::CStreamKeyConfigWindow;
using tessel::test::CFakeStreamKeyCamera;
using tessel::test::CountPixels;
using tessel::test::GrabScreenWhen;
using tessel::test::NearColour;
using tessel::test::OnScreen;
using tessel::test::WaitFor;

bool Exposed(QWidget& widget)
{
    return WaitFor([&] { return widget.windowHandle() != nullptr && widget.windowHandle()->isExposed(); },
                   std::chrono::seconds(20));
}

// A play window's video area: black, as the video behind the overlay.
void MakeVideoArea(QWidget& area)
{
    QPalette palette = area.palette();
    palette.setColor(QPalette::Window, Qt::black);
    area.setPalette(palette);
    area.setAutoFillBackground(true);
}

class StreamKeyScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
        OxelGUIToolkitSim::Reset();
        m_window.setWindowFlags(Qt::FramelessWindowHint);
        m_window.setGeometry(100, 100, 760, 420);
        m_pLarge = new QWidget(&m_window);
        m_pLarge->setGeometry(20, 20, 400, 260);
        MakeVideoArea(*m_pLarge);
        m_pSmall = new QWidget(&m_window);
        m_pSmall->setGeometry(520, 300, 220, 100);
        MakeVideoArea(*m_pSmall);
        m_pFull = new CStreamKeyConfigWindow(1, m_pLarge, false);
        m_pButton = new CStreamKeyConfigWindow(1, m_pSmall, false);
        for (CStreamKeyConfigWindow* overlay : {m_pFull, m_pButton})
        {
            overlay->SetCamera(&m_camera);
            overlay->AdjustGeometry();
            overlay->show();
        }
        m_window.show();
        ASSERT_TRUE(Exposed(m_window));
    }
    void TearDown() override { OxelGUIToolkitSim::Reset(); }

    template <class T> static T* Child(QWidget* parent, const char* name)
    {
        return parent->findChild<T*>(QString::fromLatin1(name));
    }
    static CStreamKeyConfigWindow* VisiblePopup()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
        {
            if (auto* popup = qobject_cast<CStreamKeyConfigWindow*>(window); popup != nullptr && popup->isVisible())
            {
                return popup;
            }
        }
        return nullptr;
    }
    // What was awaited, or the screen as it is when it never came.
    static void Save(const QImage& shot, const char* file)
    {
        const QImage saved = !shot.isNull() ? shot : QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        saved.save(QDir::current().filePath(file));
    }

    CFakeStreamKeyCamera m_camera{"Gate2026", "Old1"};
    QWidget m_window;
    QWidget* m_pLarge = nullptr;
    QWidget* m_pSmall = nullptr;
    CStreamKeyConfigWindow* m_pFull = nullptr;
    CStreamKeyConfigWindow* m_pButton = nullptr;
};

TEST_F(StreamKeyScreenshotTest, TheOverlayExplainsTakesTheKeyMaskedAndItsPopupOpensInsideTheWindow)
{
    QLabel* info = Child<QLabel>(m_pFull, "m_pLabelInfo");
    QLineEdit* field = Child<QLineEdit>(m_pFull, "m_pLineEditStreamKey");
    QPushButton* ok = Child<QPushButton>(m_pFull, "m_pBtnOK");
    QPushButton* keyButton = Child<QPushButton>(m_pButton, "m_pBtnStreamKey");
    ASSERT_TRUE(info != nullptr && field != nullptr && ok != nullptr && keyButton != nullptr);
    ASSERT_TRUE(info->isVisible() && field->isVisible() && ok->isVisible());
    ASSERT_TRUE(keyButton->isVisible());
    EXPECT_FALSE(Child<QPushButton>(m_pFull, "m_pBtnStreamKey")->isVisible());

    // White words over the black video, a light field; the small area shows only the light button.
    const auto white = NearColour(Qt::white, 40);
    const auto black = NearColour(Qt::black, 8);
    const QImage form = GrabScreenWhen(
        [&](const QImage& shot)
        {
            return CountPixels(shot, OnScreen(info), white) > 150 &&
                   CountPixels(shot, OnScreen(field), NearColour(Qt::white, 10)) > 2000 &&
                   CountPixels(shot, OnScreen(keyButton), NearColour(Qt::white, 40)) > 80 * 26 / 2;
        });
    Save(form, "StreamKeyForm.png");
    ASSERT_FALSE(form.isNull()) << "the form does not show";
    // The text stands on the video: the black shows around the words, within the label.
    EXPECT_GT(CountPixels(form, OnScreen(info), black), OnScreen(info).width() * OnScreen(info).height() / 2);
    // Around the button of the small area, only video.
    const QRect aroundButton = OnScreen(m_pButton->findChild<QWidget*>("m_pPageStreamKeyButton"));
    EXPECT_GT(CountPixels(form, aroundButton, black), aroundButton.width() * aroundButton.height() / 2);
    // The stored key is in the field, shown masked.
    EXPECT_EQ(field->text(), "Old1");
    EXPECT_NE(field->displayText(), "Old1");

    // The button near the right edge: the pop-up opens on its left, inside the window.
    QTest::mouseClick(keyButton, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return VisiblePopup() != nullptr; }, std::chrono::seconds(20)));
    CStreamKeyConfigWindow* popup = VisiblePopup();
    ASSERT_TRUE(Exposed(*popup));
    const QRect button = OnScreen(keyButton);
    EXPECT_EQ(popup->geometry(), QRect(button.left() - 287, button.bottom() - 159, 280, 160));
    QLabel* popupInfo = Child<QLabel>(popup, "m_pLabelInfo");
    const QColor background = popup->palette().color(QPalette::Window);
    const QImage opened = GrabScreenWhen(
        [&](const QImage& shot)
        {
            return CountPixels(shot, OnScreen(popup), NearColour(background, 6)) > 280 * 160 / 3 &&
                   CountPixels(shot, OnScreen(popupInfo), NearColour(Qt::black, 60)) > 150;
        });
    Save(opened, "StreamKeyPopup.png");
    ASSERT_FALSE(opened.isNull()) << "the pop-up does not show its black text on its own background";
    EXPECT_TRUE(m_window.geometry().contains(popup->geometry())) << "the pop-up passes the window's edge";

    // A wrong key typed in the pop-up: its tip, and the pop-up stays. The tip deletes itself once it has been
    // shown long enough, and on a loaded machine that can come before the grab: then the key is tried again.
    QLineEdit* popupField = Child<QLineEdit>(popup, "m_pLineEditStreamKey");
    QImage wrong;
    for (int attempt = 0; attempt < 3 && wrong.isNull(); ++attempt)
    {
        popupField->clear();
        QTest::keyClicks(popupField, "Wrong1");
        QTest::mouseClick(Child<QPushButton>(popup, "m_pBtnOK"), Qt::LeftButton);
        ASSERT_TRUE(WaitFor([] { return QToolTip::isVisible(); }, std::chrono::seconds(20)));
        const auto tips = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip);
        ASSERT_FALSE(tips.empty());
        EXPECT_EQ(tips.back().text, "Stream key is not correct.");
        QPointer<QWidget> tip;
        for (QWidget* window : QApplication::topLevelWidgets())
        {
            tip = window->inherits("QTipLabel") && window->isVisible() ? window : tip.data();
        }
        if (tip.isNull())
        {
            continue;
        }
        const int lineHeight = tip->fontMetrics().height();
        const QRect tipGeometry = tip->geometry();
        const QRect tipArea = OnScreen(tip);
        const QColor tipColour = tip->palette().color(QPalette::ToolTipBase);
        bool gone = false;
        const QImage shot = GrabScreenWhen(
            [&](const QImage& grabbed)
            {
                gone = tip.isNull() || !tip->isVisible();
                return gone ||
                       CountPixels(grabbed, tipArea, NearColour(tipColour, 8)) > tipArea.width() * tipArea.height() / 2;
            });
        if (gone)
        {
            continue;
        }
        EXPECT_LT(tipGeometry.height(), 2 * lineHeight) << "a short tip on one line";
        // The tip stands beside the key field of the pop-up, and leaves its OK button to be clicked.
        const QRect fieldArea = OnScreen(popupField);
        EXPECT_GT(tipGeometry.left(), fieldArea.right());
        EXPECT_LT(tipGeometry.left() - fieldArea.right(), 20);
        EXPECT_TRUE(tipGeometry.top() <= fieldArea.bottom() && tipGeometry.bottom() >= fieldArea.top());
        EXPECT_FALSE(tipGeometry.intersects(OnScreen(Child<QPushButton>(popup, "m_pBtnOK"))));
        wrong = shot;
    }
    Save(wrong, "StreamKeyWrong.png");
    EXPECT_FALSE(wrong.isNull()) << "the tip does not show";
    EXPECT_TRUE(popup->isVisible());

    // The right one: stored for the device's cameras; the pop-up and the overlay go.
    popupField->clear();
    QTest::keyClicks(popupField, "Gate2026");
    QTest::mouseClick(Child<QPushButton>(popup, "m_pBtnOK"), Qt::LeftButton);
    EXPECT_TRUE(WaitFor([&] { return !popup->isVisible() && !m_pButton->isVisible(); }, std::chrono::seconds(20)));
    ASSERT_FALSE(m_camera.m_vecStored.empty());
    EXPECT_EQ(m_camera.m_vecStored.back(), std::make_pair(std::string("Gate2026"), true));
    const QImage done = GrabScreenWhen(
        [&](const QImage& shot) {
            return CountPixels(shot, OnScreen(m_pSmall), NearColour(Qt::black, 8)) ==
                   m_pSmall->width() * m_pSmall->height();
        });
    Save(done, "StreamKeyAccepted.png");
    EXPECT_FALSE(done.isNull()) << "the small area does not show the video again";
}
} // namespace
