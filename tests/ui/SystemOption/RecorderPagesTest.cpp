// The pages no screen opens: a recorder's system parameters over the simulated recorder, and the export and
// import of the server authentication settings.
#include "tests/ui/SystemOption/SystemOptionTest.h"

#include "controller/DBOperation/AuthenticationManager.h"
#include "ui/SystemOption/SysOptServerAuthSettings.h"
#include "ui/SystemOption/SysOptSysParam.h"
#include "ui_SystemOptionWidget.h"

#include <DaxoSDK/DaxoConfig.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <Tamber/Singleton.h>
#include <Vistrel/Sim.h>

#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include "tests/support/Wait.h"

#include <gmock/gmock.h>

#include <cstring>
#include <fstream>
#include <memory>

namespace tessel::test
{
namespace
{
using Tessel::CBaseSysOpt;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const char kAddress[] = "10.30.0.5";
constexpr unsigned short kPort = 8000;

class RecorderPagesTest : public CSystemOptionTest
{
protected:
    void SetUp() override
    {
        CSystemOptionTest::SetUp();
        DaxoSim::Reset();
        m_login = LogInRecorder(kAddress, kPort);
        ASSERT_GE(m_login, 0);
        m_dialog = Open();
        SetUpSystemOptionForm(m_form, &m_host);
        Journal::Clear();
    }
    void TearDown() override
    {
        m_timers.clear();
        m_dialog.reset();
        DaxoSim::Reset();
        CSystemOptionTest::TearDown();
    }
    void SetDevice(std::uint32_t version, std::uint32_t date, std::uint32_t replace, std::uint32_t disks)
    {
        DAXO_DEVICECFG_V40 device{};
        device.SetSoftwareVersion(version);
        device.SetSoftwareBuildDate(date);
        device.SetRecordReplace(replace);
        device.byData[0] = 0x5A; // carried unchanged
        ASSERT_TRUE(DaxoSim::SetChannelConfig(kAddress, kPort, 1100, 0,
                                              std::vector<unsigned char>(device.byData, device.byData + 180)));
        DAXO_HDCFG disk{};
        disk.dwHDCount = disks;
        std::vector<unsigned char> bytes(sizeof(disk));
        std::memcpy(bytes.data(), &disk, sizeof(disk));
        ASSERT_TRUE(DaxoSim::SetChannelConfig(kAddress, kPort, 1054, -1, bytes));
    }
    static std::vector<std::string> Writes()
    {
        std::vector<std::string> writes;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            if (entry.name == "DAXO_SetDVRConfig")
            {
                writes.push_back(entry.args);
            }
        }
        return writes;
    }
    // Answers the next file dialog with a path, or cancels it when the path is empty, and confirms replacing a
    // file that exists.
    void AnswerFileDialog(const QString& path)
    {
        QTimer* timer = m_timers.emplace_back(std::make_unique<QTimer>()).get();
        timer->setInterval(10);
        auto answered = std::make_shared<bool>(false);
        QObject::connect(timer, &QTimer::timeout,
                         [timer, path, answered]
                         {
                             bool open = false;
                             for (QWidget* widget : QApplication::topLevelWidgets())
                             {
                                 if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible())
                                 {
                                     box->button(QMessageBox::Yes) != nullptr ? box->button(QMessageBox::Yes)->click()
                                                                              : box->accept();
                                     return;
                                 }
                                 auto* chooser = qobject_cast<QFileDialog*>(widget);
                                 if (chooser == nullptr || !chooser->isVisible())
                                 {
                                     continue;
                                 }
                                 open = true;
                                 if (*answered)
                                 {
                                     continue;
                                 }
                                 *answered = true;
                                 if (path.isEmpty())
                                 {
                                     chooser->reject();
                                 }
                                 else
                                 {
                                     chooser->selectFile(path);
                                     QMetaObject::invokeMethod(chooser, "accept", Qt::QueuedConnection);
                                 }
                             }
                             if (*answered && !open)
                             {
                                 timer->stop();
                             }
                         });
        timer->start();
    }
    static int LogsOf(int type)
    {
        int count = 0;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            count += entry.name == "WriteLog" && entry.args.rfind(std::to_string(type) + ",", 0) == 0 ? 1 : 0;
        }
        return count;
    }

    int m_login = -1;
    std::vector<std::unique_ptr<QTimer>> m_timers;
    std::unique_ptr<CSystemOptionWidget> m_dialog;
    QWidget m_host;
    Ui::CSysOptWidget m_form;
};

TEST_F(RecorderPagesTest, TheVersionTextFollowsTheTopByte)
{
    const std::uint32_t date = (16u << 16) | (3u << 8) | 15u;
    EXPECT_EQ(Tessel::CSysOptSysParam::VersionText((5u << 24) | (3u << 16) | 16u, date), "V5.3.16 build 160315");
    EXPECT_EQ(Tessel::CSysOptSysParam::VersionText((3u << 16) | 16u, date), "V3.16 build 160315");
}

TEST_F(RecorderPagesTest, TheSystemParametersShowTheRecorderAndWriteRecordReplaceOnce)
{
    SetDevice((5u << 24) | (3u << 16) | 16u, (16u << 16) | (3u << 8) | 15u, 0, 2);
    Tessel::CSysOptSysParam page(m_form, m_dialog.get(), m_login);
    ASSERT_TRUE(page.Load());
    EXPECT_EQ(m_form.m_pLineEditVersion->text(), "V5.3.16 build 160315");
    EXPECT_EQ(m_form.m_lineEditDiskNum->text(), "2");
    EXPECT_TRUE(m_form.m_pLineEditChanNum->isHidden());
    EXPECT_TRUE(m_form.m_pLineEditFreeSpace->isHidden());
    EXPECT_TRUE(m_form.m_pLineEditSN->isReadOnly());
    EXPECT_EQ(m_form.m_pLineEditSN->text(), "");
    EXPECT_FALSE(page.IsChanged());

    CBaseSysOpt::SavedResult unchanged;
    EXPECT_TRUE(page.Save(unchanged));
    EXPECT_EQ(unchanged.nResult, 1);
    EXPECT_THAT(Writes(), IsEmpty());

    m_form.m_pComboBoxRecordReplace->setCurrentIndex(1);
    EXPECT_TRUE(page.IsChanged());
    CBaseSysOpt::SavedResult result;
    EXPECT_TRUE(page.Save(result));
    EXPECT_EQ(result.nResult, 1);
    EXPECT_TRUE(result.bRestart);
    EXPECT_THAT(Writes(), ElementsAre(std::to_string(m_login) + ", 1101, -1, 180"));
    const auto stored = DaxoSim::ChannelConfig(kAddress, kPort, 1100, -1);
    ASSERT_TRUE(stored.has_value());
    DAXO_DEVICECFG_V40 written{};
    std::memcpy(written.byData, stored->data(), 180);
    EXPECT_EQ(written.RecordReplace(), 1u);
    EXPECT_EQ(written.byData[0], 0x5A);
    CBaseSysOpt::SavedResult again;
    EXPECT_TRUE(page.Save(again));
    EXPECT_EQ(Writes().size(), 1u);
}

TEST_F(RecorderPagesTest, AFailedReadBlocksTheSaveAndARefusedWriteStaysAChange)
{
    SetDevice(0, 0, 7, 1);
    DaxoSim::FailConfig(1054, DaxoSim::kErrorRefused);
    Tessel::CSysOptSysParam page(m_form, m_dialog.get(), m_login);
    EXPECT_FALSE(page.Load());
    EXPECT_FALSE(page.IsLoaded());
    CBaseSysOpt::SavedResult blocked;
    EXPECT_FALSE(page.Save(blocked));
    EXPECT_EQ(blocked.nResult, -1);
    EXPECT_THAT(Writes(), IsEmpty());

    DaxoSim::SucceedConfig(1054);
    ASSERT_TRUE(page.Load());
    EXPECT_EQ(m_form.m_pComboBoxRecordReplace->currentIndex(), -1);
    EXPECT_TRUE(page.IsChanged());
    DaxoSim::FailConfig(1101, DaxoSim::kErrorRefused);
    CBaseSysOpt::SavedResult refused;
    EXPECT_FALSE(page.Save(refused));
    EXPECT_EQ(refused.nResult, -1);
    EXPECT_FALSE(refused.bRestart);
    EXPECT_TRUE(page.IsChanged());

    DaxoSim::SucceedConfig(1101);
    CBaseSysOpt::SavedResult saved;
    EXPECT_TRUE(page.Save(saved));
    DAXO_DEVICECFG_V40 written{};
    std::memcpy(written.byData, DaxoSim::ChannelConfig(kAddress, kPort, 1100, -1)->data(), 180);
    EXPECT_EQ(written.RecordReplace(), 0u);
    // The page now shows what the recorder holds, so nothing is left to save.
    EXPECT_EQ(m_form.m_pComboBoxRecordReplace->currentText(), "No");
    EXPECT_FALSE(page.IsChanged());
    Journal::Clear();
    CBaseSysOpt::SavedResult again;
    EXPECT_TRUE(page.Save(again));
    EXPECT_FALSE(again.bRestart);
    EXPECT_THAT(Writes(), IsEmpty());
}

TEST_F(RecorderPagesTest, TheCertificateExportKeepsTheOperatorsFileOnFailure)
{
    Tessel::CSysOptServerAuthSettings page(m_form, m_dialog.get(), 0);
    EXPECT_TRUE(page.Load());
    EXPECT_FALSE(page.IsChanged());
    const QString path = QString::fromStdString(PathOf("certificate.xml"));
    {
        std::ofstream(path.toStdString()) << "kept";
    }
    // No settings stored yet: the export fails.
    AnswerFileDialog(path);
    m_form.m_pBtnExport->click();
    EXPECT_THAT(NoticeTexts(), ElementsAre("Export failed."));
    std::ifstream kept(path.toStdString());
    std::string content;
    kept >> content;
    EXPECT_EQ(content, "kept");
    EXPECT_EQ(QDir(QString::fromStdString(AppFolder())).entryList({"*.tmp"}, QDir::Files | QDir::Hidden).size(), 0);
    EXPECT_EQ(LogsOf(4101), 0);

    ASSERT_TRUE(Tamber::CSingleton<CAuthenticationManager>::Instance()->SetAuthCfgInfo());
    VistrelSim::Reset();
    AnswerFileDialog(path);
    m_form.m_pBtnExport->click();
    EXPECT_THAT(NoticeTexts(), ElementsAre("Export succeeded."));
    EXPECT_EQ(LogsOf(4101), 1);
    QFile exported(path);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_TRUE(exported.readAll().contains("<"));

    VistrelSim::Reset();
    Journal::Clear();
    AnswerFileDialog(path);
    m_form.m_pBtnImport->click();
    EXPECT_THAT(NoticeTexts(), ElementsAre("Import succeeded.Please restart the software."));
    EXPECT_EQ(LogsOf(4100), 1);

    VistrelSim::Reset();
    Journal::Clear();
    {
        std::ofstream(path.toStdString()) << "not a certificate";
    }
    AnswerFileDialog(path);
    m_form.m_pBtnImport->click();
    EXPECT_THAT(NoticeTexts(), ElementsAre("Import failed.Please check if the file contents are correct."));
    EXPECT_EQ(LogsOf(4100), 0);

    VistrelSim::Reset();
    AnswerFileDialog(QString());
    m_form.m_pBtnImport->click();
    EXPECT_THAT(NoticeTexts(), IsEmpty());
    CBaseSysOpt::SavedResult result;
    EXPECT_TRUE(page.Save(result));
    EXPECT_EQ(result.nResult, 0);
}
TEST_F(RecorderPagesTest, TheCertificateExportTakesAFileNameAsLongAsTheSystemAllows)
{
    ASSERT_TRUE(Tamber::CSingleton<CAuthenticationManager>::Instance()->SetAuthCfgInfo());
    Tessel::CSysOptServerAuthSettings page(m_form, m_dialog.get(), 0);
    ASSERT_TRUE(page.Load());
    // 250 characters with its ending, within the 255 a name may have.
    const QString path = QString::fromStdString(PathOf(std::string(246, 'c') + ".xml"));
    AnswerFileDialog(path);
    m_form.m_pBtnExport->click();
    EXPECT_THAT(NoticeTexts(), ElementsAre("Export succeeded."));
    EXPECT_EQ(LogsOf(4101), 1);
    QFile exported(path);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_TRUE(exported.readAll().contains("<"));
    EXPECT_EQ(QDir(QString::fromStdString(AppFolder())).entryList({"*.tmp"}, QDir::Files | QDir::Hidden).size(), 0);
}

} // namespace
} // namespace tessel::test
