// The toolkit's tag naming dialog, the table view's pictures and column widths, removing every row of a
// model, and readable file sizes.

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/StandardItemModel.h>
#include <OxelGUIToolkit/TableView.h>
#include <OxelGUIToolkit/TagEditDialog.h>

#include <QtGui/QPixmap>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace
{
using namespace OxelGUIToolkit;

// Each typed name goes through a fresh dialog: the edit and the Confirm answer are queued first,
// because exec blocks until the dialog has ended.
TEST(TagEditDialogTest, SavesATrimmedNameThatMayBeStoredAndRefusesOthers)
{
    struct Case
    {
        const char* typed;
        bool saved;
        const char* name;
    };
    // Only the outer spaces are cut, so the first name keeps the ones between its words. Blanks
    // alone trim to nothing and are refused, and so is a name with an apostrophe.
    const std::vector<Case> cases = {
        {"  Van at the gate ", true, "Van at the gate"},
        {"   ", false, ""},
        {"O'Neil", false, ""},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.typed);
        OxelGUIToolkitSim::Reset();
        CTagEditDialog dialog;
        dialog.SetTagTime(QStringLiteral("2026-12-14 02:30:00"));
        dialog.SetInputText(QStringLiteral("Van"));
        EXPECT_EQ(dialog.findChild<QLabel*>("m_pTimeValue")->text(), QStringLiteral("2026-12-14 02:30:00"));
        EXPECT_EQ(dialog.GetInputText(), QStringLiteral("Van"));
        QSignalSpy saved(&dialog, &CTagEditDialog::SignalSaveInput);
        // Replaces the preset "Van", so a saved name can only come from what was typed here.
        OxelGUIToolkitSim::PushAction([&](QDialog& shown)
                                      { shown.findChild<QLineEdit*>()->setText(QString::fromUtf8(test.typed)); });
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        EXPECT_EQ(dialog.exec(), test.saved ? 1 : 0);
        // This has to stop the test on a mismatch, since front() below needs a recorded signal.
        ASSERT_EQ(saved.size(), test.saved ? 1 : 0);
        if (test.saved)
        {
            EXPECT_EQ(saved.front().at(0).toString(), QStringLiteral("2026-12-14 02:30:00"));
            EXPECT_EQ(saved.front().at(1).toString(), QString::fromUtf8(test.name));
        }
    }
    OxelGUIToolkitSim::Reset();
}

TEST(TableViewPicturesTest, ACellWithAPictureReportsItsRoleAndColumnsTakeTheirHeaderWidths)
{
    CStandardItemModel model(0, 3);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Two widths are set before the view gets the model and the third after, so the view must read
    // them on setModel and also follow later header changes.
    model.setHeaderData(0, Qt::Horizontal, 90, Qt::UserRole + 132);
    model.setHeaderData(1, Qt::Horizontal, 40, Qt::UserRole + 132);
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    auto* withPicture = new QStandardItem();
    withPicture->setData(picture, RightPixmapRole);
    model.appendRow({new QStandardItem("text"), withPicture, new QStandardItem("more")});
    CTableView view;
    // A stretched last section would fill the rest of the view and hide the 70 set for column 2.
    view.header()->setStretchLastSection(false);
    view.setModel(&model);
    EXPECT_EQ(view.columnWidth(0), 90);
    EXPECT_EQ(view.columnWidth(1), 40);
    model.setHeaderData(2, Qt::Horizontal, 70, Qt::UserRole + 132);
    EXPECT_EQ(view.columnWidth(2), 70);
    // The columns add up to 90 + 40 + 70 = 200, so all the cells sampled and clicked below lie
    // within the 300 pixels.
    view.resize(300, 120);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    const QImage drawn = view.viewport()->grab().toImage();
    const QColor centre = drawn.pixelColor(view.visualRect(model.index(0, 1)).center());
    EXPECT_TRUE(centre.red() > 200 && centre.green() < 60 && centre.blue() < 60) << centre.name().toStdString();
    const QColor text = drawn.pixelColor(view.visualRect(model.index(0, 2)).center());
    // The same colour test, negated, shows that the picture is not painted into the neighbouring
    // cell.
    EXPECT_FALSE(text.red() > 200 && text.green() < 60 && text.blue() < 60);

    QSignalSpy clicked(&view, &CTableView::SignalClicked);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.visualRect(model.index(0, 1)).center());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.visualRect(model.index(0, 0)).center());
    ASSERT_EQ(clicked.size(), 2);
    // Argument 1 of the signal is the role: the picture's own for its cell, DisplayRole for plain
    // text.
    EXPECT_EQ(clicked.at(0).at(1).value<CItemDataRole>(), RightPixmapRole);
    EXPECT_EQ(clicked.at(1).at(1).value<CItemDataRole>(), DisplayRole);

    model.OnRemoveAllRows();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::UserRole + 132).toInt(), 90);
    // The model is already empty here; the call only has to return without tripping the fatal
    // model tester.
    model.OnRemoveAllRows();
}

TEST(FileSizeTest, SizesAreWrittenInTheirUnit)
{
    // Units step at 1024: 1023 stays in bytes, without decimals although two are asked for, while
    // 1536 / 1024 gives 1.50 KB.
    EXPECT_EQ(GetFileSize(0, QString(), 2), QStringLiteral("0 B"));
    EXPECT_EQ(GetFileSize(1023, QString(), 2), QStringLiteral("1023 B"));
    EXPECT_EQ(GetFileSize(1536, QString(), 2), QStringLiteral("1.50 KB"));
    EXPECT_EQ(GetFileSize(5ull * 1024 * 1024 * 1024, QStringLiteral("/s"), 1), QStringLiteral("5.0 GB/s"));
    // TB is the largest unit: 3 * 2^50 bytes is 3 * 1024 TB and is not carried further.
    EXPECT_EQ(GetFileSize(3ull << 50, QString(), 0), QStringLiteral("3072 TB"));
}
} // namespace
