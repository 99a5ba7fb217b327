// What a face search exports: the data package in blocks, whose ".xls" file is a spreadsheet workbook, as a
// spreadsheet program expects under that name, with the block's rows; the package of the shown page when the disk
// does not take it or the operator cancels its fetch; and the ticked pictures when one does not come.

#include "tests/support/XmlWorkbook.h"
#include "tests/ui/LocalLog/FileSizeLimit.h"
#include "tests/ui/MainWindow/Title/Intelligent/SmartPicture/SilentServer.h"
#include "tests/ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWndTest.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/ExportPicture.h"
#include "ui_ExportPicture.h"

#include <DaxoUtils/DaxoUtils.h>
#include <DaxoUtils/Sim.h>
#include <OxelGUIToolkit/TableWidget.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

namespace tessel::test
{
// A face search window with its camera checked, whose folder chooser answers a fresh folder.
class CSmartPictureExportTest : public CSmartPictureWndTest
{
protected:
    void TearDown() override
    {
        CSmartPictureWnd::SetFolderDialogHook(nullptr);
        CSmartPictureWndTest::TearDown();
    }

    CSmartPictureWnd& Exporting()
    {
        CSmartPictureWnd& window = Window(Tessel::SmartPictureFace);
        Check({"cam-1"});
        EXPECT_NE(window.m_pCurrentCamera, nullptr);
        EXPECT_TRUE(m_folder.isValid());
        CSmartPictureWnd::SetFolderDialogHook([this](const QString&) { return m_folder.path(); });
        return window;
    }

    QStringList Files() const { return QDir(m_folder.path()).entryList(QDir::Files); }

    QTemporaryDir m_folder;
};

TEST_F(CSmartPictureExportTest, ASegmentedExportWritesAWorkbookUnderItsXlsName)
{
    CSmartPictureWnd& window = Exporting();

    CExportPicture dialog(&window);
    dialog.SetParama(window.m_descFCRecognition, window.m_descJsonCaptureSearch, 1003, window.m_pCurrentCamera, 0);
    dialog.SetExportUI();
    // The second block: results 1001 to 1003.
    dialog.OnTableClicked(dialog.GetUi()->m_pExportTable->model()->index(1, 2));
    ASSERT_TRUE(WaitFor([&] { return dialog.GetThread().isFinished(); }));
    QCoreApplication::processEvents();
    const QStringList files = Files();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.first().startsWith("ExportAlarmResult") && files.first().endsWith(".xls"))
        << files.first().toStdString();
    QFile file(QDir(m_folder.path()).filePath(files.first()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QStringList> rows;
    ASSERT_TRUE(ReadXmlWorkbook(file.readAll(), rows)) << "not a workbook";
    const QString device = QString::fromStdString(DaxoSim::DeviceOfLogin(m_cameraLogin)->name);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0], (QStringList{"Number", "Device", "Channels"}));
    EXPECT_EQ(rows[1], (QStringList{"1001", device, ""}));
    EXPECT_EQ(rows[3].first(), "1003");
}

TEST_F(CSmartPictureExportTest, APagePackageTheDiskDoesNotTakeWholeIsAFailureAndLeavesNoFile)
{
    CSmartPictureWnd& window = Exporting();

    // The device's answer is longer than the eight bytes the disk takes.
    WithFileSizeLimit(8, [&] { emit window.ui.m_pBtn_CurrentPage->clicked(); });
    ASSERT_TRUE(WaitFor([&] { return !window.m_downloadThread.isRunning(); }));
    Turn();
    ASSERT_FALSE(NoticeTexts().isEmpty());
    EXPECT_EQ(NoticeTexts().last().toStdString(), "Exporting failed.No right to write data into the path.");
    EXPECT_TRUE(Files().isEmpty()) << "no short package is left";
}

TEST_F(CSmartPictureExportTest, CancellingThePagePackageFetchLeavesTheWindowAtOnce)
{
    CSmartPictureWnd& window = Exporting();
    // The device names a package at a place that never answers; the fetch waits out three tenths of its bound.
    DaxoUtilsSim::ScaleHttpWaits(30);
    const CScopeGuard unscale([] { DaxoUtilsSim::ScaleHttpWaits(100); });
    CSilentServer silent;
    const QString answer = QDir(m_folder.path()).filePath("ExportAlarmResult.xls");
    {
        QFile file(answer);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("ExportAlarmResult\nurl=") + silent.Url("/dataPackage").c_str() + "\n");
    }
    Tessel::DownloadThread& thread = window.m_downloadThread;
    thread.SetDownloadParma(26, 25, window.m_pCurrentCamera, answer);
    thread.start();
    const CScopeGuard join([&thread] { thread.wait(); });
    ASSERT_TRUE(silent.WaitForClient(30000)) << "the thread fetches the package";

    window.OnCancelDownloadPicture();
    EXPECT_TRUE(thread.isRunning()) << "the cancel did not wait for the fetch";
    ASSERT_TRUE(WaitFor([&] { return thread.isFinished(); }));
    EXPECT_EQ(thread.GetDownloadResult(), 2.0f);
    QFile file(answer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("ExportAlarmResult")) << "the device's answer stays";
}

TEST_F(CSmartPictureExportTest, APictureThatDoesNotComeIsNamedByWhyItDidNotCome)
{
    CSmartPictureWnd& window = Exporting();
    window.ui.m_pComboBoxEventType->setCurrentIndex(0);
    window.OnSearchBtnClicked();
    Turn();
    ASSERT_EQ(window.ui.m_pFrame_PictureResult->GetPicNum(), 25);
    window.OnPictureExportBtnClicked();
    window.ui.m_pFrame_PictureResult->SetPicChecked(window.m_listResultKeys.at(0), true);

    // Nothing listens on port 1 of the loopback.
    window.m_mapFaceResults[window.m_listResultKeys.at(0)].strPictureUrl = "http://127.0.0.1:1/pic?name=gone";
    window.OnExportBtnClicked();
    ASSERT_FALSE(NoticeTexts().isEmpty());
    EXPECT_EQ(NoticeTexts().last().toStdString(),
              ("Downloading picture(s) failed." + m_pFacade->GetErrorInfoByCode(17, NET_UTILS_ERROR_CONNECT))
                  .toStdString());
    const QStringList files = Files();
    ASSERT_EQ(files, QStringList{"name=gone.jpg"}) << "the picture that did not come leaves its empty file";
    EXPECT_EQ(QFileInfo(QDir(m_folder.path()).filePath(files.first())).size(), 0);
}
} // namespace tessel::test
