/*
 * Shows an exported log file as a table: a picked, typed or dropped path is examined on the GUI
 * thread to tell client from device logs, then its rows are built on a pool thread and handed to
 * the matching list view. The two threads exchange data through members (path, CSV lines, row
 * list, flags), which works because RunReader returns only after the reader has ended. For CSV,
 * OnComboBoxChanged has to run before the loaders, since it fills the lines that become rows. A
 * refused file leaves the tables as they were.
 */
#include "ui/LocalLog/LoadLogFile.h"

#include "ui_CLoadLogFileUi.h"

#include "ui/LocalLog/ClientMoreWidget.h"
#include "ui/LocalLog/LocalLogResources.h"
#include "ui/LocalLog/LogFileFormat.h"
#include "ui/LocalLog/LogRows.h"
#include "ui/LocalLog/LogTables.h"
#include "ui/LocalLog/ServerMoreWidget.h"
#include "ui/Public/PublicWidget/CSVLogController.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"

#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/TreeViewItem.h>
#include <OxelGUIToolkit/TreeViewModel.h>
#include <OxelGUIToolkit/WarningDlg.h>

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFutureWatcher>
#include <QtCore/QSignalBlocker>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QIcon>
#include <QtWidgets/QLineEdit>

namespace Tessel
{
namespace
{
const char kLoading[] = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";
constexpr int kClientColumns = 12;
constexpr int kDeviceColumns = 8;

bool IsCsv(const QString& path)
{
    return path.contains(QLatin1String(".csv"), Qt::CaseInsensitive);
}

bool IsXml(const QString& path)
{
    return path.contains(QLatin1String(".xml"), Qt::CaseInsensitive);
}

// Each column starts as an empty string, so a field absent from the file still has a text value.
// The row has no owner until the caller puts it in a list.
OxelGUIToolkit::CTreeViewItem* NewRow(int columns)
{
    auto* row = new OxelGUIToolkit::CTreeViewItem();
    for (int column = 0; column < columns; ++column)
    {
        row->SetData(column, QString());
    }
    return row;
}

// The entries of a client or device log file in document order: "Log" starts a row, and each child named in
// `names` goes to `field` with its column; other elements are passed over. A field before any "Log" ends the
// reading, as does malformed XML; the rows read so far stay. False when the file broke off or could not be read.
template <class Field>
bool ReadLogEntries(const QString& path, const QStringList& names, int columns,
                    QList<OxelGUIToolkit::CTreeViewItem*>& rows, Field field)
{
    // Rows still in the list were never handed to a view, so they are freed here before the list
    // is refilled.
    qDeleteAll(rows);
    rows.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        qDebug() << "No file to read...";
        return false;
    }
    QXmlStreamReader reader(&file);
    OxelGUIToolkit::CTreeViewItem* row = nullptr;
    while (!reader.atEnd())
    {
        if (reader.readNext() != QXmlStreamReader::StartElement)
        {
            continue;
        }
        const QString name = reader.name().toString();
        if (name == QLatin1String(LogFileNames::kLog))
        {
            row = NewRow(columns);
            rows.append(row);
            continue;
        }
        // The position of a name in the list is its column number: the third name goes to column
        // 2.
        const int column = names.indexOf(name);
        if (column < 0)
        {
            continue;
        }
        // Leaving the loop here raises no XML error, so the result is true and the file is not
        // reported as cut.
        if (row == nullptr)
        {
            break;
        }
        field(*row, column, reader);
    }
    // QXmlStreamReader also treats a document that ends before its elements are closed as an
    // error, so a truncated file gives false just as a malformed one does.
    return !reader.hasError();
}
} // namespace

// The order matters: setupUi creates the widgets used below it, and both More widgets have to
// exist before InitModels, which gives them their models.
LoadLogFile::LoadLogFile(QWidget* parent) : CBaseDialog(parent), m_pUi(new Ui_CLoadLogFileUi)
{
    InitLocalLogResources();
    setAcceptDrops(true);
    resize(800, 600);
    SetCloseBtnVisible(true);
    SetTitle(tr("Log File"));
    // Not a pop-up here: under X11 a pop-up grabs the pointer and closes at any click outside it, also under its
    // own path chooser and wait dialog.
    m_pUi->setupUi(GetSetUpUiWidget());
    m_pUi->pCBox->SetFileMode(QFileDialog::ExistingFile);
    m_pUi->pCBox->SetTitle(tr("Open Log File"));
    m_pUi->pCBox->SetFilter(tr("Log Files (*.xml;*.csv)"));
    m_pUi->pClientLogView->setAcceptDrops(true);
    m_pUi->pDeviceLogView->setAcceptDrops(true);
    m_pUi->widget->setAcceptDrops(true);
    m_pUi->pDeviceLogView->hide();
    // The tables show a file; a double click opens no editor on a cell.
    m_pUi->pClientLogView->GetTreeView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pUi->pDeviceLogView->GetTreeView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pClientMoreWidget = new CClientMoreWidget(this);
    m_pServerMoreWidget = new CServerMoreWidget(this);
    InitModels();
    connect(m_pUi->pClientLogView, &CMutiPageWidgetEx::SignalMoreBtnClicked, this,
            &LoadLogFile::OnClientMoreBtnClicked);
    connect(m_pUi->pClientLogView, &CMutiPageWidgetEx::SignalFilterWithKeyWords, this,
            &LoadLogFile::OnClientFilterWithKeyWords);
    connect(m_pUi->pClientLogView, &CMutiPageWidgetEx::SignalClearFilter, this, &LoadLogFile::OnClientClearFilter);
    connect(m_pUi->pDeviceLogView, &CMutiPageWidgetEx::SignalMoreBtnClicked, this,
            &LoadLogFile::OnDeviceMoreBtnClicked);
    connect(m_pUi->pDeviceLogView, &CMutiPageWidgetEx::SignalFilterWithKeyWords, this,
            &LoadLogFile::OnDeviceFilterWithKeyWords);
    connect(m_pUi->pDeviceLogView, &CMutiPageWidgetEx::SignalClearFilter, this, &LoadLogFile::OnDeviceClearFilter);
}

LoadLogFile::~LoadLogFile()
{
    // Holds rows only if they were read but not handed to a view; a completed load leaves the list
    // empty.
    qDeleteAll(m_listItems);
    delete m_pUi;
}

void LoadLogFile::InitModels()
{
    m_pClientModel = LogTables::NewClientModel(this, "Tessel::LoadLogFile");
    m_pDeviceModel = LogTables::NewDeviceModel(this, "Tessel::LoadLogFile");
    m_pUi->pClientLogView->SetBaseInformation(m_pClientModel, 2, 3);
    m_pUi->pDeviceLogView->SetBaseInformation(m_pDeviceModel, 1, 2);
    // A new path put in front of the shown one moves the shown one's place too: that is no new choice.
    connect(m_pUi->pCBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index)
            {
                const QString path = m_pUi->pCBox->itemText(index);
                if (path != m_strChosen)
                {
                    Choose(path);
                }
            });
    // A path typed into the field and confirmed is chosen as one picked in the file dialog.
    connect(m_pUi->pCBox->lineEdit(), &QLineEdit::returnPressed, this,
            [this]
            {
                const QString typed = m_pUi->pCBox->currentText().trimmed();
                if (typed.isEmpty())
                {
                    return;
                }
                {
                    // Without the blocker, SetPath could change the index and load the file
                    // through the handler above, and Choose would then load it a second time. The
                    // inner scope ends the blocking before Choose runs.
                    const QSignalBlocker blocker(m_pUi->pCBox);
                    m_pUi->pCBox->SetPath(typed);
                }
                Choose(m_pUi->pCBox->currentText());
            });
    m_pClientMoreWidget->SetModel(m_pClientModel);
    m_pServerMoreWidget->SetModel(m_pDeviceModel);
}

// The path is recorded before loading, because the wait dialog and the warnings run event loops in
// which the chooser may report a change. A refused path is recorded as well, so a mere shift of
// its index does not bring up the same warning again.
void LoadLogFile::Choose(const QString& path)
{
    m_strChosen = path;
    OnComboBoxChanged(path);
}

void LoadLogFile::ShowNotMatch(const QString& path)
{
    OxelGUIToolkit::CWarningDlg::ShowMessageInfo(
        QObject::tr("Error"),
        tr("Log File is not match!") + "\n" +
            tr("%1 is not a client or device log exported by Log Search.").arg(QDir::toNativeSeparators(path)),
        this);
}

void LoadLogFile::ShowUnreadable(const QString& path)
{
    OxelGUIToolkit::CWarningDlg::ShowMessageInfo(
        QObject::tr("Error"), tr("%1 cannot be read.").arg(QDir::toNativeSeparators(path)), this);
}

// Has an effect only after an XML read that broke off, since the CSV reader leaves m_bCut false.
// Called after the rows are in the view, so the entries it counts are already listed.
void LoadLogFile::ShowCut(int rows)
{
    if (!m_bCut)
    {
        return;
    }
    const QString name = QDir::toNativeSeparators(m_strFilePath);
    OxelGUIToolkit::CWarningDlg::ShowMessageInfo(
        QObject::tr("Error"),
        rows > 0 ? tr("%1 is damaged or cut short: only its first %2 entries could be read, the last one perhaps "
                      "incomplete.")
                       .arg(name)
                       .arg(rows)
                 : tr("%1 is damaged or cut short before its first entry.").arg(name),
        this);
}

// Decides the kind of log before anything on screen changes; each refusal returns while the label,
// the visible table and m_strFilePath still belong to the previous file.
void LoadLogFile::OnComboBoxChanged(const QString& path)
{
    // Emptying the chooser reports index -1, whose text is empty; that is not a file to load.
    if (path.isEmpty())
    {
        return;
    }
    enum class Kind
    {
        None,
        Client,
        Device
    } kind = Kind::None;
    if (IsCsv(path))
    {
        // The whole CSV file is parsed here, on the GUI thread. The pool thread later only turns
        // these lines into rows and does not open the file again.
        m_vecCSVLines.clear();
        CCSVLogController controller(this);
        if (!controller.ParsarImportFile(m_vecCSVLines, path))
        {
            const QString error = controller.GetErrorText();
            if (error.isEmpty())
            {
                ShowUnreadable(path);
            }
            else
            {
                OxelGUIToolkit::CWarningDlg::ShowMessageInfo(QObject::tr("Error"), error, this);
            }
            return;
        }
        // The first cell of the first line names the kind. value(0) gives an empty string where
        // at(0) would be out of range on a line without fields.
        const QString first = m_vecCSVLines.isEmpty() ? QString() : m_vecCSVLines.first().value(0);
        if (first == QLatin1String(LogFileNames::kClientTitle))
        {
            kind = Kind::Client;
        }
        else if (first == QLatin1String(LogFileNames::kDeviceTitle))
        {
            kind = Kind::Device;
        }
    }
    else if (IsXml(path))
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        {
            qDebug() << "No file to read...";
            // The operator chose it: the window says why nothing changed.
            ShowUnreadable(path);
            return;
        }
        const QStringList kinds = LogFileNames::ClientKinds();
        QXmlStreamReader reader(&file);
        // Reads only as far as the first element that settles the kind. Malformed XML before that
        // point ends the loop with None and is reported as not matching; damage further on is
        // found by the full read, which opens the file afresh.
        while (kind == Kind::None && !reader.atEnd())
        {
            reader.readNext();
            const QString name = reader.name().toString();
            if (name == QLatin1String(LogFileNames::kRemoteLog))
            {
                kind = Kind::Device;
            }
            else if (kinds.contains(name))
            {
                kind = Kind::Client;
            }
        }
        file.close();
    }
    if (kind == Kind::None)
    {
        ShowNotMatch(path);
        return;
    }
    m_pUi->m_plabelLogType->setText(kind == Kind::Client ? tr("Local Log") : tr("Remote Log"));
    m_pUi->pClientLogView->setVisible(kind == Kind::Client);
    m_pUi->pDeviceLogView->setVisible(kind == Kind::Device);
    if (kind == Kind::Client)
    {
        LoadLocalLog(path);
    }
    else
    {
        LoadRemoteLog(path);
    }
}

// Returns only when the reader has finished, so callers may use m_listItems and the flags without
// a lock. The reader takes no arguments: what it needs has to be in the members before this call.
void LoadLogFile::RunReader(void (LoadLogFile::*reader)())
{
    OxelGUIToolkit::CChaseDialog chase(this, kLoading, tr("Processing..."), false);
    QFutureWatcher<void> watcher;
    // Connected before setFuture, so that the end of a very short job cannot be missed.
    connect(&watcher, &QFutureWatcher<void>::finished, &chase, &OxelGUIToolkit::CChaseDialog::OnStopChaseByAccept);
    QFuture<void> future = QtConcurrent::run(this, reader);
    watcher.setFuture(future);
    // A job already done needs no dialog. If it ends between this test and exec(), the finished
    // signal is still delivered by the dialog's own event loop and closes it.
    if (!future.isFinished())
    {
        chase.exec();
    }
    // Covers the dialog ending before the job: going on then would let both threads use the row
    // list at once.
    future.waitForFinished();
}

void LoadLogFile::LoadLocalLog(const QString& path)
{
    m_strFilePath = path;
    RunReader(&LoadLogFile::WaitForLoadLocalLog);
    // Counted now, because the list is empty by the time ShowCut needs the number.
    const int rows = m_listItems.size();
    m_pUi->pClientLogView->ClearAllItems();
    m_pUi->pClientLogView->AddTopLevelItems(m_listItems);
    // Cleared without deleting, as the rows now belong to the view. If they stayed, the next read
    // would delete rows that are on show.
    m_listItems.clear();
    if (m_pClientMoreWidget != nullptr)
    {
        // Comes after the new rows are in place, so the widget updates from this file and not from
        // the one before.
        m_pClientMoreWidget->UpdateData();
    }
    ShowCut(rows);
}

void LoadLogFile::LoadRemoteLog(const QString& path)
{
    m_strFilePath = path;
    // The reader only ever turns this flag on, so it has to be reset for each file.
    m_bHideDeviceColumns = false;
    RunReader(&LoadLogFile::WaitForLoadRemoteLog);
    const int rows = m_listItems.size();
    m_pUi->pDeviceLogView->ClearAllItems();
    m_pUi->pDeviceLogView->AddTopLevelItems(m_listItems);
    m_listItems.clear();
    if (m_pServerMoreWidget != nullptr)
    {
        m_pServerMoreWidget->UpdateData();
    }
    // Set in both directions on each load, so a normal file brings back the columns hidden by an
    // earlier one. When hidden, only columns 0 and 7 of the eight remain. A CSV file never sets
    // the flag and shows them all.
    for (int column = 1; column <= 6; ++column)
    {
        m_pUi->pDeviceLogView->GetTreeView()->setColumnHidden(column, m_bHideDeviceColumns);
    }
    ShowCut(rows);
}

void LoadLogFile::WaitForLoadLocalLog()
{
    // Reset here because the CSV branch does not write it; otherwise a CSV file opened after a
    // damaged XML file would be reported as cut.
    m_bCut = false;
    if (IsCsv(m_strFilePath))
    {
        PraseCSVLog(CSV_CLIENT_LOG);
    }
    else if (IsXml(m_strFilePath))
    {
        PraseLocalXMLLog();
    }
}

void LoadLogFile::WaitForLoadRemoteLog()
{
    m_bCut = false;
    if (IsCsv(m_strFilePath))
    {
        PraseCSVLog(CSV_DEVICE_LOG);
    }
    else if (IsXml(m_strFilePath))
    {
        PraseRemoteXMLLog();
    }
}

// Builds rows from the lines OnComboBoxChanged parsed. A short line is no error: with 5 fields in
// a client log, columns 0 to 4 are filled and the other 7 stay empty.
void LoadLogFile::PraseCSVLog(CSVLogType type)
{
    qDeleteAll(m_listItems);
    m_listItems.clear();
    const int columns = type == CSV_CLIENT_LOG ? kClientColumns : kDeviceColumns;
    for (int line = 2; line < m_vecCSVLines.size(); ++line)
    {
        const QStringList& fields = m_vecCSVLines.at(line);
        OxelGUIToolkit::CTreeViewItem* row = NewRow(columns);
        // A value with "," has shifted the later fields; those beyond the table's columns are not shown.
        for (int column = 0; column < fields.size() && column < columns; ++column)
        {
            row->SetData(column, fields.at(column));
        }
        if (type == CSV_CLIENT_LOG)
        {
            // Column 3 also carries the text of column 2 under its own role, as the XML reader
            // does, so rows from both formats look alike to the model. value() gives an empty
            // string if the line is too short.
            row->SetData(3, fields.value(2), LogRole::MainType);
        }
        else
        {
            row->SetData(2, fields.value(1), LogRole::MajorType);
        }
        m_listItems.append(row);
    }
}

// `kind` outlives the single callback because the text of column 2 is needed again when column 3
// arrives; the element for column 2 therefore has to come first within an entry.
void LoadLogFile::PraseLocalXMLLog()
{
    QString kind;
    m_bCut = !ReadLogEntries(
        m_strFilePath, LogFileNames::ClientElements(), kClientColumns, m_listItems,
        [&kind](OxelGUIToolkit::CTreeViewItem& row, int column, QXmlStreamReader& reader)
        {
            // Column 10 is described by attributes, not text. Without a pixmap nothing is stored
            // and the cell stays empty; an ID that is missing or not a number becomes 0.
            if (column == 10)
            {
                const QXmlStreamAttributes attributes = reader.attributes();
                const QString pixmap = attributes.value(LogFileNames::kPixmap).toString();
                if (!pixmap.isEmpty())
                {
                    row.SetData(column, pixmap, LogRole::ActionIcon);
                    row.SetData(column, attributes.value(LogFileNames::kClipFileID).toUInt(), LogRole::VideoFileID);
                    row.SetData(column, attributes.value(LogFileNames::kCaptureID).toUInt(), LogRole::PictureFileID);
                }
                return;
            }
            // Moves the reader on to the end of this element. Nested elements are skipped; the
            // default behaviour would raise an error on them, and the file would count as cut.
            const QString text = reader.readElementText(QXmlStreamReader::SkipChildElements);
            row.SetData(column, text);
            if (column == 2)
            {
                kind = text;
            }
            else if (column == 3)
            {
                row.SetData(3, kind, LogRole::MainType);
            }
        });
}

// Works like the client reader one column to the left: the text of column 1 is kept and attached
// to column 2 as MajorType.
void LoadLogFile::PraseRemoteXMLLog()
{
    QString major;
    bool& hide = m_bHideDeviceColumns;
    m_bCut = !ReadLogEntries(m_strFilePath, LogFileNames::DeviceElements(), kDeviceColumns, m_listItems,
                   [&major, &hide](OxelGUIToolkit::CTreeViewItem& row, int column, QXmlStreamReader& reader)
                   {
                       const QString text = reader.readElementText(QXmlStreamReader::SkipChildElements);
                       row.SetData(column, text);
                       if (column == 1)
                       {
                           major = text;
                           // One entry with an empty column 1 is enough to hide the columns for
                           // the whole file; later entries cannot undo it. An entry lacking the
                           // element altogether does not count.
                           hide = hide || text.isEmpty();
                       }
                       else if (column == 2)
                       {
                           row.SetData(2, major, LogRole::MajorType);
                       }
                   });
}

// Accepting the drag on entry is what makes Qt deliver the drop later. Drags without files, and
// all other events, go to the base class.
bool LoadLogFile::event(QEvent* event)
{
    if (event->type() == QEvent::DragEnter)
    {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (!OxelGUIToolkit::GetDragFiles(drag->mimeData()).isEmpty())
        {
            drag->acceptProposedAction();
            return true;
        }
    }
    else if (event->type() == QEvent::Drop)
    {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList files = OxelGUIToolkit::GetDragFiles(drop->mimeData());
        // Several files are loaded one after another, each replacing the rows of the one before if
        // it is of the same kind, so the last entry is the one left in the chooser.
        for (const QString& file : files)
        {
            // A dropped file is chosen anew, also the one shown.
            m_strChosen.clear();
            // The only item becomes the current one, which loads it.
            m_pUi->pCBox->clear();
            m_pUi->pCBox->insertItem(0, QIcon(), file, QVariant());
        }
        drop->acceptProposedAction();
        return true;
    }
    return CBaseDialog::event(event);
}

// Column 2 is the one whose text the readers store as MainType; the device list uses column 1, the
// source of its MajorType.
void LoadLogFile::OnClientFilterWithKeyWords()
{
    LogTables::FilterWithKeyWords(m_pUi->pClientLogView, m_pClientMoreWidget.data(), 2);
}

void LoadLogFile::OnDeviceFilterWithKeyWords()
{
    LogTables::FilterWithKeyWords(m_pUi->pDeviceLogView, m_pServerMoreWidget.data(), 1);
}

// The widget's conditions and the view are both restored before filtering again, since the filter
// is given both of them and would otherwise apply the old conditions once more.
void LoadLogFile::OnClientClearFilter()
{
    if (m_pClientMoreWidget == nullptr)
    {
        return;
    }
    m_pClientMoreWidget->RestoreData();
    m_pUi->pClientLogView->RestoreData();
    OnClientFilterWithKeyWords();
}

// Keeps the same order as the client version: widget, view, then the filter.
void LoadLogFile::OnDeviceClearFilter()
{
    if (m_pServerMoreWidget == nullptr)
    {
        return;
    }
    m_pServerMoreWidget->RestoreData();
    m_pUi->pDeviceLogView->RestoreData();
    OnDeviceFilterWithKeyWords();
}

void LoadLogFile::OnClientMoreBtnClicked()
{
    LogTables::RunMoreDialog(m_pUi->pClientLogView, m_pClientMoreWidget.data());
}

void LoadLogFile::OnDeviceMoreBtnClicked()
{
    LogTables::RunMoreDialog(m_pUi->pDeviceLogView, m_pServerMoreWidget.data());
}
} // namespace Tessel
