// The data package a face search exports in blocks: the ".xls" file it names is a spreadsheet workbook, as a
// spreadsheet program expects under that name, with the block's rows.

#include "tests/support/XmlWorkbook.h"
#include "tests/ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWndTest.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/ExportPicture.h"
#include "ui_ExportPicture.h"

#include <DaxoUtils/Sim.h>
#include <OxelGUIToolkit/TableWidget.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace tessel::test
{
TEST_F(CSmartPictureWndTest, ASegmentedExportWritesAWorkbookUnderItsXlsName)
{
    CSmartPictureWnd& window = Window(Tessel::SmartPictureFace);
    Check({"cam-1"});
    ASSERT_NE(window.m_pCurrentCamera, nullptr);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CSmartPictureWnd::SetFolderDialogHook([&](const QString&) { return folder.path(); });
    const CScopeGuard unhook([] { CSmartPictureWnd::SetFolderDialogHook(nullptr); });

    CExportPicture dialog(&window);
    dialog.SetParama(window.m_descFCRecognition, window.m_descJsonCaptureSearch, 1003, window.m_pCurrentCamera, 0);
    dialog.SetExportUI();
    // The second block: results 1001 to 1003.
    dialog.OnTableClicked(dialog.GetUi()->m_pExportTable->model()->index(1, 2));
    ASSERT_TRUE(WaitFor([&] { return dialog.GetThread().isFinished(); }));
    QCoreApplication::processEvents();
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.first().startsWith("ExportAlarmResult") && files.first().endsWith(".xls"))
        << files.first().toStdString();
    QFile file(QDir(folder.path()).filePath(files.first()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QStringList> rows;
    ASSERT_TRUE(ReadXmlWorkbook(file.readAll(), rows)) << "not a workbook";
    const QString device = QString::fromStdString(DaxoSim::DeviceOfLogin(m_cameraLogin)->name);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0], (QStringList{"Number", "Device", "Channels"}));
    EXPECT_EQ(rows[1], (QStringList{"1001", device, ""}));
    EXPECT_EQ(rows[3].first(), "1003");
}
} // namespace tessel::test
