#include "ui/Public/PublicWidget/MutiPrintDialog.h"

#include "ui_MutiPrintClassUi.h"

#include <OxelGUIToolkit/PrintManager.h>

#include <QtCore/QPointer>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextTable>
#include <QtWidgets/QPushButton>

namespace
{
// One print manager for the process; it dies with the dialog it was made for, and the next print makes another.
QPointer<OxelGUIToolkit::CPrintManager> g_pPrintManager;

// Every picture takes four rows under the header row; its description cell is the third.
constexpr int kRowsPerPicture = 4;
constexpr int kDescriptionRow = 3;

QTextTableCellFormat CellFormat(const QColor& background)
{
    QTextTableCellFormat format;
    format.setBackground(background);
    format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    return format;
}

void InsertIntoCell(QTextTable* table, int row, int column, const QString& text, const QTextCharFormat& format)
{
    QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
    cursor.insertText(text, format);
}
} // namespace

CMutiPrintDialog::CMutiPrintDialog(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui::MutiPrintClassUi)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Print Capture"));
    SetCloseBtnVisible(true);
    setFixedSize(650, 580);
    SetConfirmBtnText(tr("Print"));
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnPreview()));
    connect(m_pUi->m_pTextEdit, &QTextEdit::cursorPositionChanged, this, &CMutiPrintDialog::OnCursorPositionChanged);
}

CMutiPrintDialog::~CMutiPrintDialog()
{
    delete m_pUi;
}

void CMutiPrintDialog::SetSnapShotFiles(QVector<SNAPSHOTFILE>& files)
{
    if (m_vecSnapShotFiles.constData() != files.constData())
    {
        m_vecSnapShotFiles = files;
    }
}

void CMutiPrintDialog::LoadPrint()
{
    QTextEdit* edit = m_pUi->m_pTextEdit;
    edit->clear();
    // Building the document is no edit of the operator's: undo in a description stops at what was typed there.
    edit->document()->setUndoRedoEnabled(false);
    QTextCursor cursor = edit->textCursor();
    cursor.movePosition(QTextCursor::Start);
    QTextCharFormat anchorFormat;
    anchorFormat.setAnchor(true);
    anchorFormat.setAnchorNames({QStringLiteral("Header")});
    cursor.setCharFormat(anchorFormat);

    const int count = m_vecSnapShotFiles.size();
    QTextTableFormat tableFormat;
    tableFormat.setBorder(1);
    tableFormat.setCellSpacing(0);
    tableFormat.setCellPadding(3);
    tableFormat.setAlignment(Qt::AlignHCenter);
    tableFormat.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 100)});
    QTextTable* table = cursor.insertTable(kRowsPerPicture * count + 1, 2, tableFormat);
    table->mergeCells(0, 0, 1, 2);

    QString header;
    if (count == 1)
    {
        header = m_vecSnapShotFiles.at(0).strCameraName + tr("Capture");
    }
    else if (count >= 2)
    {
        header = tr("Capture");
    }
    const QTextTableCellFormat headerFormat = CellFormat(QColor(217, 217, 217));
    table->cellAt(0, 0).setFormat(headerFormat);
    InsertIntoCell(table, 0, 0, header, headerFormat);

    const QTextTableCellFormat captionFormat = CellFormat(QColor(242, 242, 242));
    const QString captions[kRowsPerPicture] = {tr("Capture Time"), tr("Camera Name"), tr("Description Information"),
                                               tr("Image Preview")};
    for (int i = 0; i < count; ++i)
    {
        const SNAPSHOTFILE& file = m_vecSnapShotFiles.at(i);
        const int row = kRowsPerPicture * i + 1;
        for (int k = 0; k < kRowsPerPicture; ++k)
        {
            table->cellAt(row + k, 0).setFormat(captionFormat);
            InsertIntoCell(table, row + k, 0, captions[k], captionFormat);
        }
        InsertIntoCell(table, row, 1, file.strCaptureTime, QTextCharFormat());
        InsertIntoCell(table, row + 1, 1, file.strCameraName, QTextCharFormat());
        QTextImageFormat image;
        image.setName(file.strFilePath);
        image.setWidth(500);
        image.setHeight(360);
        image.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        table->cellAt(row + 3, 1).firstCursorPosition().insertImage(image);
    }
    edit->document()->setUndoRedoEnabled(true);
    edit->scrollToAnchor(QStringLiteral("Header"));
}

void CMutiPrintDialog::OnPreview()
{
    if (g_pPrintManager.isNull())
    {
        g_pPrintManager = new OxelGUIToolkit::CPrintManager(this);
    }
    g_pPrintManager->Print(m_pUi->m_pTextEdit);
}

void CMutiPrintDialog::OnCursorPositionChanged()
{
    QTextEdit* edit = m_pUi->m_pTextEdit;
    edit->setReadOnly(true);
    const QTextCursor cursor = edit->textCursor();
    if (QTextTable* table = cursor.currentTable())
    {
        const QTextTableCell cell = table->cellAt(cursor);
        // A selection reaching in from another cell would overwrite what it spans.
        const bool bWithinCell = cursor.anchor() >= cell.firstPosition() && cursor.anchor() <= cell.lastPosition();
        if (cell.isValid() && cell.column() == 1 && cell.row() % kRowsPerPicture == kDescriptionRow && bWithinCell)
        {
            edit->setReadOnly(false);
        }
    }
}
