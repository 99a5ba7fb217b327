// The NTP dialog over a record of its own: the zone a record selects, what a zone writes, and the checks.
#include "tests/ui/SystemOption/SystemOptionTest.h"

#include "ui/SystemOption/NTPSettings.h"

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>

#include <gmock/gmock.h>

#include <cstring>

namespace tessel::test
{
namespace
{
class NTPSettingsTest : public CSystemOptionTest
{
};

TEST_F(NTPSettingsTest, TheRecordSelectsItsZoneAndAZoneWritesItsOffset)
{
    struct Case
    {
        int hours;
        int minutes;
        QString zone;
    };
    const std::vector<Case> cases = {
        {-4, 30, "(GMT-04:30) Caracas"},
        {5, 45, "(GMT+05:45) Kathmandu"},
        {0, 0, "(GMT) Dublin, Edinburgh, London"},
        {2, 30, "(GMT) Dublin, Edinburgh, London"},
        {8, 0, "(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei"},
    };
    CNTPSettings dialog;
    auto* zones = Find<QComboBox>(dialog, "m_pcomboBox_Zone");
    ASSERT_EQ(zones->count(), 35);
    for (const Case& c : cases)
    {
        dialog.m_struNtpPara.byData[67] = static_cast<std::uint8_t>(static_cast<std::int8_t>(c.hours));
        dialog.m_struNtpPara.byData[68] = static_cast<std::uint8_t>(c.minutes);
        dialog.ShowNTPInfo();
        EXPECT_EQ(zones->currentText(), c.zone) << c.hours << ":" << c.minutes;
        EXPECT_EQ(Find<QSpinBox>(dialog, "m_pspinBox_Hour")->value(), c.hours);
        EXPECT_EQ(Find<QSpinBox>(dialog, "m_pspinBox_Minutes")->value(), c.minutes);
    }
    EXPECT_EQ(Find<QLineEdit>(dialog, "m_plineEdit_Time")->text(), "1");
    EXPECT_FALSE(Find<QLineEdit>(dialog, "m_plineEdit_Server")->isEnabled());
    QString message;
    EXPECT_EQ(dialog.CheckInfo(message), nullptr);

    zones->setCurrentIndex(zones->findText("(GMT+09:30) Darwin, Arteleku"));
    Find<QLineEdit>(dialog, "m_plineEdit_Server")->setText("  ntp.example  ");
    dialog.UpdateInfoFromUi();
    EXPECT_EQ(dialog.m_struNtpPara.byData[67], 9);
    EXPECT_EQ(dialog.m_struNtpPara.byData[68], 30);
    EXPECT_STREQ(reinterpret_cast<const char*>(dialog.m_struNtpPara.byData), "ntp.example");
    EXPECT_EQ(dialog.m_struNtpPara.byData[66], 0);

    Find<QLineEdit>(dialog, "m_plineEdit_Server")->setText(QString(70, 'n'));
    dialog.UpdateInfoFromUi();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(dialog.m_struNtpPara.byData), 64), std::string(64, 'n'));
    EXPECT_EQ(dialog.m_struNtpPara.byData[64], 1) << "the interval follows the server";
}

TEST_F(NTPSettingsTest, TheChecksStopAtTheFirstFaultyField)
{
    struct Case
    {
        QString server, port, interval;
        const char* field;
        QString message;
    };
    const std::vector<Case> cases = {
        {"ntp.example", "123", "10080", nullptr, ""},
        {"", "123", "60", "m_plineEdit_Server", "Server name cannot be empty."},
        {"ntp'example", "123", "60", "m_plineEdit_Server", "Server name cannot contain the following symbol (')."},
        {"ntp.example", "", "60", "m_plineEdit_Port", "Port cannot be empty."},
        {"ntp.example", "0", "60", "m_plineEdit_Port", "Port range is 1 to 65535."},
        {"ntp.example", "70000", "60", "m_plineEdit_Port", "Port range is 1 to 65535."},
        {"ntp.example", "123", "", "m_plineEdit_Time", "Interval cannot be empty."},
        {"ntp.example", "123", "10081", "m_plineEdit_Time", "Synchronization interval ranges from 1 to 10080."},
    };
    CNTPSettings dialog;
    dialog.m_struNtpPara.byData[66] = 1;
    dialog.ShowNTPInfo();
    EXPECT_TRUE(Find<QLineEdit>(dialog, "m_plineEdit_Server")->isEnabled());
    EXPECT_FALSE(Find<QSpinBox>(dialog, "m_pspinBox_Hour")->isEnabled());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message.toStdString());
        Find<QLineEdit>(dialog, "m_plineEdit_Server")->setText(c.server);
        Find<QLineEdit>(dialog, "m_plineEdit_Port")->setText(c.port);
        Find<QLineEdit>(dialog, "m_plineEdit_Time")->setText(c.interval);
        QString message;
        QWidget* field = dialog.CheckInfo(message);
        if (c.field == nullptr)
        {
            EXPECT_EQ(field, nullptr);
            continue;
        }
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->objectName(), c.field);
        EXPECT_EQ(message, c.message);
    }
    Find<QLineEdit>(dialog, "m_plineEdit_Server")->setText("ntp.example");
    Find<QLineEdit>(dialog, "m_plineEdit_Port")->setText("123");
    Find<QLineEdit>(dialog, "m_plineEdit_Time")->setText("30");
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    std::uint16_t port = 0;
    std::memcpy(&port, dialog.m_struNtpPara.byData + 70, sizeof(port));
    EXPECT_EQ(port, 123);
    EXPECT_EQ(dialog.m_struNtpPara.byData[66], 1);
}
// A port typed beyond 65535 stays as typed and is refused with its message, instead of losing its last digit.
TEST_F(NTPSettingsTest, APortTypedOutOfRangeIsRefusedAsTyped)
{
    CNTPSettings dialog;
    dialog.ShowNTPInfo();
    Find<QCheckBox>(dialog, "m_pcheckBox_Enable")->setChecked(true);
    Find<QLineEdit>(dialog, "m_plineEdit_Server")->setText("ntp.example");
    Find<QLineEdit>(dialog, "m_plineEdit_Time")->setText("60");
    QLineEdit* port = Find<QLineEdit>(dialog, "m_plineEdit_Port");
    port->clear();
    QTest::keyClicks(port, "70000");
    EXPECT_EQ(port->text(), "70000");
    QString message;
    EXPECT_EQ(dialog.CheckInfo(message), port);
    EXPECT_EQ(message, "Port range is 1 to 65535.");
}

TEST_F(NTPSettingsTest, AFaultyFieldKeepsTheDialogOpenAndTheRecordAsItWas)
{
    CNTPSettings dialog;
    // A server name that fills all 64 bytes, hours no zone has, and the reserved bytes set.
    std::memset(dialog.m_struNtpPara.byData, 's', 64);
    dialog.m_struNtpPara.byData[66] = 1;
    dialog.m_struNtpPara.byData[67] = 20;
    dialog.m_struNtpPara.byData[69] = 0xA5;
    dialog.m_struNtpPara.byData[72] = 0x5A;
    dialog.m_struNtpPara.byData[79] = 0x3C;
    const DAXO_NTPPARA before = dialog.m_struNtpPara;
    dialog.ShowNTPInfo();
    EXPECT_EQ(Find<QLineEdit>(dialog, "m_plineEdit_Server")->text(), QString(64, 's'));
    EXPECT_EQ(Find<QComboBox>(dialog, "m_pcomboBox_Zone")->currentIndex(), -1);
    EXPECT_EQ(Find<QSpinBox>(dialog, "m_pspinBox_Hour")->value(), 13);

    // Port 0 from the record: confirming is refused at the port, and nothing is written.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_THAT(ToolTips(), ::testing::ElementsAre("Port range is 1 to 65535."));
    EXPECT_EQ(std::memcmp(&before, &dialog.m_struNtpPara, sizeof(before)), 0);

    Find<QLineEdit>(dialog, "m_plineEdit_Port")->setText("123");
    QTest::keyClick(&dialog, Qt::Key_Enter);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_struNtpPara.byData[69], 0xA5);
    EXPECT_EQ(dialog.m_struNtpPara.byData[72], 0x5A);
    EXPECT_EQ(dialog.m_struNtpPara.byData[79], 0x3C);
    EXPECT_EQ(dialog.m_struNtpPara.byData[67], 13);
}

} // namespace
} // namespace tessel::test
