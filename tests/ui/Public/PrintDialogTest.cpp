// The print document for 0, 1 and 2 pictures, typing only in the description cells, and the one print manager of
// the process that dies with its dialog.

#include "ui/Public/PublicWidget/MutiPrintDialog.h"

#include "tests/support/AppFolderTest.h"

#include <OxelGUIToolkit/PrintManager.h>
#include <OxelGUIToolkit/PrintManagerSim.h>
#include <OxelGUIToolkit/TextEdit.h>

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextTable>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

#include <memory>

namespace tessel::test
{
namespace
{
// Builds the print dialog's document from snapshot files and reads it back cell by cell, then
// types, undoes and prints through the real widgets. The fixture saves two small pictures and
// lists them in m_files; a test passes them to SetSnapShotFiles and then calls LoadPrint, which
// builds the table from them. Editor, Table, CellText and ImageIn look into the resulting text
// document. Whether a cell takes typing shows in the editor's read-only state, which changes as
// the text cursor moves, and prints are counted by the toolkit's simulator.
class PrintDialogTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        for (int i = 0; i < 2; ++i)
        {
            QImage image(64, 48, QImage::Format_RGB32);
            image.fill(i == 0 ? Qt::red : Qt::blue);
            const QString path = QString::fromStdString(PathOf("snap" + std::to_string(i) + ".png"));
            // A fatal failure in SetUp keeps the test body from running, so a test never gets a
            // list entry whose picture could not be saved.
            ASSERT_TRUE(image.save(path));
            m_files.append({QString("CAM %1").arg(i + 1), QString("2026-03-07 10:0%1:00").arg(i), path});
        }
    }
    void TearDown() override
    {
        // The print target is set through a free function and outlives the dialogs, so the path
        // one test has set is replaced here before the next test starts.
        OxelGUIToolkitSim::PrintToPdfFile(QString());
        CAppFolderTest::TearDown();
    }

    QVector<SNAPSHOTFILE> m_files;
};

OxelGUIToolkit::CTextEdit* Editor(QWidget& dialog)
{
    return dialog.findChild<OxelGUIToolkit::CTextEdit*>("m_pTextEdit");
}

QTextTable* Table(QWidget& dialog)
{
    // A document built once has the table as the root frame's single child. A second LoadPrint
    // that added to the old content would leave two frames, and the result would be null, as it is
    // for a frame that is no table.
    const QList<QTextFrame*> frames = Editor(dialog)->document()->rootFrame()->childFrames();
    return frames.size() == 1 ? qobject_cast<QTextTable*>(frames[0]) : nullptr;
}

QString CellText(QTextTable* table, int row, int column)
{
    QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
    cursor.setPosition(table->cellAt(row, column).lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// QTextCursor::charFormat describes the character before the cursor, so the cursor steps over the
// image to read its format. toImageFormat gives an invalid format when that character is no image.
QTextImageFormat ImageIn(QTextTable* table, int row)
{
    QTextCursor cursor = table->cellAt(row, 1).firstCursorPosition();
    cursor.movePosition(QTextCursor::NextCharacter);
    return cursor.charFormat().toImageFormat();
}

class PrintDocumentTest : public PrintDialogTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(PrintDocumentTest, OneTableOfFourRowsPerPictureUnderAHeader)
{
    const int count = GetParam();
    QVector<SNAPSHOTFILE> files = m_files.mid(0, count);
    CMutiPrintDialog dialog;
    EXPECT_EQ(dialog.GetTitle(), "Print Capture");
    EXPECT_EQ(dialog.size(), QSize(650, 580));
    EXPECT_EQ(dialog.GetConfirmBtn()->text(), "Print");
    dialog.SetSnapShotFiles(files);
    dialog.LoadPrint();
    dialog.LoadPrint(); // built again from scratch

    QTextTable* table = Table(dialog);
    ASSERT_NE(table, nullptr);
    // Each picture stands in the text as one object replacement character, so this count would
    // double if the second LoadPrint kept the first one's pictures.
    EXPECT_EQ(Editor(dialog)->document()->toPlainText().count(QChar(QChar::ObjectReplacementCharacter)), count);
    EXPECT_EQ(table->rows(), 4 * count + 1);
    EXPECT_EQ(table->columns(), 2);
    EXPECT_EQ(table->cellAt(0, 0).columnSpan(), 2);
    // Indexed by the picture count: nothing for none, a title with the camera's name for one, and
    // a plain title for two.
    const QString headers[] = {"", "CAM 1Capture", "Capture"};
    EXPECT_EQ(CellText(table, 0, 0), headers[count]);
    EXPECT_EQ(table->cellAt(0, 0).format().background().color(), QColor(217, 217, 217));

    const QTextTableFormat format = table->format();
    EXPECT_EQ(format.border(), 1);
    EXPECT_EQ(format.cellSpacing(), 0);
    EXPECT_EQ(format.cellPadding(), 3);
    EXPECT_EQ(format.alignment(), Qt::AlignHCenter);
    ASSERT_EQ(format.columnWidthConstraints().size(), 1);
    EXPECT_EQ(format.columnWidthConstraints()[0], QTextLength(QTextLength::FixedLength, 100));

    const QString captions[] = {"Capture Time", "Camera Name", "Description Information", "Image Preview"};
    for (int i = 0; i < count; ++i)
    {
        // Row 0 is the header, and each picture takes four rows: picture 0 has rows 1 to 4 and
        // picture 1 rows 5 to 8.
        const int row = 4 * i + 1;
        for (int k = 0; k < 4; ++k)
        {
            EXPECT_EQ(CellText(table, row + k, 0), captions[k]);
            EXPECT_EQ(table->cellAt(row + k, 0).format().background().color(), QColor(242, 242, 242));
        }
        EXPECT_EQ(CellText(table, row, 1), m_files[i].strCaptureTime);
        EXPECT_EQ(CellText(table, row + 1, 1), m_files[i].strCameraName);
        EXPECT_EQ(CellText(table, row + 2, 1), "");
        const QTextImageFormat image = ImageIn(table, row + 3);
        EXPECT_TRUE(image.isValid());
        EXPECT_EQ(image.name(), m_files[i].strFilePath);
        EXPECT_EQ(image.width(), 500);
        EXPECT_EQ(image.height(), 360);
        EXPECT_EQ(image.verticalAlignment(), QTextCharFormat::AlignMiddle);
    }
    EXPECT_TRUE(Editor(dialog)->document()->isUndoRedoEnabled());
}

INSTANTIATE_TEST_SUITE_P(Pictures, PrintDocumentTest, ::testing::Values(0, 1, 2));

TEST_F(PrintDialogTest, OnlyTheDescriptionCellsTakeTyping)
{
    CMutiPrintDialog dialog;
    dialog.SetSnapShotFiles(m_files);
    dialog.LoadPrint();
    OxelGUIToolkit::CTextEdit* edit = Editor(dialog);
    QTextTable* table = Table(dialog);
    EXPECT_TRUE(edit->isReadOnly()) << "after building";

    struct Cell
    {
        int row;
        int column;
        bool editable;
    };
    // Rows 3 and 7 in column 1 are the descriptions, 4 * 0 + 3 and 4 * 1 + 3. The others are a
    // caption, a time, the header, a picture and a camera name, and they stand between the
    // descriptions so that the read-only state has to switch both ways.
    for (const Cell& cell : {Cell{3, 1, true}, Cell{3, 0, false}, Cell{1, 1, false}, Cell{0, 0, false},
                             Cell{7, 1, true}, Cell{4, 1, false}, Cell{6, 1, false}})
    {
        edit->setTextCursor(table->cellAt(cell.row, cell.column).firstCursorPosition());
        EXPECT_EQ(!edit->isReadOnly(), cell.editable) << cell.row << "," << cell.column;
        const QString before = CellText(table, cell.row, cell.column);
        QTest::keyClicks(edit, "ab");
        EXPECT_EQ(CellText(table, cell.row, cell.column), cell.editable ? before + "ab" : before)
            << cell.row << "," << cell.column;
    }
    EXPECT_EQ(CellText(table, 3, 1), "ab");
    EXPECT_EQ(CellText(table, 7, 1), "ab");
}

// A selection that reaches a description cell from another cell is no typing in a description: it would
// overwrite the captions, times and pictures it spans.
TEST_F(PrintDialogTest, ASelectionFromAnotherCellTakesNoTyping)
{
    CMutiPrintDialog dialog;
    dialog.SetSnapShotFiles(m_files);
    dialog.LoadPrint();
    OxelGUIToolkit::CTextEdit* edit = Editor(dialog);
    QTextTable* table = Table(dialog);
    const std::string built = edit->document()->toPlainText().toStdString();
    struct Span
    {
        int fromRow;
        int toRow;
    };
    // The first row holds the anchor and the second the cursor, which ends in a description each
    // time. Rows 3 and 7 are both descriptions, but the selection between them covers a picture
    // and the second picture's time and name, so it must be refused too.
    for (const Span& span : {Span{1, 3}, Span{4, 3}, Span{3, 7}, Span{0, 3}})
    {
        QTextCursor cursor = table->cellAt(span.fromRow, 1).firstCursorPosition();
        cursor.setPosition(table->cellAt(span.toRow, 1).firstCursorPosition().position(), QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
        EXPECT_TRUE(edit->isReadOnly()) << span.fromRow << " to " << span.toRow;
        QTest::keyClicks(edit, "x");
        EXPECT_EQ(edit->document()->toPlainText().toStdString(), built) << span.fromRow << " to " << span.toRow;
    }
    // Deleting at a description cell's edges reaches no other cell.
    edit->setTextCursor(table->cellAt(1, 1).firstCursorPosition());
    // The last span left the cursor at the start of this cell, so going through row 1 first makes
    // this a real move that the dialog can react to.
    edit->setTextCursor(table->cellAt(3, 1).firstCursorPosition());
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Delete})
    {
        QTest::keyClick(edit, key);
    }
    EXPECT_EQ(edit->document()->toPlainText().toStdString(), built) << "deleting at the edges";

    // Within one description cell a selection is typed over as usual.
    edit->setTextCursor(table->cellAt(7, 1).firstCursorPosition());
    QTest::keyClicks(edit, "abc");
    QTextCursor within = table->cellAt(7, 1).lastCursorPosition();
    within.setPosition(table->cellAt(7, 1).firstCursorPosition().position(), QTextCursor::KeepAnchor);
    edit->setTextCursor(within);
    EXPECT_FALSE(edit->isReadOnly());
    QTest::keyClicks(edit, "d");
    EXPECT_EQ(CellText(table, 7, 1), "d");
}

TEST_F(PrintDialogTest, UndoInADescriptionTakesBackOnlyWhatWasTyped)
{
    CMutiPrintDialog dialog;
    dialog.SetSnapShotFiles(m_files);
    dialog.LoadPrint();
    OxelGUIToolkit::CTextEdit* edit = Editor(dialog);
    EXPECT_FALSE(edit->document()->isUndoAvailable()) << "building the document is not an edit";
    const std::string built = edit->document()->toPlainText().toStdString();
    for (int row : {7, 3})
    {
        edit->setTextCursor(Table(dialog)->cellAt(row, 1).firstCursorPosition());
        QTest::keyClicks(edit, "ab");
        // Two typed letters need at most two undo steps; the further ones would start taking the
        // built table apart if LoadPrint had left its edits on the undo stack.
        for (int i = 0; i < 6; ++i)
        {
            QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        }
        EXPECT_EQ(edit->document()->toPlainText().toStdString(), built) << row;
        ASSERT_NE(Table(dialog), nullptr);
        EXPECT_EQ(Table(dialog)->rows(), 9);
    }
}

TEST_F(PrintDialogTest, PrintsShareOneManagerUntilItsDialogCloses)
{
    const QString pdf = QString::fromStdString(PathOf("print.pdf"));
    OxelGUIToolkitSim::PrintToPdfFile(pdf);
    // The counter may stand above zero from earlier prints in this process, so the test compares
    // with its starting value.
    const int before = OxelGUIToolkitSim::PrintCount();

    auto first = std::make_unique<CMutiPrintDialog>();
    first->SetSnapShotFiles(m_files);
    first->LoadPrint();
    first->show();
    first->GetConfirmBtn()->click();
    first->GetConfirmBtn()->click();
    EXPECT_TRUE(first->isVisible()) << "printing keeps the dialog open";
    EXPECT_EQ(OxelGUIToolkitSim::PrintCount(), before + 2);
    const auto managers = first->findChildren<OxelGUIToolkit::CPrintManager*>();
    ASSERT_EQ(managers.size(), 1);
    EXPECT_GT(QFileInfo(pdf).size(), 1000);

    CMutiPrintDialog second;
    second.LoadPrint();
    // This print goes through the manager the first dialog owns, so the count rises while the
    // second dialog still has no manager among its children.
    second.GetConfirmBtn()->click();
    EXPECT_TRUE(second.findChildren<OxelGUIToolkit::CPrintManager*>().isEmpty()) << "the first dialog's manager";
    EXPECT_EQ(OxelGUIToolkitSim::PrintCount(), before + 3);

    // Destroying the first dialog destroys the manager as its child, so the next print has to
    // notice that and make another one, now owned by the second dialog.
    first.reset();
    second.GetConfirmBtn()->click();
    EXPECT_EQ(second.findChildren<OxelGUIToolkit::CPrintManager*>().size(), 1) << "a new one for this dialog";
    EXPECT_EQ(OxelGUIToolkitSim::PrintCount(), before + 4);
}
} // namespace
} // namespace tessel::test
