// The DDNS dialog over a record of its own: protocols, entries and the checks of each protocol.
#include "tests/ui/SystemOption/SystemOptionTest.h"

#include "ui/SystemOption/DDNSSettings.h"

#include <OxelGUIToolkit/Sim.h>

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <gmock/gmock.h>

#include <cstring>

namespace tessel::test
{
namespace
{
// Runs the DDNS dialog directly on a record held in its m_struDDNSPara member, with no device
// behind it. A test fills the record's bytes, lets ShowDDNSInfo carry them into the form, changes
// the fields by object name, and then asks CheckInfo for the refused field or writes the form back
// by UpdateInfoFromUi or the Return key. Byte 0 of the record is the on/off flag, byte 1 the
// protocol index, and the entries follow from byte 4. Device code and record must be set before
// ShowDDNSInfo, and a protocol must be chosen before texts are typed, because choosing one reloads
// the fields.
class DDNSSettingsTest : public CSystemOptionTest
{
protected:
    // Writes one protocol's entry at its place in the raw record. Entries are 188 bytes apart
    // after a 4-byte head, so entry 3 starts at 4 + 188 * 3 = 568. Within an entry the user name
    // is at 0 (32 bytes), the password at 32 (16), the domain at 48 (64) and the server at 112
    // (64). The index is not checked, so it must lie inside the record.
    static void SetEntry(DAXO_DDNSPARA_V30& record, int index, const char* user, const char* password,
                         const char* domain, const char* server)
    {
        std::uint8_t* entry = record.byData + 4 + 188 * index;
        // strncpy fills the rest of the field with zeros, but writes no terminator when the text
        // takes the whole field.
        std::strncpy(reinterpret_cast<char*>(entry), user, 32);
        std::strncpy(reinterpret_cast<char*>(entry + 32), password, 16);
        std::strncpy(reinterpret_cast<char*>(entry + 48), domain, 64);
        // Copies at most 64 bytes and adds neither padding nor terminator, so a shorter name
        // relies on the bytes behind it being zero already.
        std::memcpy(entry + 112, server, std::min<std::size_t>(64, std::strlen(server)));
    }
    template <class T> T* Field(const CDDNSSettings& dialog, const char* name) const { return Find<T>(dialog, name); }
    void Type(const CDDNSSettings& dialog, const char* name, const QString& text) const
    {
        Field<QLineEdit>(dialog, name)->setText(text);
    }
    void Choose(const CDDNSSettings& dialog, int protocol) const
    {
        auto* list = Field<QComboBox>(dialog, "m_pcomboBox_Protocol");
        // The protocol number is looked up in the items' data and not taken as a row. A number the
        // list does not hold gives -1, which leaves the list without a selection.
        list->setCurrentIndex(list->findData(protocol));
    }
};

TEST_F(DDNSSettingsTest, AZeroRecordShowsDDNSOffAndTheDeviceCodeShortensTheList)
{
    CDDNSSettings dialog;
    dialog.m_wDevType = 2301;
    dialog.ShowDDNSInfo();
    auto* list = Field<QComboBox>(dialog, "m_pcomboBox_Protocol");
    ASSERT_EQ(list->count(), 5);
    EXPECT_EQ(list->itemText(4), "Mirodyn");
    EXPECT_EQ(list->currentText(), "IP Server");
    EXPECT_FALSE(list->isEnabled());
    EXPECT_FALSE(Field<QLineEdit>(dialog, "m_plineEdit_ServerName")->isEnabled());
    EXPECT_EQ(Field<QLineEdit>(dialog, "m_plineEdit_Port")->text(), "0");
    EXPECT_TRUE(Field<QLineEdit>(dialog, "m_plineEdit_Port")->isHidden());
    QString message;
    // The flag in byte 0 is zero, so the empty fields are not checked at all.
    EXPECT_EQ(dialog.CheckInfo(message), nullptr);
    dialog.m_wDevType = 201;
    dialog.ShowDDNSInfo();
    // The same dialog is filled a second time: the count is 3 and not 8, so the list is rebuilt
    // and not added to.
    EXPECT_EQ(list->count(), 3);
}

TEST_F(DDNSSettingsTest, EachProtocolChecksItsFields)
{
    struct Case
    {
        int protocol;
        QString server, user, password, confirm, domain;
        const char* field; // null: valid
        QString message;
    };
    // The rows show what each protocol asks for. Protocol 0 needs only the server and 4 the server
    // and the domain; 2 passes without server or domain, while 1 needs the domain besides the
    // account. The row with an empty password and "secret" as its confirmation also fixes the
    // order: the empty password is reported, not the mismatch.
    const std::vector<Case> cases = {
        {0, "ddns.example", "", "", "", "", nullptr, ""},
        {0, "", "", "", "", "", "m_plineEdit_ServerName", "Server address cannot be empty."},
        {0, "dd'ns", "", "", "", "", "m_plineEdit_ServerName",
         "Server address cannot contain the following symbol (')."},
        {2, "", "user", "secret", "secret", "", nullptr, ""},
        {2, "", "user", "secret", "secret1", "", "m_plineEdit_ConfirmPassword", "The password you typed do not match."},
        {2, "", "", "secret", "secret", "", "m_plineEdit_UserName", "User name cannot be empty."},
        {2, "", "user", "", "secret", "", "m_plineEdit_Password", "Password cannot be empty."},
        {1, "ddns.example", "user", "secret", "secret", "", "m_plineEdit_Domain", "Domain name cannot be empty."},
        {1, "ddns.example", "user", "secret", "secret", "cam.example", nullptr, ""},
        {3, "ddns.example", "", "secret", "secret", "cam.example", "m_plineEdit_UserName",
         "User name cannot be empty."},
        {4, "ddns.example", "", "", "", "", "m_plineEdit_Domain", "Domain name cannot be empty."},
        {4, "ddns.example", "", "", "", "cam.example", nullptr, ""},
    };
    CDDNSSettings dialog;
    dialog.m_wDevType = 2301;
    // Switches DDNS on. With the flag off CheckInfo accepts everything, and the rows that expect a
    // refusal would fail.
    dialog.m_struDDNSPara.byData[0] = 1;
    dialog.ShowDDNSInfo();
    for (const Case& c : cases)
    {
        // Several rows share a protocol or a message, so both are traced to tell which row failed.
        SCOPED_TRACE(c.protocol);
        SCOPED_TRACE(c.message.toStdString());
        // The protocol comes first, because switching loads the fields from the record and would
        // replace texts typed earlier.
        Choose(dialog, c.protocol);
        Type(dialog, "m_plineEdit_ServerName", c.server);
        Type(dialog, "m_plineEdit_UserName", c.user);
        Type(dialog, "m_plineEdit_Password", c.password);
        Type(dialog, "m_plineEdit_ConfirmPassword", c.confirm);
        Type(dialog, "m_plineEdit_Domain", c.domain);
        QString message;
        QWidget* field = dialog.CheckInfo(message);
        if (c.field == nullptr)
        {
            EXPECT_EQ(field, nullptr);
        }
        else
        {
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->objectName(), c.field);
            EXPECT_EQ(message, c.message);
        }
    }
}

TEST_F(DDNSSettingsTest, EntriesAreShownAgainOnSwitchingAndTheConfirmButtonWritesTheRecord)
{
    CDDNSSettings dialog;
    dialog.m_wDevType = 2301;
    dialog.m_struDDNSPara.byData[0] = 1;
    dialog.m_struDDNSPara.byData[1] = 1;
    SetEntry(dialog.m_struDDNSPara, 1, "dyn-user", "dyn-secret", "dyn.example", "members.dyn.example");
    // 64 characters fill the server field to its last byte, with no terminator. Reading it must
    // stop at the field's length and not at a zero.
    SetEntry(dialog.m_struDDNSPara, 3, "noip-user", "noip-secret", "noip.example", std::string(64, 's').c_str());
    dialog.ShowDDNSInfo();
    EXPECT_EQ(Field<QComboBox>(dialog, "m_pcomboBox_Protocol")->currentText(), "Dyndns");
    EXPECT_EQ(Field<QLineEdit>(dialog, "m_plineEdit_UserName")->text(), "dyn-user");
    // This text is never confirmed. Going to protocol 3 and back to 1 shows the record's
    // "dyn-user" again, so switching alone does not store what was typed.
    Type(dialog, "m_plineEdit_UserName", "typed");
    Choose(dialog, 3);
    EXPECT_EQ(Field<QLineEdit>(dialog, "m_plineEdit_ServerName")->text(), QString(64, 's'));
    Choose(dialog, 1);
    EXPECT_EQ(Field<QLineEdit>(dialog, "m_plineEdit_UserName")->text(), "dyn-user");

    Type(dialog, "m_plineEdit_Domain", " cam.example ");
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Entry 1 starts at byte 4 + 188 = 192, which puts its domain at byte 240. The blanks typed
    // around the domain are gone there.
    const std::uint8_t* entry = dialog.m_struDDNSPara.byData + 4 + 188;
    EXPECT_STREQ(reinterpret_cast<const char*>(entry + 48), "cam.example");
    EXPECT_EQ(dialog.m_struDDNSPara.byData[1], 1);

    // An index past the record's entries reads and writes the first protocol's entry.
    CDDNSSettings past;
    // Entry 200 would start at byte 4 + 188 * 200 = 37604, so the index must be brought into range
    // before it is used as an offset. The value written back is 0.
    past.m_struDDNSPara.byData[1] = 200;
    past.ShowDDNSInfo();
    past.UpdateInfoFromUi();
    EXPECT_EQ(past.m_struDDNSPara.byData[1], 0);
}

// A protocol index the list does not hold (5 to 9) is shown with no item selected; writing the untouched form back
// keeps the record as it was, index included, so the device is not switched to another protocol.
TEST_F(DDNSSettingsTest, AnUnlistedProtocolIndexIsWrittenBackAsItWas)
{
    for (const std::uint16_t deviceCode : {std::uint16_t(2301), std::uint16_t(201)})
    {
        // What counts as unlisted depends on the device code: 201 offers three protocols, so 3 is
        // already outside its list, while 2301 offers five and needs a higher index such as 7.
        const int index = deviceCode == 201 ? 3 : 7;
        SCOPED_TRACE(index);
        CDDNSSettings dialog;
        dialog.m_wDevType = deviceCode;
        dialog.m_struDDNSPara.byData[0] = 1;
        dialog.m_struDDNSPara.byData[1] = static_cast<std::uint8_t>(index);
        SetEntry(dialog.m_struDDNSPara, index, "user", "secret", "cam.example", "ddns.example");
        // The copy is taken before the form is shown, so the comparison below covers both loading
        // and writing back, over every byte of the record.
        const DAXO_DDNSPARA_V30 device = dialog.m_struDDNSPara;
        dialog.ShowDDNSInfo();
        EXPECT_EQ(Field<QComboBox>(dialog, "m_pcomboBox_Protocol")->currentIndex(), -1);
        EXPECT_EQ(Field<QLineEdit>(dialog, "m_plineEdit_ServerName")->text(), "ddns.example");
        dialog.UpdateInfoFromUi();
        EXPECT_EQ(dialog.m_struDDNSPara.byData[1], index);
        EXPECT_EQ(std::memcmp(&dialog.m_struDDNSPara, &device, sizeof(device)), 0);

        // Choosing a listed protocol then writes its index.
        Choose(dialog, 1);
        dialog.UpdateInfoFromUi();
        EXPECT_EQ(dialog.m_struDDNSPara.byData[1], 1);
    }
}

// Texts go into byte fields of the record, where a character may take several bytes: a text that does not fit is
// refused at its field, by CheckInfo and by the confirm action alike, and never cut into the record.
TEST_F(DDNSSettingsTest, ATextThatDoesNotFitItsRecordFieldIsRefusedNotCut)
{
    // The accepted texts fill their fields exactly: 16, 32 and 64 bytes. The refused ones are
    // short enough in characters but not in bytes. At two bytes each, as in UTF-8, 16 characters
    // take 32 of 16 bytes, 17 take 34 of 32, 33 take 66 of 64, and 40 take 80 of 64.
    const struct
    {
        int protocol;
        const char* field;
        QString text;
        const char* message; // null: fits
    } cases[] = {
        {2, "m_plineEdit_Password", QString(16, 'p'), nullptr},
        {2, "m_plineEdit_Password", QString(16, QChar(0x00E9)), "The length range is 0 to 16 characters."},
        {2, "m_plineEdit_UserName", QString(32, 'u'), nullptr},
        {2, "m_plineEdit_UserName", QString(17, QChar(0x00FC)), "The length range is 0 to 32 characters."},
        {1, "m_plineEdit_Domain", QString(33, QChar(0x00E4)), "The length range is 0 to 64 characters."},
        {0, "m_plineEdit_ServerName", QString(64, 's'), nullptr},
        {0, "m_plineEdit_ServerName", QString(40, QChar(0x00F6)), "The length range is 0 to 64 characters."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.field);
        SCOPED_TRACE(c.text.toStdString());
        CDDNSSettings dialog;
        dialog.m_wDevType = 2301;
        dialog.m_struDDNSPara.byData[0] = 1;
        dialog.ShowDDNSInfo();
        Choose(dialog, c.protocol);
        Type(dialog, "m_plineEdit_ServerName", "ddns.example");
        Type(dialog, "m_plineEdit_UserName", "user");
        Type(dialog, "m_plineEdit_Password", "secret");
        Type(dialog, "m_plineEdit_ConfirmPassword", "secret");
        Type(dialog, "m_plineEdit_Domain", "cam.example");
        // The text under test replaces one of the valid values set just before, so nothing else in
        // the form can be the reason for a refusal.
        Type(dialog, c.field, c.text);
        if (QString(c.field) == "m_plineEdit_Password")
        {
            // The confirmation follows the password. Otherwise the two would differ, and the valid
            // 16-character password would be refused for that.
            Type(dialog, "m_plineEdit_ConfirmPassword", c.text);
        }
        const DAXO_DDNSPARA_V30 before = dialog.m_struDDNSPara;
        QString message;
        QWidget* field = dialog.CheckInfo(message);
        // Clears what was shown so far, so that the tips checked below come from the Return key
        // alone.
        OxelGUIToolkitSim::Reset();
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Return);
        if (c.message == nullptr)
        {
            EXPECT_EQ(field, nullptr);
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            // An accepted form writes its record, so the comparison with the earlier copy applies
            // only to refusals.
            continue;
        }
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->objectName(), c.field);
        EXPECT_EQ(message, c.message);
        EXPECT_THAT(ToolTips(), ::testing::ElementsAre(c.message));
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(std::memcmp(&dialog.m_struDDNSPara, &before, sizeof(before)), 0);
    }
}

// A password longer than the record's field stays in its field as typed and is refused there, never cut to fit.
TEST_F(DDNSSettingsTest, APasswordLongerThanItsFieldIsKeptAsTypedAndRefused)
{
    CDDNSSettings dialog;
    dialog.m_wDevType = 2301;
    dialog.m_struDDNSPara.byData[0] = 1;
    // Protocol 2 needs neither server nor domain, which leaves the password as the only field that
    // can be refused.
    dialog.m_struDDNSPara.byData[1] = 2;
    dialog.ShowDDNSInfo();
    Type(dialog, "m_plineEdit_UserName", "user");
    const QString typed = "0123456789abcdefXYZ";
    for (const char* name : {"m_plineEdit_Password", "m_plineEdit_ConfirmPassword"})
    {
        auto* edit = Field<QLineEdit>(dialog, name);
        edit->clear();
        // The 19 characters go in as key presses, as an operator would type them. A length limit
        // on the edit would show up as a shorter text.
        QTest::keyClicks(edit, typed);
        EXPECT_EQ(edit->text(), typed) << name;
    }
    const DAXO_DDNSPARA_V30 before = dialog.m_struDDNSPara;
    QString message;
    QWidget* field = dialog.CheckInfo(message);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->objectName(), "m_plineEdit_Password");
    // Both password fields hold the same text, so the length decides and not a mismatch.
    EXPECT_EQ(message, "The length range is 0 to 16 characters.");
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(std::memcmp(&dialog.m_struDDNSPara, &before, sizeof(before)), 0);
}

// The form's Return (and the confirm button) asks less of Mirodyn than CheckInfo does; with DDNS off nothing is
// asked and the entry is still written back, with the flag off.
TEST_F(DDNSSettingsTest, TheConfirmActionTakesMirodynWithoutItsDomainAndAnOffFormWritesItsEntry)
{
    CDDNSSettings dialog;
    dialog.m_wDevType = 2301;
    dialog.m_struDDNSPara.byData[0] = 1;
    dialog.m_struDDNSPara.byData[1] = 4;
    dialog.ShowDDNSInfo();
    Type(dialog, "m_plineEdit_ServerName", "mirodyn.example");
    Type(dialog, "m_plineEdit_Domain", "");
    QString message;
    // CheckInfo refuses the empty domain, yet the Enter key below accepts the same form. The two
    // sets of checks differ for this protocol and must not be taken for one another.
    ASSERT_NE(dialog.CheckInfo(message), nullptr);
    EXPECT_EQ(message, "Domain name cannot be empty.");
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Enter);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_THAT(ToolTips(), ::testing::IsEmpty());
    // Entry 4 starts at byte 4 + 188 * 4 = 756, and its server field at 868.
    EXPECT_STREQ(reinterpret_cast<const char*>(dialog.m_struDDNSPara.byData + 4 + 188 * 4 + 112), "mirodyn.example");

    CDDNSSettings off;
    off.m_wDevType = 2301;
    off.m_struDDNSPara.byData[0] = 1;
    off.m_struDDNSPara.byData[1] = 1;
    off.ShowDDNSInfo();
    Type(off, "m_plineEdit_UserName", " dyn-user ");
    Type(off, "m_plineEdit_Password", "one");
    // The two passwords differ on purpose. With DDNS off this is not checked, and the entry gets
    // "one", the text of the password field and not of its confirmation.
    Type(off, "m_plineEdit_ConfirmPassword", "two");
    Field<QCheckBox>(off, "m_pcheckBox_EnableDDNS")->setChecked(false);
    EXPECT_FALSE(Field<QLineEdit>(off, "m_plineEdit_UserName")->isEnabled());
    EXPECT_FALSE(Field<QComboBox>(off, "m_pcomboBox_Protocol")->isEnabled());
    EXPECT_EQ(off.CheckInfo(message), nullptr);
    off.UpdateInfoFromUi();
    EXPECT_EQ(off.m_struDDNSPara.byData[0], 0);
    // Switching DDNS off clears only the flag. The protocol index stays 1, and the trimmed account
    // still goes into that protocol's entry.
    EXPECT_EQ(off.m_struDDNSPara.byData[1], 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(off.m_struDDNSPara.byData + 4 + 188), "dyn-user");
    EXPECT_STREQ(reinterpret_cast<const char*>(off.m_struDDNSPara.byData + 4 + 188 + 32), "one");
}

// An apostrophe in the server address is refused for every protocol that uses it; PeanutHull ignores the field.
// Passwords are compared after trimming.
TEST_F(DDNSSettingsTest, AnApostropheInTheServerAddressIsRefusedWhereTheProtocolUsesIt)
{
    CDDNSSettings dialog;
    dialog.m_wDevType = 2301;
    dialog.m_struDDNSPara.byData[0] = 1;
    dialog.ShowDDNSInfo();
    for (int protocol = 0; protocol <= 4; ++protocol)
    {
        SCOPED_TRACE(protocol);
        Choose(dialog, protocol);
        Type(dialog, "m_plineEdit_ServerName", "dd'ns.example");
        Type(dialog, "m_plineEdit_UserName", "user");
        Type(dialog, "m_plineEdit_Password", "secret");
        Type(dialog, "m_plineEdit_ConfirmPassword", " secret ");
        Type(dialog, "m_plineEdit_Domain", "cam.example");
        QString message;
        QWidget* field = dialog.CheckInfo(message);
        if (protocol == 2)
        {
            // With the server ignored, the remaining checks decide here. Passing them shows that
            // "secret" and " secret " count as equal.
            EXPECT_EQ(field, nullptr);
            continue;
        }
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->objectName(), "m_plineEdit_ServerName");
        EXPECT_EQ(message, "Server address cannot contain the following symbol (').");
    }
}

} // namespace
} // namespace tessel::test
