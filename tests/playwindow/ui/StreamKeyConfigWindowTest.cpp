// The stream-key overlay: the form or the button by the area it is given, the key check before and by the
// camera, the pop-up beside the button, and a key field that never hands its text out.

#include "playwindow/ui/StreamKeyConfigWindow.h"
#include "tests/playwindow/ui/FakeStreamKeyCamera.h"

#include <OxelGUIToolkit/PasswordLineEdit.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/Sim.h>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>

#include <gmock/gmock.h>

#include <memory>
#include <string>

namespace
{
using OxelPlayWindow::CStreamKeyConfigWindow;
using tessel::test::CFakeStreamKeyCamera;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// Drives the stream-key overlay through its own child widgets and checks what reaches a fake
// camera, the simulated tool tips, the clipboard and the overlay's signal. The fixture lays the
// overlay over a video area inside a shown host window; a test then typically sets a camera,
// adjusts the geometry, shows the overlay and clicks a button. Keys put to the camera gather in
// one list of the fake and keys stored in another, so a refusal is told apart from a key that was
// not asked about. The pop-up tests build on the same fixture and look for the pop-up among the
// application's top-level windows, because it is a window of its own.
std::vector<QString> ToolTips()
{
    std::vector<QString> texts;
    for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip))
    {
        texts.push_back(shown.text);
    }
    return texts;
}

class StreamKeyConfigWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The simulated toolkit keeps its list of shown items outside the fixture, so it is
        // emptied before and after each test. Otherwise a tip from an earlier test would be
        // counted in ToolTips().
        OxelGUIToolkitSim::Reset();
        m_host.setGeometry(50, 50, 700, 500);
        m_pArea = new QWidget(&m_host);
        m_pArea->setGeometry(0, 0, 300, 150);
        m_pOverlay = new CStreamKeyConfigWindow(1, m_pArea, false);
        // A child widget counts as visible only while its ancestors are shown, so the isVisible()
        // checks on the overlay need the host on screen first.
        m_host.show();
    }
    void TearDown() override { OxelGUIToolkitSim::Reset(); }

    // Finds a widget below the overlay by type and object name. The ASSERT macros cannot be used
    // in a function that returns a value, so a missing child is recorded as a failure with its
    // name and the null pointer is still returned.
    template <class T> T* Child(const char* name) const
    {
        T* child = m_pOverlay->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QLineEdit* KeyField() const { return Child<QLineEdit>("m_pLineEditStreamKey"); }
    int Page() const { return Child<QStackedWidget>("m_pStackedWidget")->currentIndex(); }
    // setText() does not apply the field's validator, so text that could not be typed still
    // reaches the check behind the OK button. click() needs an enabled button but not a visible
    // one, so this works while the button page is in front too.
    void Confirm(const QString& key)
    {
        KeyField()->setText(key);
        Child<QPushButton>("m_pBtnOK")->click();
    }

    QWidget m_host;             // the top-level window
    QWidget* m_pArea = nullptr; // the video area the overlay lies over
    CStreamKeyConfigWindow* m_pOverlay = nullptr;
    CFakeStreamKeyCamera m_camera{"Right1"};
};

// The limit applies to the overlay, which lies one pixel inside its parent on each side. A parent
// of 262 x 142 gives exactly 260 x 140 and the form; 261 wide gives 259, and 141 high gives 139,
// and either one alone brings up the button.
TEST_F(StreamKeyConfigWindowTest, TheFormNeedsTwoHundredSixtyByOneHundredFortyElseTheButtonShows)
{
    struct Case
    {
        QSize parent;
        QRect overlay;
        int page; // 0 the form, 1 the button
    };
    const Case cases[] = {
        {{300, 150}, {1, 1, 298, 148}, 0}, {{261, 150}, {1, 1, 259, 148}, 1}, {{300, 141}, {1, 1, 298, 139}, 1},
        {{262, 142}, {1, 1, 260, 140}, 0}, {{40, 20}, {1, 1, 38, 18}, 1},
    };
    for (const Case& c : cases)
    {
        // The same overlay goes through the rows in turn, so the fourth row also checks the way
        // back from the button to the form.
        m_pArea->resize(c.parent);
        m_pOverlay->AdjustGeometry();
        EXPECT_EQ(m_pOverlay->geometry(), c.overlay) << c.parent.width() << " x " << c.parent.height();
        EXPECT_EQ(Page(), c.page) << c.parent.width() << " x " << c.parent.height();
    }
}

TEST_F(StreamKeyConfigWindowTest, TheFormCarriesItsTextsAndAMaskedKeyFieldWithTheStoredKey)
{
    // The first argument is the key this camera accepts, the second the key it already has stored.
    // Setting the camera is enough to fill the field; the overlay need not be adjusted or shown
    // for it.
    CFakeStreamKeyCamera camera("k", "Stored9");
    m_pOverlay->SetCamera(&camera);

    EXPECT_EQ(Child<QLabel>("m_pLabelInfo")->text(),
              "The video is encrypted, please input the stream key to view the video.");
    EXPECT_EQ(Child<QLabel>("m_pLabelInfo")->styleSheet(), "color: rgb(255, 255, 255);");
    EXPECT_EQ(KeyField()->placeholderText(), "Stream Key");
    EXPECT_EQ(Child<QPushButton>("m_pBtnOK")->text(), "OK");
    EXPECT_EQ(Child<QPushButton>("m_pBtnStreamKey")->text(), "Stream Key");
    EXPECT_EQ(KeyField()->text(), "Stored9");
    EXPECT_EQ(KeyField()->echoMode(), QLineEdit::Password);
    // In password mode displayText() gives the mask characters while text() still gives the real
    // key, so both are compared with the stored one.
    EXPECT_NE(KeyField()->displayText(), "Stored9");
    EXPECT_NE(dynamic_cast<OxelGUIToolkit::CPasswordLineEdit*>(KeyField()), nullptr);
    auto* validator = qobject_cast<const OxelGUIToolkit::CRegExpValidator*>(KeyField()->validator());
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(validator->GetNumber(), 16);

    // Null is a valid camera here: it empties the field.
    m_pOverlay->SetCamera(nullptr);
    EXPECT_TRUE(KeyField()->text().isEmpty()) << "no key of another camera lingers";
}

TEST_F(StreamKeyConfigWindowTest, OnlyLettersAndDigitsOrNothingReachTheCamera)
{
    struct Case
    {
        QString key;
        bool asked;
        const char* tip; // null when no tip shows
    };
    // An empty key passes the character check and is put to the camera, which refuses it because
    // it accepts just "Right1". The fourth row ends in an accented letter: a letter in Unicode,
    // yet refused before the camera is asked, so the check must stay with plain letters and
    // digits.
    const Case cases[] = {
        {"", true, "Stream key is not correct."},
        {"ab c", false, "Only the numeric and letter are valid."},
        {"ab#1", false, "Only the numeric and letter are valid."},
        {QString::fromUtf8("ab\xc3\xa9"), false, "Only the numeric and letter are valid."},
        {"wrong1", true, "Stream key is not correct."},
    };
    m_pOverlay->SetCamera(&m_camera);
    m_pOverlay->AdjustGeometry();
    m_pOverlay->show();
    QSignalSpy accepted(m_pOverlay, &CStreamKeyConfigWindow::SignalStreamKeyCorrect);
    for (const Case& c : cases)
    {
        // Tips and asked keys are cleared for each row, so the exact counts below belong to this
        // key alone.
        OxelGUIToolkitSim::Reset();
        m_camera.m_vecAsked.clear();

        Confirm(c.key);

        EXPECT_EQ(m_camera.m_vecAsked.size(), c.asked ? 1u : 0u) << c.key.toStdString();
        // EXPECT_EQ lets the test run on after a failure, so the list is checked again before its
        // first element is read.
        if (c.asked && !m_camera.m_vecAsked.empty())
        {
            EXPECT_EQ(m_camera.m_vecAsked[0], c.key.toStdString());
        }
        EXPECT_THAT(ToolTips(), ElementsAre(QString::fromLatin1(c.tip))) << c.key.toStdString();
        EXPECT_TRUE(m_pOverlay->isVisible());
        EXPECT_EQ(KeyField()->text(), c.key) << "the text stays for the operator to mend";
    }
    // Checked after the loop, so it covers the five refusals together.
    EXPECT_THAT(m_camera.m_vecStored, IsEmpty());
    EXPECT_EQ(accepted.count(), 0);
}

TEST_F(StreamKeyConfigWindowTest, TheRightKeyIsStoredForTheDevicesCamerasAndTheOverlayHides)
{
    m_pOverlay->SetCamera(&m_camera);
    m_pOverlay->AdjustGeometry();
    m_pOverlay->show();
    QSignalSpy accepted(m_pOverlay, &CStreamKeyConfigWindow::SignalStreamKeyCorrect);
    bool hiddenWhenReported = false;
    // The spy counts signals but cannot tell the state at that moment. This slot runs during the
    // emission and notes whether the overlay was already hidden, which is the order receivers get.
    QObject::connect(m_pOverlay, &CStreamKeyConfigWindow::SignalStreamKeyCorrect, m_pOverlay,
                     [&] { hiddenWhenReported = !m_pOverlay->isVisible(); });

    Confirm("Right1");

    EXPECT_THAT(m_camera.m_vecStored, ElementsAre(Pair("Right1", true)));
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_TRUE(hiddenWhenReported);
    EXPECT_THAT(ToolTips(), IsEmpty());
}

TEST_F(StreamKeyConfigWindowTest, WithoutACameraBothButtonsDoNothing)
{
    // The overlay becomes 198 x 98, so the button page is in front. The hidden OK button is
    // clicked all the same, which covers both ways to enter a key with no camera set.
    m_pArea->resize(200, 100);
    m_pOverlay->AdjustGeometry();
    m_pOverlay->show();

    Confirm("Right1");
    Child<QPushButton>("m_pBtnStreamKey")->click();

    EXPECT_TRUE(m_pOverlay->isVisible());
    EXPECT_THAT(ToolTips(), IsEmpty());
    // topLevelWidgets() also lists hidden windows, so the test looks for a visible one of the
    // overlay's class.
    for (QWidget* window : QApplication::topLevelWidgets())
    {
        EXPECT_FALSE(window != &m_host && window->isVisible() && qobject_cast<CStreamKeyConfigWindow*>(window))
            << "no pop-up";
    }
}

// The pop-up's place against the top-level window, and a key accepted in it.
class StreamKeyPopupTest : public StreamKeyConfigWindowTest
{
protected:
    // The overlay over a 200 x 100 area at `at` in the 700 x 500 window shows the button; clicks it.
    CStreamKeyConfigWindow* OpenPopup(QPoint at)
    {
        m_pArea->setGeometry(QRect(at, QSize(200, 100)));
        m_pOverlay->SetCamera(&m_camera);
        m_pOverlay->AdjustGeometry();
        m_pOverlay->show();
        EXPECT_EQ(Page(), 1);
        Child<QPushButton>("m_pBtnStreamKey")->click();
        // The overlay lies inside the video area and is not a top-level widget, so a visible
        // window of its class is the pop-up. A pop-up left open from an earlier call would be
        // found as well, so callers hide it before they open the next.
        for (QWidget* window : QApplication::topLevelWidgets())
        {
            if (auto* popup = qobject_cast<CStreamKeyConfigWindow*>(window); popup != nullptr && popup->isVisible())
            {
                return popup;
            }
        }
        return nullptr;
    }
    // In global coordinates, because the pop-up is a window and its position is compared on the
    // screen.
    QRect Button() const
    {
        const QPushButton* button = Child<QPushButton>("m_pBtnStreamKey");
        return QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    }
};

// QRect::right() and bottom() name the last pixel inside. On the right, right() + 6 leaves five
// free pixels. On the left, 280 pixels from left() - 287 end at left() - 8 and leave seven.
// Opening upwards, 160 rows from bottom() - 159 end on the button's bottom row.
TEST_F(StreamKeyPopupTest, ThePopupOpensBesideTheButtonInsideTheTopLevelWindow)
{
    struct Case
    {
        const char* name;
        QPoint area;
        bool left; // the window ends within 286 pixels right of the pop-up's place
        bool up;   // the window ends within 160 pixels below the button's top
    };
    // The window is 700 x 500. An area at x = 480 puts the overlay at 481, and 286 more passes
    // 700; at y = 390 it starts at 391, and 160 more passes 500. From (10, 10) the overlay ends at
    // x = 208 and y = 108, which leaves room both ways.
    const Case cases[] = {
        {"room right and below", {10, 10}, false, false},
        {"the right edge near", {480, 10}, true, false},
        {"the bottom edge near", {10, 390}, false, true},
        {"both edges near", {480, 390}, true, true},
    };
    for (const Case& c : cases)
    {
        CStreamKeyConfigWindow* popup = OpenPopup(c.area);
        ASSERT_NE(popup, nullptr) << c.name;
        const QRect button = Button();
        const QPoint expected(c.left ? button.left() - 287 : button.right() + 6,
                              c.up ? button.bottom() - 159 : button.top());

        EXPECT_EQ(popup->pos(), expected) << c.name;
        EXPECT_EQ(popup->size(), QSize(280, 160));
        EXPECT_EQ(popup->windowFlags() & (Qt::Popup | Qt::FramelessWindowHint), Qt::Popup | Qt::FramelessWindowHint);
        EXPECT_EQ(popup->findChild<QLabel*>("m_pLabelInfo")->styleSheet(), "color: rgb(0, 0, 0);");
        popup->hide();
    }
}

TEST_F(StreamKeyPopupTest, AKeyAcceptedInThePopupClosesItHidesTheOverlayAndIsReportedOnce)
{
    CStreamKeyConfigWindow* popup = OpenPopup(QPoint(10, 10));
    ASSERT_NE(popup, nullptr);
    // The spy listens to the overlay and not to the pop-up, so it proves that a key accepted in
    // the pop-up is passed on by the overlay, and once.
    QSignalSpy accepted(m_pOverlay, &CStreamKeyConfigWindow::SignalStreamKeyCorrect);

    // Child() searches from the overlay, so the pop-up's own field and button are looked up from
    // the pop-up.
    popup->findChild<QLineEdit*>("m_pLineEditStreamKey")->setText("Right1");
    popup->findChild<QPushButton*>("m_pBtnOK")->click();

    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(m_pOverlay->isVisible());
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_THAT(m_camera.m_vecStored, ElementsAre(Pair("Right1", true)));

    // The same pop-up serves the next time, with the key now stored.
    m_pOverlay->show();
    Child<QPushButton>("m_pBtnStreamKey")->click();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->findChild<QLineEdit*>("m_pLineEditStreamKey")->text(), "Right1");
    popup->hide();
}

// The play window hides the overlay when the live view stops or starts again, and gives it another camera
// when that one asks for a key too: an open pop-up must not stay behind with the camera it was opened for.
TEST_F(StreamKeyPopupTest, ThePopupFollowsTheOverlaysCameraAndVisibility)
{
    CStreamKeyConfigWindow* popup = OpenPopup(QPoint(10, 10));
    ASSERT_NE(popup, nullptr);
    // Setting the camera that is already set must leave the open pop-up alone, while a different
    // camera further down closes it.
    m_pOverlay->SetCamera(&m_camera);
    EXPECT_TRUE(popup->isVisible()) << "the same camera asking again keeps what the operator types";

    m_pOverlay->hide();
    EXPECT_FALSE(popup->isVisible());

    CFakeStreamKeyCamera other{"Other2"};
    m_pOverlay->show();
    Child<QPushButton>("m_pBtnStreamKey")->click();
    ASSERT_TRUE(popup->isVisible());
    m_pOverlay->SetCamera(&other);
    EXPECT_FALSE(popup->isVisible());
    // The closed pop-up is still worked through its widgets. "Right1" would be accepted by the
    // first camera, so empty lists there show that the pop-up has let go of it.
    popup->findChild<QLineEdit*>("m_pLineEditStreamKey")->setText("Right1");
    popup->findChild<QPushButton*>("m_pBtnOK")->click();
    EXPECT_THAT(m_camera.m_vecAsked, IsEmpty()) << "the first camera is not asked any more";
    EXPECT_THAT(m_camera.m_vecStored, IsEmpty());

    Child<QPushButton>("m_pBtnStreamKey")->click();
    ASSERT_TRUE(popup->isVisible());
    popup->findChild<QLineEdit*>("m_pLineEditStreamKey")->setText("Other2");
    popup->findChild<QPushButton*>("m_pBtnOK")->click();
    EXPECT_THAT(other.m_vecStored, ElementsAre(Pair("Other2", true)));
    EXPECT_FALSE(m_pOverlay->isVisible());
}

// A refused key is told at the key field's top left corner.
TEST_F(StreamKeyConfigWindowTest, TheTipShowsAtTheKeyField)
{
    m_pOverlay->SetCamera(&m_camera);
    m_pOverlay->AdjustGeometry();
    m_pOverlay->show();
    Confirm("wrong1");
    const auto shown = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].place, KeyField()->mapToGlobal(QPoint(0, 0)));
    // hasFocus() needs an active window, which a test platform may not give. The overlay's
    // focusWidget() names the child that would get the focus even then, so one of the three is
    // enough.
    EXPECT_TRUE(KeyField()->hasFocus() || QApplication::focusWidget() == KeyField() ||
                m_pOverlay->focusWidget() == KeyField());
}

TEST_F(StreamKeyConfigWindowTest, TheKeyFieldNeverCopiesItsTextOut)
{
    CFakeStreamKeyCamera camera("k", "Secret7");
    m_pOverlay->SetCamera(&camera);
    m_pOverlay->AdjustGeometry();
    m_pOverlay->show();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A known text is put on the clipboard first, so a copy from the field would show as a change.
    clipboard->setText("before");
    QLineEdit* field = KeyField();
    field->setFocus();
    // Copy and cut act on a selection; without one the key presses below would prove nothing.
    field->selectAll();

    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Insert, Qt::ControlModifier);

    EXPECT_EQ(clipboard->text(), "before");
    // Cutting must not remove the text either.
    EXPECT_EQ(field->text(), "Secret7");
    EXPECT_FALSE(field->dragEnabled());
    // An input method can ask a field for its text and selection through these queries, so both
    // answers must be empty although the whole key is selected.
    EXPECT_TRUE(field->inputMethodQuery(Qt::ImSurroundingText).toString().isEmpty());
    EXPECT_TRUE(field->inputMethodQuery(Qt::ImCurrentSelection).toString().isEmpty());
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5));
    QApplication::sendEvent(field, &menu);
    // An accepted event is not passed on to the parent widget, so no menu of a parent can open in
    // its place.
    EXPECT_TRUE(menu.isAccepted());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no copy menu";
}
} // namespace
