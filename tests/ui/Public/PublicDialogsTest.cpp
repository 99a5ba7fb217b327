// The registration-protocol port dialog and the update prompt, offscreen: their texts, the port checks in
// their order with ports the test holds, and the prompt setting and the opened address.
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/Public/PublicWidget/ObrinPortConfigureDialog.h"
#include "ui/Public/PublicWidget/PromptUpdateDlg.h"

#include "tests/logical/System/SystemTableTest.h"
#include "tests/support/ScopeGuard.h"

#include <OxelGUIToolkit/CheckBox.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TextBrowser.h>
#include <OxelGUIToolkit/ValidateLineEdit.h>
#include <Tamber/Singleton.h>

#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QKeyEvent>
#include <QtGui/QValidator>
#include <QtNetwork/QTcpServer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tessel::test
{
// Takes the desktop's openings of addresses in place of a browser.
class CUrlRecorder : public QObject
{
    Q_OBJECT

public:
    std::vector<std::string> opened;

public slots:
    // QDesktopServices finds this slot by the name given to setUrlHandler and calls it directly,
    // so an address is in the list by the time the click that opened it returns.
    void Open(const QUrl& url) { opened.push_back(url.toString().toStdString()); }
};

namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gives the texts in the order the simulator lists them. They pile up until
// OxelGUIToolkitSim::Reset, so the loops that read them reset before each case, or they would see
// earlier tips and notices too.
std::vector<std::string> Shown(OxelGUIToolkitSim::Kind kind)
{
    std::vector<std::string> texts;
    for (const auto& shown : OxelGUIToolkitSim::ShownItems(kind))
    {
        texts.push_back(shown.text.toStdString());
    }
    return texts;
}

// Also keys without a character, such as Select.
void Press(QWidget& widget, Qt::Key key)
{
    // sendEvent delivers to this widget at once and without regard to the focus, so the dialog's
    // own key handling is tested, not an edit's.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

// findChild matches the type as well as the name, and a failed search is reported with that name,
// which a bare null pointer would not tell.
template <class T> T* Field(QWidget& window, const char* name)
{
    T* field = window.findChild<T*>(name);
    EXPECT_NE(field, nullptr) << name;
    return field;
}

class ObrinPortDialogTest : public CSystemTableTest
{
protected:
    void SetUp() override
    {
        CSystemTableTest::SetUp();
        OxelGUIToolkitSim::Reset();
        // The script answers java for whatever port, so the sentences about the held port name
        // java although this test process holds it.
        WriteFile("checkport.bat", "#!/bin/sh\nprintf 'java'\n");
        std::filesystem::permissions(PathOf("checkport.bat"), std::filesystem::perms::owner_all);
        ASSERT_TRUE(m_held.listen(QHostAddress::AnyIPv4, 0));
    }

    QString Held() const { return QString::number(m_held.serverPort()); }
    // A port nothing holds now, below the kernel's ephemeral range, so that no parallel test binding port 0 is
    // handed it between this check and the dialog's; never one of `taken`.
    static QString Free(const QStringList& taken = {})
    {
        // The start depends on the process id, so test processes running side by side tend to
        // begin at different places: id 12345 begins at 22345. The counter is static, so a later
        // call goes on after the port handed out last.
        static quint16 next = static_cast<quint16>(20000 + QCoreApplication::applicationPid() % 10000);
        // The ports from 20000 to 32000 are walked about once; a round without a free one is
        // reported as a failure.
        for (int tries = 0; tries < 12000; ++tries)
        {
            const quint16 port = next;
            next = next >= 32000 ? 20000 : static_cast<quint16>(next + 1);
            QTcpServer probe;
            // Listening proves the port free, and the probe gives it up when it leaves scope,
            // before the dialog looks at it. Ports in `taken` are passed over without a try.
            if (!taken.contains(QString::number(port)) && probe.listen(QHostAddress::AnyIPv4, port))
            {
                return QString::number(port);
            }
        }
        ADD_FAILURE() << "no free port below the ephemeral range";
        return QString();
    }

    // Listens through the whole test, so its port is the one the dialog has to refuse.
    QTcpServer m_held;
};

TEST_F(ObrinPortDialogTest, BuildsItsFormAndNamesTheHolders)
{
    struct Case
    {
        const char* cmsProcess;
        const char* amsProcess;
        const char* text;
    };
    const Case cases[] = {
        {"nginx", "java",
         "The 7660 port is the process of nginx occupation, please configure.\n"
         "The 7300 port is the process of java occupation, please configure."},
        {"", "java", "The 7300 port is the process of java occupation, please configure."},
        // The CMS sentence always ends its line.
        {"nginx", "", "The 7660 port is the process of nginx occupation, please configure.\n"},
        {"", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        Tessel::CObrinPortConfigureDialog dialog("7660", "7300", c.cmsProcess, c.amsProcess);
        EXPECT_EQ(Field<OxelGUIToolkit::CTextBrowser>(dialog, "textBrowser")->toPlainText().toStdString(), c.text);
        EXPECT_EQ(dialog.GetTitle(), "Obrin Port Configure");
        EXPECT_EQ(dialog.windowTitle(), "Obrin Port Configure");
        EXPECT_EQ(dialog.size(), QSize(324, 240));
        // The dialog is not shown here, so isVisible would be false for its children anyway;
        // isHidden tells whether the button itself was hidden.
        EXPECT_FALSE(dialog.GetCloseBtn()->isHidden());
        auto* cmsLabel = Field<QLabel>(dialog, "labelCMS");
        auto* cms = Field<OxelGUIToolkit::CValidateLineEdit>(dialog, "m_pLineEditCMSPort");
        auto* ams = Field<OxelGUIToolkit::CValidateLineEdit>(dialog, "m_pLineEditAMSPort");
        EXPECT_EQ(cmsLabel->text(), "Obrin CMS Port:");
        EXPECT_EQ(Field<QLabel>(dialog, "labelAMS")->text(), "Obrin AMS Port:");
        EXPECT_EQ(cmsLabel->buddy(), cms);
        EXPECT_EQ(cms->text(), "7660");
        EXPECT_EQ(ams->text(), "7300");
        for (OxelGUIToolkit::CValidateLineEdit* edit : {cms, ams})
        {
            EXPECT_EQ(edit->toolTip(), "Port numbers range from 2000 to 65535.");
            ASSERT_NE(edit->validator(), nullptr);
            // The validator does not accept what exceeds the range but does accept a number that
            // is too small, since 7660 passes through 7 while it is typed. The lower end of 2000
            // is checked on confirming.
            QString text = "65536";
            int position = 0;
            EXPECT_NE(edit->validator()->validate(text, position), QValidator::Acceptable);
            text = "1";
            EXPECT_EQ(edit->validator()->validate(text, position), QValidator::Acceptable);
        }
    }
}

// A process names itself: markup in its name is shown as it is, and the CMS sentence still ends its line.
TEST_F(ObrinPortDialogTest, AHoldersNameIsShownAsPlainText)
{
    Tessel::CObrinPortConfigureDialog dialog("7660", "7300", "<b>nginx</b>", "java");
    EXPECT_EQ(Field<OxelGUIToolkit::CTextBrowser>(dialog, "textBrowser")->toPlainText().toStdString(),
              "The 7660 port is the process of <b>nginx</b> occupation, please configure.\n"
              "The 7300 port is the process of java occupation, please configure.");
}

TEST_F(ObrinPortDialogTest, TheCaptionsShowTheirWholeTextInTheFixedWidth)
{
    Tessel::CObrinPortConfigureDialog dialog("7660", "7300", "nginx", "java");
    // The widths are real only after the layout has run, which showing the dialog brings about.
    dialog.show();
    for (const char* name : {"labelCMS", "labelAMS"})
    {
        SCOPED_TRACE(name);
        auto* label = Field<QLabel>(dialog, name);
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        EXPECT_GE(label->width(), 90);
        EXPECT_GE(label->height(), 22);
        auto* edit = Field<QLineEdit>(dialog, name == std::string("labelCMS") ? "m_pLineEditCMSPort"
                                                                               : "m_pLineEditAMSPort");
        EXPECT_GE(edit->width(), 90);
        EXPECT_LE(edit->geometry().right(), edit->parentWidget()->width());
    }
}

TEST_F(ObrinPortDialogTest, ConfirmRefusesInItsOrderAndAcceptsTwoFreePorts)
{
    const QString held = Held();
    const QString free1 = Free();
    const QString free2 = Free({free1});
    const QString range = "Port numbers range from 2000 to 65535.";
    const QString empty = "The port number can not be empty.";
    const QString equal = "ObrinCMSPort conflicts with ObrinAMSPort, please configure.";
    const QString heldText = "The " + held + " port is the process of java occupation, please configure.";
    struct Case
    {
        QString cms;
        QString ams;
        QString toolTip;     // shown at an edit, or empty
        QString browserText; // the text browser afterwards
        bool accepted;
    };
    // The order shows in the rows that break two rules: 1999 with an empty second field gives the
    // range text, so the first field is done before the second is looked at, and the held port in
    // both fields gives the conflict, so equality is tested before the holders. Ports are compared
    // as numbers without outer spaces: with 20123 in one field, 020123 in the other is a conflict
    // too.
    const Case cases[] = {
        {"", free2, empty, "", false},
        {"   ", "", empty, "", false},
        {"1999", "", range, "", false},
        {"65536", free2, range, "", false},
        {"port", free2, range, "", false},
        {free1, "", empty, "", false},
        {free1, " ", empty, "", false},
        {free1, "1999", range, "", false},
        {" " + free1, free1 + " ", "", equal, false},
        {free1, "0" + free1, "", equal, false},
        {held, free2, "", heldText + "\n", false},
        {free1, held, "", heldText, false},
        {held, held, "", equal, false},
        {" " + free1 + " ", free2, "", "", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(("'" + c.cms + "' '" + c.ams + "'").toStdString());
        OxelGUIToolkitSim::Reset();
        // The dialog starts without holders, so what the text browser shows afterwards was written
        // by the click.
        Tessel::CObrinPortConfigureDialog dialog("7660", "7300", "", "");
        // setText does not ask the validator, so texts that it would hold back while typing, such
        // as 65536, reach the check on confirming.
        Field<QLineEdit>(dialog, "m_pLineEditCMSPort")->setText(c.cms);
        Field<QLineEdit>(dialog, "m_pLineEditAMSPort")->setText(c.ams);
        dialog.GetConfirmBtn()->click();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
        // Comparing the whole list also shows that a refused field brings a single tip and that a
        // conflict or a held port brings none.
        EXPECT_EQ(Shown(OxelGUIToolkitSim::Kind::ToolTip),
                  c.toolTip.isEmpty() ? std::vector<std::string>() : std::vector<std::string>{c.toolTip.toStdString()});
        EXPECT_EQ(Field<OxelGUIToolkit::CTextBrowser>(dialog, "textBrowser")->toPlainText(), c.browserText);
        if (c.accepted)
        {
            EXPECT_EQ(dialog.GetObrinCMSPortString(), c.cms.trimmed());
            EXPECT_EQ(dialog.GetObrinAMSPortString(), c.ams.trimmed());
        }
    }
}

TEST_F(ObrinPortDialogTest, ARefusedPortTakesTheFocusAndItsTipStandsAtItsEdit)
{
    const QString free1 = Free();
    struct Case
    {
        QString cms;
        QString ams;
        const char* refused;
    };
    const Case cases[] = {
        {"", free1, "m_pLineEditCMSPort"},
        {"1999", free1, "m_pLineEditCMSPort"},
        {free1, "", "m_pLineEditAMSPort"},
        {free1, "70000", "m_pLineEditAMSPort"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(("'" + c.cms + "' '" + c.ams + "'").toStdString());
        OxelGUIToolkitSim::Reset();
        Tessel::CObrinPortConfigureDialog dialog("7660", "7300", "", "");
        dialog.show();
        auto* cms = Field<QLineEdit>(dialog, "m_pLineEditCMSPort");
        auto* ams = Field<QLineEdit>(dialog, "m_pLineEditAMSPort");
        cms->setText(c.cms);
        ams->setText(c.ams);
        // The operator was last in the other field.
        (QString(c.refused) == cms->objectName() ? ams : cms)->setFocus();
        dialog.GetConfirmBtn()->click();
        auto* refused = Field<QLineEdit>(dialog, c.refused);
        // focusWidget is the dialog's own record of its focus child, so the check does not need
        // the window to be active.
        EXPECT_EQ(dialog.focusWidget(), refused);
        const auto tips = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip);
        ASSERT_EQ(tips.size(), 1u);
        // The place is in screen coordinates and the tip names no widget, so it is the position
        // that ties it to the refused edit.
        EXPECT_EQ(tips[0].place, refused->mapToGlobal(QPoint(0, 0)));
        EXPECT_EQ(tips[0].widget, nullptr);
    }
}

TEST_F(ObrinPortDialogTest, TheRangeEndsPassTheRangeCheck)
{
    Tessel::CObrinPortConfigureDialog dialog("7660", "7300", "", "");
    // Both ends belong to the range: one lower, 1999, and one higher, 65536, are refused in the
    // test of the order above.
    Field<QLineEdit>(dialog, "m_pLineEditCMSPort")->setText("2000");
    Field<QLineEdit>(dialog, "m_pLineEditAMSPort")->setText("65535");
    dialog.GetConfirmBtn()->click();
    // Accepted, or refused only because something on this machine holds one of them.
    EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::ToolTip), IsEmpty());
}

TEST_F(ObrinPortDialogTest, ReturnEnterAndSelectConfirmAndEscapeRejects)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select})
    {
        SCOPED_TRACE(key);
        OxelGUIToolkitSim::Reset();
        Tessel::CObrinPortConfigureDialog dialog("7660", "7300", "", "");
        auto* cms = Field<QLineEdit>(dialog, "m_pLineEditCMSPort");
        auto* ams = Field<QLineEdit>(dialog, "m_pLineEditAMSPort");
        // An empty field makes the confirm attempt visible: the tip shows that the key has started
        // the check, and since the dialog is not accepted, the same key can be tried again with
        // two free ports.
        cms->setText("");
        Press(dialog, key);
        EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::ToolTip), ElementsAre("The port number can not be empty."));
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        const QString first = Free();
        cms->setText(first);
        ams->setText(Free({first}));
        Press(dialog, key);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    Tessel::CObrinPortConfigureDialog dialog("7660", "7300", "", "");
    // Shown first, as a dialog that was never open would pass the visibility check below in any
    // case.
    dialog.show();
    Press(dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

class PromptUpdateDlgTest : public CSystemTableTest
{
protected:
    void SetUp() override
    {
        CSystemTableTest::SetUp();
        OxelGUIToolkitSim::Reset();
        // The manager is initialised before a test asks it for the configuration that the check
        // box reads and writes.
        System()->InitManager();
        for (const char* scheme : kSchemes)
        {
            QDesktopServices::setUrlHandler(scheme, &m_recorder, "Open");
        }
    }
    void TearDown() override
    {
        for (const char* scheme : kSchemes)
        {
            // The handlers are registered for the whole application and point at m_recorder, so
            // they are removed while the fixture still exists.
            QDesktopServices::unsetUrlHandler(scheme);
        }
        System()->UninitManager();
        CSystemTableTest::TearDown();
    }

    static tessel::CSystemManager* System() { return Tamber::CSingleton<tessel::CSystemManager>::Instance(); }
    std::string StoredPrompt() const
    {
        const auto rows = StoredRows("SELECT InitiativePromptClientUpdate FROM System");
        // A table with no row or with several gives a text that equals neither 0 nor 1, so the
        // comparison fails instead of reading a wrong row.
        return rows.size() == 1 ? rows[0][0] : "(no row)";
    }

    // Every scheme an address in these tests has, so that nothing reaches a real handler.
    static constexpr const char* kSchemes[] = {"https", "http", "file", "ftp", "javascript", "mailto"};
    CUrlRecorder m_recorder;
};

TEST_F(PromptUpdateDlgTest, ShowsTheNewVersionAndItsButtons)
{
    for (const char* version : {"V2.1.0.3", ""})
    {
        SCOPED_TRACE(version);
        tessel::PromptUpdateDlg dialog(version, "https://example.com/p.zip", nullptr);
        EXPECT_EQ(Field<QLabel>(dialog, "pLabel_version")->text().toStdString(),
                  std::string("Find a new version ") + version);
        EXPECT_EQ(dialog.GetTitle(), "Version Upgrade");
        EXPECT_EQ(dialog.GetConfirmBtn()->text(), "Upgrade");
        EXPECT_EQ(dialog.GetCancelBtn()->text(), "Cancel");
        EXPECT_FALSE(dialog.GetConfirmBtn()->isHidden());
        EXPECT_FALSE(dialog.GetCloseBtn()->isHidden());
        EXPECT_EQ(Field<OxelGUIToolkit::CCheckBox>(dialog, "pCheckBox_NotPrompt")->text(),
                  "Don't initiative prompts again");
        EXPECT_FALSE(Field<QLabel>(dialog, "pLabel_pic")->pixmap(Qt::ReturnByValue).isNull());
    }
}

TEST_F(PromptUpdateDlgTest, TheBoxShowsTheSettingAndEveryClickStoresIt)
{
    tessel::CSystemConfig* settings = System()->GetSystemConfig();
    // The clicks below are counted from a setting of true, so another starting value ends the test
    // at once. The box shows the opposite of the setting: true is unchecked.
    ASSERT_TRUE(settings->GetInitiativePromptClientUpdate());
    {
        tessel::PromptUpdateDlg dialog("V2.1.0.3", "https://example.com/p.zip", nullptr);
        auto* box = Field<OxelGUIToolkit::CCheckBox>(dialog, "pCheckBox_NotPrompt");
        EXPECT_FALSE(box->isChecked());
        box->click();
        EXPECT_FALSE(settings->GetInitiativePromptClientUpdate());
        EXPECT_EQ(StoredPrompt(), "0");
        box->click();
        EXPECT_TRUE(settings->GetInitiativePromptClientUpdate());
        EXPECT_EQ(StoredPrompt(), "1");
        // The third click leaves the setting at 0 before Cancel, which shows that cancelling does
        // not take back what a click has stored.
        box->click();
        dialog.GetCancelBtn()->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(StoredPrompt(), "0");
    EXPECT_THAT(m_recorder.opened, IsEmpty());

    // A new dialog takes up the setting the first one left, 0, and shows the box checked; the
    // click then turns prompting on again.
    tessel::PromptUpdateDlg reopened("V2.1.0.3", "https://example.com/p.zip", nullptr);
    auto* box = Field<OxelGUIToolkit::CCheckBox>(reopened, "pCheckBox_NotPrompt");
    EXPECT_TRUE(box->isChecked());
    box->click();
    EXPECT_TRUE(settings->GetInitiativePromptClientUpdate());
    EXPECT_EQ(StoredPrompt(), "1");
}

TEST_F(PromptUpdateDlgTest, UpgradeOpensOnlyWebAddressesAndAlwaysCloses)
{
    const char* const notice = "The package address is not a web address.";
    struct Case
    {
        const char* url;
        const char* opened; // empty: nothing opened, a notice instead
    };
    // Opened are http and https addresses with a host. The scheme may be in capitals, and a space
    // in the path is encoded, while a space in the host makes the address invalid. The refused
    // rows open nothing and give the notice.
    const Case cases[] = {
        {"https://pkg.example.com/v3/Tessel_V2.1.0.3.zip", "https://pkg.example.com/v3/Tessel_V2.1.0.3.zip"},
        {"http://pkg.example.com/a%20b.zip", "http://pkg.example.com/a%20b.zip"},
        {"http://pkg.example.com/a b.zip", "http://pkg.example.com/a%20b.zip"},
        {"HTTPS://pkg.example.com/x", "https://pkg.example.com/x"},
        {"file:///etc/passwd", ""},
        {"ftp://pkg.example.com/x.zip", ""},
        {"javascript:alert(1)", ""},
        {"https:///no-host", ""},
        {"https://exa mple.com/", ""},
        {"", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.url);
        OxelGUIToolkitSim::Reset();
        m_recorder.opened.clear();
        tessel::PromptUpdateDlg dialog("V2.1.0.3", c.url, nullptr);
        dialog.GetConfirmBtn()->click();
        // Accepted for a refused address too, so the result does not tell whether something was
        // opened; the recorder and the notice do.
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        if (*c.opened != '\0')
        {
            // The expected address goes through QUrl just as the recorder's does, so both sides
            // have the same spelling of scheme and escapes.
            EXPECT_THAT(m_recorder.opened, ElementsAre(QUrl(c.opened).toString().toStdString()));
            EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::Notice), IsEmpty());
        }
        else
        {
            EXPECT_THAT(m_recorder.opened, IsEmpty());
            EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::Notice), ElementsAre(notice));
        }
    }
}
} // namespace
} // namespace tessel::test

#include "PublicDialogsTest.moc"
