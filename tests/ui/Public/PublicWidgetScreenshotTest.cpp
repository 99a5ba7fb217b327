// The shared dialogs and widgets as real windows on an X server, driven with clicks and keys: the copy-to and name
// dialogs' confirm rules, the print dialog's description cells, the photo strip's buttons and caption, the painted
// labels and tile, and a CSV export behind "Processing...". Run under xvfb-run on the xcb platform.

#include "ui/Public/PublicWidget/CSVLogController.h"
#include "ui/Public/PublicWidget/CSVParser.h"
#include "ui/Public/PublicWidget/CopytoDlg.h"
#include "ui/Public/PublicWidget/DrawButton.h"
#include "ui/Public/PublicWidget/DrawLabel.h"
#include "ui/Public/PublicWidget/EmailEdit.h"
#include "ui/Public/PublicWidget/GuideFrame.h"
#include "ui/Public/PublicWidget/InputInfoDlg.h"
#include "ui/Public/PublicWidget/MutiPrintDialog.h"
#include "ui/Public/PublicWidget/PhotoBrowser.h"
#include "ui/Public/PublicWidget/PicLabel.h"
#include "ui/Public/PublicWidget/TransparentLabel.h"

#include "tests/support/AppFolderTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/CheckBox.h>
#include <OxelGUIToolkit/LineEdit.h>
#include <OxelGUIToolkit/LocationViewWidget.h>
#include <OxelGUIToolkit/PrintManagerSim.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TextEdit.h>
#include <OxelGUIToolkit/ValidateLineEdit.h>
#include <Vistrel/ExpandTreeView.h>
#include <Vistrel/Sim.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtGui/QStandardItemModel>
#include <QtGui/QTextTable>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolTip>

#include <future>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;

// QColor's lightness is the mean of the largest and smallest channel, from 0 to 255. The test
// pictures' red (220, 30, 30) has 125 and is not counted, so Dark finds text beside such a
// picture.
bool Dark(QColor c)
{
    return c.lightness() < 110;
}

// Each channel is compared on its own and the limit is included: with the default of 24, an
// expected red of 220 takes 196 to 244.
bool Near(QColor c, QColor expected, int tolerance = 24)
{
    return std::abs(c.red() - expected.red()) <= tolerance && std::abs(c.green() - expected.green()) <= tolerance &&
           std::abs(c.blue() - expected.blue()) <= tolerance;
}

// Pending paints are handled first, or the screenshot could show an older state. Window 0 is the
// whole screen, so pixel positions are global coordinates, as mapToGlobal gives them.
QImage Grab()
{
    QApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// Shows the window at `pos` and returns the first screenshot in which `ready` holds; saved under `name`.
QImage Shoot(QWidget& window, const QPoint& pos, const QString& name, const std::function<bool(const QImage&)>& ready)
{
    window.move(pos);
    window.show();
    window.activateWindow();
    // The native window exists only after the widget is shown, and the X server exposes it some
    // time later; before that a screenshot holds nothing of it.
    EXPECT_TRUE(WaitFor([&window] { return window.windowHandle() != nullptr && window.windowHandle()->isExposed(); },
                        std::chrono::seconds(20)));
    QImage shot;
    // Being exposed does not mean being painted, so the content is polled. On a timeout the test
    // is marked as failed but goes on, and the last screenshot is still saved, which shows what
    // was on screen.
    EXPECT_TRUE(WaitFor(
        [&]
        {
            shot = Grab();
            return !shot.isNull() && ready(shot);
        },
        std::chrono::seconds(20)))
        << name.toStdString();
    shot.save(QDir::current().filePath(name));
    return shot;
}

// The next screenshot in which `ready` holds.
QImage ShootWhen(const QString& name, const std::function<bool(const QImage&)>& ready)
{
    // Nothing is shown or moved here: the window must be on screen already, and the caller must
    // have triggered the change that `ready` looks for.
    QImage shot;
    EXPECT_TRUE(WaitFor(
        [&]
        {
            shot = Grab();
            return ready(shot);
        },
        std::chrono::seconds(20)))
        << name.toStdString();
    shot.save(QDir::current().filePath(name));
    return shot;
}

// The search covers all descendants and needs both the class and the object name to match, so
// renaming a widget in the dialog breaks the lookup here. The window keeps ownership of what is
// returned.
template <class T> T* Field(QWidget& window, const char* name)
{
    T* field = window.findChild<T*>(name);
    EXPECT_NE(field, nullptr) << name;
    return field;
}

class PublicWidgetScreenshotTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        // A fatal failure here makes the test framework skip the test body but still run TearDown.
        // The tests need real windows, and their fixed window positions assume this screen size.
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
        ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1280, 1024));
        // The simulators keep their records between tests; the copy dialog's test counts notices
        // from zero and would fail on leftovers.
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
    }
    void TearDown() override
    {
        // The print test points this at a file in its own folder. Resetting it here also works
        // after a failed assertion, when the rest of that test is skipped.
        OxelGUIToolkitSim::PrintToPdfFile(QString());
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
        CAppFolderTest::TearDown();
    }

    // The image format follows from the suffix of `name`. A single flat colour lets a test find
    // the picture on screen by counting pixels.
    QString Picture(const std::string& name, QColor colour) const
    {
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = QString::fromStdString(PathOf(name));
        EXPECT_TRUE(image.save(path));
        return path;
    }
};

TEST_F(PublicWidgetScreenshotTest, CopyDialogRefusesUntilAnOfferedKindIsTicked)
{
    // Declared before the dialog, so the model is still alive while the dialog's tree is taken
    // down.
    QStandardItemModel targets;
    auto* device = new QStandardItem("Recorder 1");
    for (const char* camera : {"CAM 02", "CAM 03", "CAM 04"})
    {
        auto* item = new QStandardItem(camera);
        item->setCheckable(true);
        // appendRow hands the item to its parent, and the model takes over the device the same
        // way, so nothing is deleted here.
        device->appendRow(item);
    }
    targets.appendRow(device);
    CCopytoDlg dialog("CAM 01");
    dialog.SetCopyTreeModel(&targets);
    dialog.SetCopyItemTexts({"Encoder Record Schedule", "Snapshot Schedule", "Storage Server Record Schedule"});
    auto* tree = Field<Vistrel::CExpandTreeView>(dialog, "m_pCopyTree");
    // The cameras are children of the device row and would not be painted while it is collapsed.
    tree->expandAll();
    auto* title = Field<QLabel>(dialog, "m_pLabelTitle");
    const QImage shot = Shoot(dialog, QPoint(200, 150), "CopytoDlg.png",
                              [&](const QImage& s) { return CountPixels(s, OnScreen(title), Dark) > 40; });
    for (int i = 1; i <= 3; ++i)
    {
        // The three texts fill boxes numbered from 1, while GetCopyItems counts from 0: box 2 is
        // entry 1. The temporary byte array lives until the call returns, long enough for the
        // lookup.
        auto* box = Field<OxelGUIToolkit::CCheckBox>(dialog, QString("m_pCheckBoxItem%1").arg(i).toUtf8());
        EXPECT_GT(CountPixels(shot, OnScreen(box), Dark), 40) << "box " << i;
    }
    EXPECT_GT(CountPixels(shot, OnScreen(tree), Dark), 60) << "no targets in the tree";
    EXPECT_GT(CountPixels(shot, OnScreen(Field<QLabel>(dialog, "label")), Dark), 20) << "no \"Copy to:\"";

    // Searching locates a target.
    auto* search = Field<OxelGUIToolkit::CLocationViewWidget>(dialog, "m_pLocationViewWidget");
    QTest::mouseClick(search->GetLineEdit(), Qt::LeftButton);
    QTest::keyClicks(search->GetLineEdit(), "CAM 03");
    // Typing alone moves the tree's current row; neither Return nor a button is needed.
    EXPECT_EQ(tree->currentIndex().data().toString(), "CAM 03");

    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible()) << "nothing ticked";
    // Refusing means one notice and a dialog that stays open. The assertion is fatal because the
    // next line reads the first notice.
    ASSERT_EQ(VistrelSim::Notices().size(), 1u);
    EXPECT_EQ(VistrelSim::Notices()[0].text, "Please slect an item to be copyed.");
    // Return in the tree confirms as the button does.
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(VistrelSim::Notices().size(), 2u);

    auto* second = Field<OxelGUIToolkit::CCheckBox>(dialog, "m_pCheckBoxItem2");
    // QTest clicks the centre of a widget by default; a point 8 pixels from the left edge aims at
    // the tick mark instead.
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(8, second->height() / 2));
    ASSERT_TRUE(second->isChecked());
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    // The dialog was shown without exec, so there is no return value to look at and the outcome is
    // read from result().
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    const QVector<bool> kinds = dialog.GetCopyItems();
    // The answers keep the order of the texts given to SetCopyItemTexts, one per box, ticked or
    // not. The copy into a std::vector gives the matcher a standard container.
    EXPECT_THAT(std::vector<bool>(kinds.begin(), kinds.end()), ElementsAre(false, true, false));
}

TEST_F(PublicWidgetScreenshotTest, NameDialogRefusesBlanksAndTakesATrimmedNewName)
{
    Tessel::CInputInfoDlg dialog;
    dialog.SetTitle("Rename");
    dialog.SetText("Door");
    auto* edit = Field<OxelGUIToolkit::CValidateLineEdit>(dialog, "m_pEditName");
    auto* label = Field<QLabel>(dialog, "labelName");
    Shoot(dialog, QPoint(400, 300), "InputInfoDlg.png",
          [&](const QImage& s)
          { return CountPixels(s, OnScreen(label), Dark) > 20 && CountPixels(s, OnScreen(edit), Dark) > 20; });
    // Focus comes from the X server after the window is activated, so it can arrive later than the
    // first painted picture.
    ASSERT_TRUE(WaitFor([edit] { return edit->hasFocus(); }, std::chrono::seconds(20)));

    // Selecting all first makes the blanks replace "Door"; typed after it they would leave a valid
    // name.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, "   ");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(WaitFor([] { return QToolTip::isVisible(); }, std::chrono::seconds(20)));
    EXPECT_THAT(QToolTip::text().toStdString(), ::testing::HasSubstr("Input cannot be empty."));
    // The image is ignored on purpose: the tooltip's visibility is the condition and the
    // screenshot is only kept for looking at.
    ShootWhen("InputInfoDlgEmpty.png", [](const QImage&) { return QToolTip::isVisible(); });

    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, " Gate ");
    // The keypad's Enter is a key code of its own in Qt, so it is tried apart from Return. The
    // blanks around the name are gone in GetText.
    QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.GetText(), "Gate");
}

TEST_F(PublicWidgetScreenshotTest, PrintDialogTakesTypingOnlyInDescriptionsAndPrints)
{
    QVector<SNAPSHOTFILE> files{{"CAM 01", "2026-03-07 10:00:00", Picture("red.png", QColor(220, 30, 30))},
                                {"CAM 02", "2026-03-07 10:05:00", Picture("blue.png", QColor(30, 30, 220))}};
    CMutiPrintDialog dialog;
    dialog.SetSnapShotFiles(files);
    dialog.LoadPrint();
    auto* edit = Field<OxelGUIToolkit::CTextEdit>(dialog, "m_pTextEdit");
    const auto red = [](QColor c) { return Near(c, QColor(220, 30, 30)); };
    // The picture has 320 x 240 = 76800 red pixels; 5000 is enough to recognise it even when it is
    // scaled down or partly scrolled out of view.
    const QImage shot = Shoot(dialog, QPoint(300, 200), "MutiPrintDialog.png",
                              [&](const QImage& s) { return CountPixels(s, OnScreen(edit), red) > 5000; });
    EXPECT_GT(CountPixels(shot, OnScreen(edit), Dark), 200) << "no captions";
    // The tolerance is narrow because the default of 24 would take greys from 193 to 241 and so
    // count other light backgrounds too.
    const auto header = [](QColor c) { return Near(c, QColor(217, 217, 217), 3); };
    EXPECT_GT(CountPixels(shot, OnScreen(edit), header), 500) << "no header background";

    // Tables are frames in a QTextDocument, and the first child frame belongs to the first
    // snapshot. value(0) gives null for an empty list, so a missing table ends in the assertion
    // below.
    QTextTable* table = qobject_cast<QTextTable*>(edit->document()->rootFrame()->childFrames().value(0));
    ASSERT_NE(table, nullptr);
    // Scrolls the cell into view, puts the cursor into the other cell of its row and clicks into the cell.
    const auto clickCell = [&](int row, int column)
    {
        const QTextCursor target = table->cellAt(row, column).firstCursorPosition();
        // Setting the cursor scrolls it into view. cursorRect is relative to the viewport, so it
        // must be read after this.
        edit->setTextCursor(target);
        const QPoint point = edit->cursorRect(target).center() + QPoint(3, 0);
        // With two columns, 1 - column is the other one. Only a click that really moves the cursor
        // can then pass the checks, and staying in the row keeps the computed point valid.
        edit->setTextCursor(table->cellAt(row, 1 - column).firstCursorPosition());
        QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, point);
        EXPECT_EQ(table->cellAt(edit->textCursor()).row(), row);
        EXPECT_EQ(table->cellAt(edit->textCursor()).column(), column);
    };
    const auto cellText = [&](int row, int column)
    {
        QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
        // Selecting from the first to the last position of the cell reads its text without
        // touching the editor's own cursor.
        cursor.setPosition(table->cellAt(row, column).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cursor.selectedText();
    };

    // In the table, row 1 holds the capture time, row 2 the name and row 3 the description. The
    // editor's read-only state follows the cell that was clicked.
    clickCell(3, 1);
    EXPECT_FALSE(edit->isReadOnly());
    QTest::keyClicks(edit, "Gate left open");
    EXPECT_EQ(cellText(3, 1), "Gate left open");
    clickCell(2, 1);
    EXPECT_TRUE(edit->isReadOnly());
    QTest::keyClicks(edit, "xyz");
    EXPECT_EQ(cellText(2, 1), "CAM 01");
    ShootWhen("MutiPrintDialogTyped.png", [&](const QImage& s) { return CountPixels(s, OnScreen(edit), Dark) > 200; });

    // A drag from the capture time into the description and typing over it leave the time and name; undo in the
    // description takes back only what was typed there.
    const std::string typed = edit->document()->toPlainText().toStdString();
    clickCell(1, 1);
    // Both points are taken after the click, since clicking a cell may scroll and shift what lies
    // under a viewport position.
    const QPoint from = edit->cursorRect(table->cellAt(1, 1).firstCursorPosition()).center();
    const QPoint to = edit->cursorRect(table->cellAt(3, 1).lastCursorPosition()).center();
    QTest::mousePress(edit->viewport(), Qt::LeftButton, {}, from);
    // The event says that the left button is still held, which is how a text edit tells a drag
    // from a plain move.
    QMouseEvent drag(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit->viewport(), &drag);
    QTest::mouseRelease(edit->viewport(), Qt::LeftButton, {}, to);
    EXPECT_EQ(table->cellAt(edit->textCursor()).row(), 3);
    EXPECT_TRUE(edit->textCursor().hasSelection());
    // The cursor ends in the description, where typing is allowed, but the selection starts in the
    // time cell. The whole selection has to count, or the "x" would replace the time and the name.
    EXPECT_TRUE(edit->isReadOnly());
    QTest::keyClicks(edit, "x");
    EXPECT_EQ(edit->document()->toPlainText().toStdString(), typed);
    clickCell(3, 1);
    // "Gate left open" is 14 keystrokes, so 20 undos are more than enough even at one step per
    // key. The surplus ones must not reach back into the building of the table.
    for (int i = 0; i < 20; ++i)
    {
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    }
    EXPECT_EQ(cellText(3, 1), "");
    EXPECT_EQ(cellText(1, 1), "2026-03-07 10:00:00");
    EXPECT_EQ(cellText(2, 1), "CAM 01");
    ShootWhen("MutiPrintDialogUndone.png", [&](const QImage& s) { return CountPixels(s, OnScreen(edit), red) > 5000; });

    const QString pdf = QString::fromStdString(PathOf("capture.pdf"));
    OxelGUIToolkitSim::PrintToPdfFile(pdf);
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    // The size of a missing file is 0, so this covers both that the PDF was written and that it
    // has content.
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

TEST_F(PublicWidgetScreenshotTest, PhotoStripScrollsWithItsButtonsAndCaptionsAPressedThumbnail)
{
    const QColor colours[] = {QColor(220, 40, 40), QColor(40, 180, 40), QColor(40, 40, 220), QColor(200, 200, 40),
                              QColor(200, 40, 200)};
    CPhotoBrowser browser;
    for (const QColor& colour : colours)
    {
        // A photo of 480 x 240 appears 240 wide and 120 high, which fits the strip's height of
        // 121. Thumbnails start at x 27 and repeat every 243 pixels.
        QPixmap photo(480, 240);
        photo.fill(colour);
        browser.AddPhoto(photo);
    }
    browser.SetLabelText("CAM 01  2026-03-07 10:00:00");
    browser.resize(700, 121);
    const QPoint origin(200, 300);
    // Probes one pixel halfway down the strip; x is in the strip's own coordinates and is turned
    // into a screen position.
    const auto shows = [&](const QImage& s, int x, const QColor& colour)
    { return Near(s.pixelColor(browser.mapToGlobal(QPoint(x, 60))), colour); };
    Shoot(browser, origin, "PhotoBrowser.png", [&](const QImage& s) { return shows(s, 27 + 120, colours[0]); });
    // This is how far the strip can still move, so it is also the largest offset the right button
    // can reach.
    EXPECT_EQ(browser.GetRightRemainder(), 569);

    // A click moves by one thumbnail, 243, until the end stops it: 486 + 243 = 729 is cut to 569.
    for (int offset : {243, 486, 569})
    {
        QTest::mouseClick(browser.GetRightBtn(), Qt::LeftButton);
        EXPECT_EQ(browser.GetLeftOffset(), offset);
    }
    EXPECT_FALSE(browser.GetRightBtn()->isEnabled());
    EXPECT_TRUE(browser.GetLeftBtn()->isEnabled());
    // The last thumbnail now ends at the right button.
    const QImage scrolled =
        ShootWhen("PhotoBrowserScrolled.png", [&](const QImage& s) { return shows(s, 672 - 20, colours[4]); });
    // The thumbnail spans x 430 to 669; probing 452 and 652 checks it near both ends.
    EXPECT_TRUE(shows(scrolled, 672 - 240 + 20, colours[4]));

    const QPoint press(672 - 120, 60);
    QTest::mousePress(&browser, Qt::LeftButton, {}, press);
    CTransparentLabel* caption = browser.GetLabel();
    EXPECT_TRUE(caption->isVisible());
    // The last thumbnail starts at 27 - 569 + 4 * 243.
    const QPoint thumbnail = browser.mapToGlobal(QPoint(430, 3));
    // The position equals a global one because the caption is a window of its own. At y 127 it
    // lies below the strip, which is 121 high.
    EXPECT_EQ(caption->pos(), browser.mapToGlobal(QPoint(430, 127)));
    // This matches the highlight along the thumbnail's top edge. The limits are strict, so the
    // photo in (200, 200, 40) is not taken for it.
    const auto yellow = [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() < 60; };
    const QImage pressed = ShootWhen(
        "PhotoBrowserPressed.png",
        [&](const QImage& s)
        {
            return caption->windowHandle() != nullptr && caption->windowHandle()->isExposed() &&
                   CountPixels(s, QRect(thumbnail, QSize(240, 2)), yellow) > 200 &&
                   CountPixels(s, OnScreen(caption), [](QColor c) { return c.blue() > 180 && c.red() < 140; }) > 20;
        });
    QTest::mouseRelease(&browser, Qt::LeftButton, {}, press);
    EXPECT_FALSE(caption->isVisible());

    // A new caption of the same size shows whole, cut to its own text.
    const QSize before = caption->size();
    browser.SetLabelText("CAM 09  2026-12-31 23:58:57");
    // Equal size is the premise of this part: no resize can then be what renews the mask, so only
    // the new text can. Without it the check below would prove less.
    ASSERT_EQ(caption->size(), before);
    // A browser that has had no other text supplies the mask to compare with.
    CPhotoBrowser fresh;
    fresh.SetLabelText("CAM 09  2026-12-31 23:58:57");
    fresh.GetLabel()->show();
    const QRegion expected = fresh.GetLabel()->mask();
    fresh.GetLabel()->hide();
    QTest::mousePress(&browser, Qt::LeftButton, {}, press);
    EXPECT_TRUE(caption->mask() == expected) << "the caption keeps the old text's shape";
    ShootWhen("PhotoBrowserNewCaption.png",
              [&](const QImage& s)
              {
                  return caption->windowHandle() != nullptr && caption->windowHandle()->isExposed() &&
                         CountPixels(s, OnScreen(caption), [](QColor c) { return c.blue() > 180 && c.red() < 140; }) >
                             20;
              });
    QTest::mouseRelease(&browser, Qt::LeftButton, {}, press);

    // Going back takes the same steps from the end, not from the earlier stops: 569 - 243 = 326,
    // then 83, then 83 - 243 is raised to 0.
    for (int offset : {326, 83, 0})
    {
        QTest::mouseClick(browser.GetLeftBtn(), Qt::LeftButton);
        EXPECT_EQ(browser.GetLeftOffset(), offset);
    }
    EXPECT_FALSE(browser.GetLeftBtn()->isEnabled());
}

TEST_F(PublicWidgetScreenshotTest, PaintedLabelsTileGuideAndAddressFieldAreDrawn)
{
    QWidget panel;
    panel.setAutoFillBackground(true);
    QPalette palette = panel.palette();
    // A white ground keeps the counts of dark text and the checks for grey frames free of the
    // theme's own background.
    palette.setColor(QPalette::Window, Qt::white);
    panel.setPalette(palette);
    panel.resize(820, 420);

    auto* picture = new Tessel::CPicLabel(&panel);
    picture->setGeometry(20, 20, 200, 150);
    picture->setAlignment(Qt::AlignCenter);
    // Centred in 200 x 150, the picture leaves 20 pixels free on each side, so the pixel at (0,
    // 75) checked later belongs to the frame.
    QPixmap scene(160, 110);
    scene.fill(QColor(60, 120, 200));
    picture->setPixmap(scene);
    auto* item = new Tessel::CDrawLabel(&panel);
    item->setGeometry(240, 20, 400, 200);
    item->SetColor(QColor(200, 30, 30));
    item->SetItemText("Quick Setup");
    item->SetItemDescription("Add devices, group the cameras and set the recording schedules step by step.");
    auto* tile = new Tessel::CDrawButton(&panel);
    tile->setGeometry(660, 20, 120, 100);
    QPixmap icon(32, 32);
    icon.fill(QColor(40, 160, 60));
    tile->SetItemPixmap(icon);
    tile->SetItemText("Filter");
    auto* guide = new Tessel::CGuideFrame(&panel);
    guide->setGeometry(20, 200, 200, 150);
    guide->SetDrawPixmap(Picture("guide.png", QColor(240, 150, 30)));
    auto* address = new Tessel::CEmailEdit(&panel);
    address->setGeometry(240, 260, 300, 28);

    const auto blue = [](QColor c) { return Near(c, QColor(60, 120, 200)); };
    const QImage shot = Shoot(panel, QPoint(150, 150), "PaintedWidgets.png",
                              [&](const QImage& s) { return CountPixels(s, OnScreen(picture), blue) > 10000; });
    EXPECT_TRUE(Near(shot.pixelColor(picture->mapToGlobal(QPoint(0, 75))), QColor(210, 210, 210), 2)) << "grey frame";
    const auto title = [](QColor c) { return Near(c, QColor(200, 30, 30), 40); };
    const QRect itemRect = OnScreen(item);
    EXPECT_GT(CountPixels(shot, QRect(itemRect.topLeft(), QSize(400, 77)), title), 100) << "title in the upper band";
    // The title has to stay in the upper band; from row 80 down no pixel may have its colour.
    EXPECT_EQ(CountPixels(shot, itemRect.adjusted(0, 80, 0, 0), title), 0);
    const auto grey = [](QColor c) { return Near(c, QColor(143, 143, 143), 20); };
    EXPECT_GT(CountPixels(shot, itemRect.adjusted(0, 96, 0, 0), grey), 100) << "description in the lower band";
    const auto green = [](QColor c) { return Near(c, QColor(40, 160, 60)); };
    // The icon is centred across the tile, (120 - 32) / 2 = 44, and drawn unscaled: each of its
    // 1024 pixels has to match.
    EXPECT_EQ(CountPixels(shot, QRect(tile->mapToGlobal(QPoint(44, 24)), QSize(32, 32)), green), 32 * 32);
    // The band starts at row 64, below the icon's last row 55. That matters because the icon's
    // green has lightness 100 and would count as dark.
    EXPECT_GT(CountPixels(shot, QRect(tile->mapToGlobal(QPoint(0, 64)), QSize(120, 30)), Dark), 20) << "caption";
    const auto orange = [](QColor c) { return Near(c, QColor(240, 150, 30)); };
    // The 320 x 240 picture is drawn at 200 x 150; up to 49 of the 30000 pixels may differ.
    EXPECT_GT(CountPixels(shot, OnScreen(guide), orange), 200 * 150 - 50) << "the picture stretched over the frame";

    // The hover glow of the picture label.
    QEvent enter(QEvent::Enter);
    // sendEvent delivers the event at once, so the glow does not depend on where the real pointer
    // is.
    QApplication::sendEvent(picture, &enter);
    ShootWhen("PaintedWidgetsHover.png", [&](const QImage& s)
              { return Near(s.pixelColor(picture->mapToGlobal(QPoint(0, 75))), QColor(254, 254, 254), 2); });

    QTest::mouseClick(address, Qt::LeftButton);
    // The semicolon is refused as it is typed, while the characters around it are kept.
    QTest::keyClicks(address, "guard;@site.example");
    EXPECT_EQ(address->text(), "guard@site.example");
    ShootWhen("PaintedWidgetsTyped.png", [&](const QImage& s) { return CountPixels(s, OnScreen(address), Dark) > 60; });
}

TEST_F(PublicWidgetScreenshotTest, CsvExportRunsBehindProcessingAndReadsBack)
{
    QWidget page;
    page.resize(600, 400);
    QStandardItemModel model(0, 3);
    model.setHorizontalHeaderLabels({"Time", "Camera", "Event"});
    for (int i = 0; i < 50; ++i)
    {
        // The minute is padded to two digits, so row 7 reads 10:07:00. The comma in the event text
        // is there for the read-back at the end.
        model.appendRow({new QStandardItem(QString("2026-03-07 10:%1:00").arg(i, 2, 10, QChar('0'))),
                         new QStandardItem("CAM 01"), new QStandardItem("Motion, zone 1")});
    }
    // The condition holds at once: the page only has to be on screen as the parent of the busy
    // dialog.
    Shoot(page, QPoint(300, 300), "LogPage.png", [](const QImage&) { return true; });

    Tessel::CCSVParser parser(&page);
    ASSERT_TRUE(parser.OpenFile(QString::fromStdString(PathOf("log.csv"))));
    parser.SetLogType(Tessel::CCSVParser::ClientLog);
    parser.PrepareSourceData(&model);

    // The task waits on the pool thread until the busy dialog was seen on screen.
    std::promise<void> shown;
    // A shared future can be copied, so the slot on the pool thread holds its own copy and does
    // not refer to a local of the test.
    std::shared_future<void> seen = shown.get_future().share();
    bool signalled = false;
    // A direct connection runs the slot in the emitting pool thread and blocks it there, which
    // holds the busy dialog open. The limit of 30 seconds lets the worker go on if the dialog is
    // never seen.
    QObject::connect(
        &parser, &Tessel::CCSVParser::SignalWriteOver, &parser,
        [seen](int) { seen.wait_for(std::chrono::seconds(30)); }, Qt::DirectConnection);
    QObject receiver;
    int result = -1;
    // The receiver lives in the test's thread, so a signal from the pool thread is queued to it.
    // `result` is thus written and read in one thread and needs no lock.
    QObject::connect(&parser, &Tessel::CCSVParser::SignalWriteOver, &receiver, [&](int r) { result = r; });
    bool dialogOnScreen = false;
    QTimer poll;
    // The timer fires while WriteCSVFileWithChase is running, so that call keeps handling events.
    // This is the test's only chance to look at the dialog.
    QObject::connect(&poll, &QTimer::timeout,
                     [&]
                     {
                         for (QWidget* widget : QApplication::topLevelWidgets())
                         {
                             auto* dialog = qobject_cast<OxelGUIToolkit::CChaseDialog*>(widget);
                             if (dialog == nullptr || !dialog->isVisible() || dialog->windowHandle() == nullptr ||
                                 !dialog->windowHandle()->isExposed())
                             {
                                 continue;
                             }
                             QLabel* text = nullptr;
                             for (QLabel* label : dialog->findChildren<QLabel*>())
                             {
                                 // Other labels may be present, so the one with the expected text
                                 // is picked; a null result means trying again at the next tick.
                                 text = label->text() == "Processing..." ? label : text;
                             }
                             if (text != nullptr)
                             {
                                 const QImage s = Grab();
                                 // The text must really be painted, as an exposed window can still
                                 // be blank.
                                 if (CountPixels(s, OnScreen(text), Dark) > 30)
                                 {
                                     s.save(QDir::current().filePath("Processing.png"));
                                     dialogOnScreen = true;
                                     poll.stop();
                                     // The worker is released last: once it goes on the dialog may
                                     // close, so the screenshot is saved and the timer stopped
                                     // first.
                                     shown.set_value();
                                     signalled = true;
                                 }
                             }
                         }
                     });
    poll.start(20);
    // Runs on every way out of the test, before the parser is destroyed, and lets a worker go that
    // is still waiting. The flag matters because setting a promise twice throws.
    CScopeGuard release(
        [&]
        {
            poll.stop();
            if (!signalled)
            {
                shown.set_value();
            }
        });
    parser.WriteCSVFileWithChase();
    EXPECT_TRUE(dialogOnScreen);
    // The queued signal may arrive after the call has returned; -1 stands for not yet received.
    ASSERT_TRUE(WaitFor([&result] { return result != -1; }));
    EXPECT_EQ(result, 1);
    // The file is closed before it is read back, so that no written row is still held in a buffer.
    parser.CloseFile();

    QVector<QStringList> rows;
    ASSERT_TRUE(Tessel::CCSVLogController(&page).ParsarImportFile(rows, QString::fromStdString(PathOf("log.csv"))));
    // One title row, one row of column names and 50 records make 52. The size is asserted because
    // the rows are indexed next.
    ASSERT_EQ(rows.size(), 52);
    EXPECT_EQ(rows[0], (QStringList{"Client Log", "", ""}));
    EXPECT_EQ(rows[1], (QStringList{"Time", "Camera", "Event"}));
    // The reader splits at the comma inside the event text, so a record of three columns comes
    // back as four cells, the last with its leading blank. The title row, by contrast, comes back
    // filled up to three.
    EXPECT_EQ(rows[2], (QStringList{"2026-03-07 10:00:00", "CAM 01", "Motion", " zone 1"}));
}
} // namespace
} // namespace tessel::test
