// The settings dialog's parts: the blue question box and its answers, the attribute button's record and the
// layout preview's boxes and shape.

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/BlueWarnDlg.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/LayoutPreviewMixTarget.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/PushButtonWithAttr.h"
#include "ui_BlueWarnDlg.h"
#include "ui_LayoutPreviewMixTarget.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Tessel::test
{
namespace
{
// The expected 1 and 0 are QDialog's Accepted and Rejected, the values a caller gets back from
// exec().
TEST(BlueWarnDlgTest, SaveAcceptsAndCancelCloseAndEscapeReject)
{
    struct Case
    {
        const char* name;
        std::function<void(BlueWarnDlg&)> answer;
        int result;
    };
    const Case cases[] = {
        {"Save", [](BlueWarnDlg& d) { d.Form().btnSave->click(); }, 1},
        {"Cancel", [](BlueWarnDlg& d) { d.Form().btnCancel->click(); }, 0},
        {"close button", [](BlueWarnDlg& d) { d.Form().btnClose->click(); }, 0},
        {"Escape", [](BlueWarnDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BlueWarnDlg box;
        // Before any setter is called, the box shows the texts of its form.
        EXPECT_EQ(box.Form().label_2->text(), QStringLiteral("Warn"));
        EXPECT_EQ(box.Form().label->text(), QStringLiteral("TextLabel"));
        EXPECT_TRUE(box.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(box.testAttribute(Qt::WA_TranslucentBackground));
        box.SetContent(QStringLiteral("The parameters in Capture Parameters are changed.Save them now?"));
        // exec() blocks, so the answer is queued first and runs once the dialog's own event loop
        // has started. The captured references stay valid because exec() returns within the same
        // pass.
        QTimer::singleShot(0, &box, [&] { c.answer(box); });
        EXPECT_EQ(box.exec(), c.result);
    }
    BlueWarnDlg titled;
    titled.SetTitle(QStringLiteral("Question"));
    EXPECT_EQ(titled.Form().label_2->text(), QStringLiteral("Question"));
}

// Writes the record as target, word, mask and choice, with the mask in decimal: {2, 1, 0x20,
// false} gives "2 1 32 0".
std::string Text(const CPushButtonWithAttr::AttrStruct& a)
{
    return std::to_string(a.nTarget) + " " + std::to_string(a.nWord) + " " + std::to_string(a.dwMask) + " " +
           (a.bSelected ? "1" : "0");
}

TEST(PushButtonWithAttrTest, AClickFlipsTheChoiceAndReportsTheRecord)
{
    // Pins the record's size, so a change that makes it larger fails here.
    EXPECT_EQ(sizeof(CPushButtonWithAttr::AttrStruct), 16U);
    CPushButtonWithAttr button;
    // Qt push buttons are not checkable by default, and a click would then leave isChecked()
    // false.
    button.setCheckable(true);
    std::vector<std::string> heard;
    QObject::connect(&button, &CPushButtonWithAttr::SignalClicked,
                     [&](CPushButtonWithAttr::AttrStruct a) { heard.push_back(Text(a)); });
    button.SetAttribute({2, 1, 0x20, false});
    EXPECT_FALSE(button.isChecked());
    button.click();
    EXPECT_TRUE(button.isChecked());
    button.click();
    EXPECT_FALSE(button.isChecked());
    // The report carries the state after the click: 1 for the first click, 0 for the second.
    EXPECT_EQ(heard, (std::vector<std::string>{"2 1 32 1", "2 1 32 0"}));

    // A refused choice: unchecked without a report, offered again on the next click.
    heard.clear();
    button.click();
    button.SetSelectStatus(false);
    EXPECT_FALSE(button.isChecked());
    // SetSelectStatus changes only the check mark; the record still says selected. The next click
    // reports 1 again, so the reported choice follows the button's new state and is not the old
    // record value flipped.
    EXPECT_EQ(Text(button.GetAttribute()), "2 1 32 1");
    button.click();
    EXPECT_TRUE(button.isChecked());
    EXPECT_EQ(heard, (std::vector<std::string>{"2 1 32 1", "2 1 32 1"}));

    heard.clear();
    // Setting a record takes over its choice as the check mark but reports nothing, so filling the
    // buttons in does not look like a user's click.
    button.SetAttribute({3, 2, 0x200000, true});
    EXPECT_TRUE(button.isChecked());
    EXPECT_TRUE(heard.empty());
}

TEST(LayoutPreviewMixTargetTest, ItKeepsItsShapeAndItsBoxesShareTheColumnByStretch)
{
    CLayoutPreviewMixTarget preview;
    // Both sizes have the same shape: 601 * 480 / 816 is 353.5, cut to 353.
    for (const auto& [width, height] : {std::pair<int, int>{601, 353}, {816, 480}})
    {
        // The height of 100 is deliberately wrong; the preview has to replace it with the one that
        // follows from its width.
        preview.resize(width, 100);
        preview.show();
        QApplication::processEvents();
        EXPECT_EQ(preview.height(), height) << width;
    }
    Ui_LayoutPreviewMixTarget& f = preview.Form();
    EXPECT_EQ(f.label->text(), QStringLiteral("Layout"));
    EXPECT_EQ(f.label_3->text(), QStringLiteral("Human Body/Non-Motor Vehicle"));
    EXPECT_FALSE(f.label_LiveView->isHidden());
    preview.ShowMultiLiveView(false);
    // isHidden() tells whether the label itself was hidden, whatever the state of its parents.
    EXPECT_TRUE(f.label_LiveView->isHidden());
    EXPECT_FALSE(f.label_6->isHidden());

    preview.ShowVehicle(false);
    QApplication::processEvents();
    // With the vehicle box gone, the live view and the human box share the column 480 to 160, so 3
    // to 1. The tolerance leaves room for spacing and rounding to whole pixels.
    EXPECT_NEAR(static_cast<double>(f.frameP->height()) / f.frameH->height(), 480.0 / 160.0, 0.3);

    preview.ShowHuman(false);
    preview.ShowFace(false);
    QApplication::processEvents();
    EXPECT_TRUE(f.frameF->isHidden());
    // The live view takes the whole column, and the column the whole width.
    EXPECT_EQ(f.frameP->height(), f.verticalLayout_2->geometry().height());
    // The 20 pixels allow for margins around the column.
    EXPECT_GT(f.frameP->width(), f.frameBk2->width() - 20);
}

// The widths the settings dialog gives the preview on 1280- and 1024-pixel screens: every caption is drawn whole
// inside its box, wrapped where the box is narrower than the caption, never cut at its ends.
TEST(LayoutPreviewMixTargetTest, EveryCaptionFitsItsBoxAtTheDialogsSmallerWidths)
{
    for (const int width : {460, 380})
    {
        // Inside a dialog, as there: a window of its own would grow to what its boxes ask for.
        QWidget dialog;
        dialog.resize(width, 400);
        // The dialog owns the preview and deletes it at the end of each pass.
        auto* preview = new CLayoutPreviewMixTarget(&dialog);
        preview->setGeometry(0, 0, width, 100);
        dialog.show();
        QApplication::processEvents();
        Ui_LayoutPreviewMixTarget& f = preview->Form();
        for (QLabel* label : {f.label_LiveView, f.label_6, f.label_3, f.label_4, f.label_5})
        {
            const QRect room = label->contentsRect();
            // Word wrap is not part of a label's alignment, so it is added by hand; otherwise a
            // wrapping caption would be measured as one long line.
            const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
            // Gives the rectangle the text would take up when aligned in the room. A text that is
            // too large reaches past the room's edges, so the contains() check below fails.
            const QRect drawn = label->fontMetrics().boundingRect(room, flags, label->text());
            EXPECT_TRUE(room.contains(drawn))
                << width << " " << label->objectName().toStdString() << ": text " << drawn.width() << "x"
                << drawn.height() << " in " << room.width() << "x" << room.height();
        }
    }
}

} // namespace
} // namespace Tessel::test
