/*
 * Checks the port look-up and the three dialogs that ask for another port, against a real socket
 * that listens while a case runs. A small shell script written into the application folder names
 * the holder of the port, and a marker file tells whether it ran. The dialogs share one table of
 * factories and expected texts, so the same loops drive them by filling the line edit and clicking
 * confirm. Outcomes are read back from the dialog, the recorded tool tips and the configuration
 * singleton.
 */
#include "ui/OxelApplication/IsPortUsed.h"
#include "ui/OxelApplication/RemoteConfiguration/NginxPortConfigureDialog.h"
#include "ui/OxelApplication/UpgradeServer/UpgradeServerPortConfigureDialog.h"
#include "ui/OxelApplication/WebServer/WebServerConfigureDialog.h"

#include "tests/support/AppFolderTest.h"
#include "tests/support/FreePort.h"
#include "tests/ui/TestTranslator.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TextBrowser.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/ValidateLineEdit.h>
#include <Vistrel/ClientConfigManager.h>

#include <QtCore/QFile>
#include <QtGui/QKeyEvent>
#include <QtNetwork/QTcpServer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace tessel::test
{
namespace
{
Vistrel::CClientConfigManager* Config()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance();
}

class PortTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        // Clears the recorded tool tips, so LastToolTip cannot return one left by an earlier case.
        OxelGUIToolkitSim::Reset();
        Config()->LoadConfigXml(OxelGUIToolkit::GetTargetPathFile("Setup.xml"));
        // Port 0 lets the system pick an unused port, so no fixed number can clash with another
        // program. The number is known only afterwards, through HeldPort.
        ASSERT_TRUE(m_held.listen(QHostAddress::AnyIPv4, 0));
    }
    // The look-up script: prints its output and leaves a marker that it ran.
    void WriteScript(const std::string& output)
    {
        // The output lands inside a single-quoted printf format, so backslash escapes are resolved
        // by printf, not by C++: the characters \r\n typed as \\r\\n become a real carriage return
        // and line feed. A percent sign or a single quote in the output would change the script
        // itself.
        WriteFile("checkport.bat", "#!/bin/sh\necho \"$1\" > \"$(dirname \"$0\")/ran\"\nprintf '" + output + "'\n");
        // A script with a #! line can be started directly only when its execute bit is set.
        std::filesystem::permissions(PathOf("checkport.bat"), std::filesystem::perms::owner_all);
    }
    bool ScriptRan() const { return std::filesystem::exists(PathOf("ran")); }
    // Qt reports 0 once the server is closed, so a case that releases the port has to read the
    // number first.
    unsigned int HeldPort() const { return m_held.serverPort(); }

    QTcpServer m_held;
};

TEST_F(PortTest, HeldPortNamesTheHolderWithoutQuotesAndLineBreak)
{
    WriteScript("\"nginx.exe\"\\r\\n");
    QString owner;
    EXPECT_TRUE(IsPortUsed(HeldPort(), owner));
    EXPECT_EQ(owner, "nginx.exe");
    // The marker holds the script's first argument and the newline that echo adds, which shows
    // that the port number was handed over: port 40000 gives "40000\n".
    EXPECT_EQ(ReadFile("ran"), std::to_string(HeldPort()) + "\n");
}

TEST_F(PortTest, HeldPortThatTheScriptCannotNameIsUnknown)
{
    WriteScript("");
    QString owner;
    EXPECT_TRUE(IsPortUsed(HeldPort(), owner));
    EXPECT_EQ(owner, "unknown");

    // The operator reads the word in the conflict texts, in the interface language.
    CTestTranslator translator("IsPortUsed", false);
    // Installed between two calls on the same port, so the different word in the second result
    // comes from a look-up made during that call.
    translator.Add("unknown", QStringLiteral("inconnu")).Install();
    owner.clear();
    EXPECT_TRUE(IsPortUsed(HeldPort(), owner));
    EXPECT_EQ(owner, "inconnu");
    // The translator covers only the IsPortUsed context. The dialog's sentence therefore stays
    // English around the translated word.
    Tessel::CNginxPortConfigureDialog dialog(QString::number(HeldPort()), owner);
    EXPECT_EQ(dialog.findChild<OxelGUIToolkit::CTextBrowser*>("textBrowser")->toPlainText(),
              QString("The %1 port is the process of inconnu occupation, please configure.").arg(HeldPort()));
}

TEST_F(PortTest, FreePortStartsNoScriptAndLeavesOwner)
{
    WriteScript("nginx.exe");
    // A recognisable start value shows that a free port leaves the caller's string untouched
    // instead of clearing it.
    QString owner = "before";
    EXPECT_FALSE(IsPortUsed(FreePort(), owner));
    EXPECT_EQ(owner, "before");
    EXPECT_FALSE(ScriptRan());
}

// Another client starting beside this one binds the port for an instant to check it: a holder gone by the next
// try leaves the port free.
TEST_F(PortTest, APortReleasedBeforeTheNextTryIsFree)
{
    WriteScript("nginx.exe");
    const unsigned int port = HeldPort();
    QString owner = "before";
    int pauses = 0;
    // The first try meets the listening socket, the pause closes it, and the second try finds the
    // port free. Three of the five tries stay unused, hence a single pause.
    EXPECT_FALSE(IsPortUsed(port, owner, 5, [&] {
        ++pauses;
        m_held.close();
    }));
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(owner, "before");
    EXPECT_FALSE(ScriptRan());
}

TEST_F(PortTest, APortHeldThroughEveryTryIsTaken)
{
    WriteScript("nginx.exe");
    QString owner;
    int pauses = 0;
    EXPECT_TRUE(IsPortUsed(HeldPort(), owner, 3, [&] { ++pauses; }));
    // Pauses fall between tries and not after the last one: three tries make two pauses.
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(owner, "nginx.exe");
}

TEST_F(PortTest, ShippedScriptNamesThisProcess)
{
    // This case runs the script from the build's bin folder in place of the one WriteScript makes.
    // The port is held by the test process itself, so that is the name to expect.
    const std::string shipped = QCoreApplication::applicationDirPath().toStdString() + "/../bin/checkport.bat";
    ASSERT_TRUE(std::filesystem::exists(shipped));
    std::filesystem::copy_file(shipped, PathOf("checkport.bat"));
    QString owner;
    EXPECT_TRUE(IsPortUsed(HeldPort(), owner));
    // Linux keeps the short process name here, cut to 15 characters and ended by a newline.
    // Comparing with it rather than with the program's path keeps a long test name from failing
    // the case.
    QFile comm("/proc/self/comm");
    ASSERT_TRUE(comm.open(QIODevice::ReadOnly));
    EXPECT_EQ(owner, QString::fromLocal8Bit(comm.readAll()).trimmed());
}

// The three dialogs behind one face.
struct DialogKind
{
    const char* name;
    // Takes the port and the owner to quote. The caller owns the returned dialog and wraps it in a
    // unique_ptr.
    std::function<OxelGUIToolkit::CBaseDialogWithBottom*(const QString&, const QString&)> make;
    // Casts down without a check, so it may be given only a dialog made by the same row.
    std::function<QString(OxelGUIToolkit::CBaseDialogWithBottom*)> result;
    const char* title;
    // Serves twice: as the line edit's tool tip from the start, and as the tip shown when 0 is
    // confirmed.
    const char* zeroText;
    // True where confirming also writes the port to the WebServerPort setting; the other dialogs
    // must leave that setting as it was.
    bool storesPort;
    const char* context; // of the dialog's own texts
    const char* form;    // of the form's texts
};

// To cover a further dialog, add a row here; the three loops over this table then pick it up.
// Ports returned as numbers are turned into strings, so the rows compare alike.
std::vector<DialogKind> Kinds()
{
    return {
        {"Nginx", [](const QString& p, const QString& o) { return new Tessel::CNginxPortConfigureDialog(p, o); },
         [](OxelGUIToolkit::CBaseDialogWithBottom* d)
         { return QString::number(static_cast<Tessel::CNginxPortConfigureDialog*>(d)->GetNginxPort()); },
         "WebServer Configure", "Port ranges from 1 to 65535.", false, "Tessel::CNginxPortConfigureDialog",
         "NginxPortConfigureDialogUi"},
        {"WebServer", [](const QString& p, const QString& o) { return new Tessel::CWebServerConfigureDialog(p, o); },
         [](OxelGUIToolkit::CBaseDialogWithBottom* d)
         { return static_cast<Tessel::CWebServerConfigureDialog*>(d)->GetWebServerPortString(); },
         "WebServer Configure", "ranges from 1 to 32768", true, "Tessel::CWebServerConfigureDialog",
         "CWebServerConfigureDialogUi"},
        {"UpgradeServer",
         [](const QString& p, const QString& o) { return new Tessel::CUpgradeServerPortConfigureDialog(p, o); },
         [](OxelGUIToolkit::CBaseDialogWithBottom* d)
         { return QString::number(static_cast<Tessel::CUpgradeServerPortConfigureDialog*>(d)->GetServerPort()); },
         "Upgrade Server Configuration", "Port ranges from 1 to 65535.", false,
         "Tessel::CUpgradeServerPortConfigureDialog", "UpgradeServerPortConfigureDialogUi"},
    };
}

QString LastToolTip()
{
    // No tip gives an empty string, which lets a case expect "" for an entry that must raise none.
    const auto tips = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip);
    return tips.empty() ? QString() : tips.back().text;
}

TEST_F(PortTest, DialogsBuildTheirFormAndTexts)
{
    for (const DialogKind& kind : Kinds())
    {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<OxelGUIToolkit::CBaseDialogWithBottom> dialog(kind.make("80", "nginx.exe"));
        EXPECT_EQ(dialog->GetTitle(), kind.title);
        EXPECT_EQ(dialog->windowTitle(), kind.title);
        EXPECT_EQ(dialog->size(), QSize(324, 190));
        auto* browser = dialog->findChild<OxelGUIToolkit::CTextBrowser*>("textBrowser");
        // The object names belong to what is tested: a renamed child is not found, and the
        // assertion then ends the whole case, including the remaining dialogs.
        ASSERT_NE(browser, nullptr);
        EXPECT_EQ(browser->toPlainText(), "The 80 port is the process of nginx.exe occupation, please configure.");
        auto* label = dialog->findChild<QLabel*>("labelName");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), "Port:");
        auto* edit = dialog->findChild<OxelGUIToolkit::CValidateLineEdit*>("m_pEdit");
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(label->buddy(), edit);
        EXPECT_EQ(edit->text(), "80");
        EXPECT_EQ(edit->toolTip(), kind.zeroText);
    }
}

// Every text the operator reads goes through the translation of its own context.
TEST_F(PortTest, DialogTextsAreTranslatedInTheirContexts)
{
    WriteScript("java");
    for (const DialogKind& kind : Kinds())
    {
        SCOPED_TRACE(kind.name);
        CTestTranslator own(kind.context, true);
        CTestTranslator form(kind.form, true);
        // Both translators must be in place before the dialog is made, because its title, label
        // and tool tip are read straight after construction.
        own.Install();
        form.Install();
        OxelGUIToolkitSim::Reset();
        std::unique_ptr<OxelGUIToolkit::CBaseDialogWithBottom> dialog(kind.make("80", "nginx.exe"));
        EXPECT_EQ(dialog->GetTitle(), QString::fromStdString(Marked(kind.title)));
        EXPECT_EQ(dialog->windowTitle(), QString::fromStdString(Marked(kind.title)));
        EXPECT_EQ(dialog->findChild<QLabel*>("labelName")->text(), QString::fromStdString(Marked("Port:")));
        auto* edit = dialog->findChild<OxelGUIToolkit::CValidateLineEdit*>("m_pEdit");
        EXPECT_EQ(edit->toolTip(), QString::fromStdString(Marked(kind.zeroText)));
        // The pattern is marked before it is filled, since a translation is looked up by the text
        // that still contains %1 and %2.
        EXPECT_EQ(dialog->findChild<OxelGUIToolkit::CTextBrowser*>("textBrowser")->toPlainText(),
                  QString::fromStdString(Marked("The %1 port is the process of %2 occupation, please configure."))
                      .arg("80", "nginx.exe"));
        edit->setText(" ");
        dialog->GetConfirmBtn()->click();
        EXPECT_EQ(LastToolTip(), QString::fromStdString(Marked("The port number can not be empty.")));
        edit->setText("0");
        dialog->GetConfirmBtn()->click();
        EXPECT_EQ(LastToolTip(), QString::fromStdString(Marked(kind.zeroText)));
    }
}

struct EntryCase
{
    const char* text; // "held" and "free" stand for a held and a free port, typed with spaces around
    const char* toolTip;
    bool accepted;
};

TEST_F(PortTest, ConfirmChecksTheEnteredPort)
{
    // The script names java while the dialogs are opened with nginx.exe, so java in the browser
    // proves that confirming a held port rewrote the text.
    WriteScript("java");
    const unsigned int freePort = FreePort();
    for (const DialogKind& kind : Kinds())
    {
        const EntryCase cases[] = {
            {"", "The port number can not be empty.", false},
            {"   ", "The port number can not be empty.", false},
            {"0", kind.zeroText, false},
            {"held", "", false},
            {"free", "", true},
        };
        for (const EntryCase& c : cases)
        {
            SCOPED_TRACE(std::string(kind.name) + " '" + c.text + "'");
            OxelGUIToolkitSim::Reset();
            // A known value that no entry types; a stored "1" afterwards means that nothing was
            // written.
            Config()->SaveConfigXml(Vistrel::CClientConfigManager::WebServerPort, "1", false);
            std::unique_ptr<OxelGUIToolkit::CBaseDialogWithBottom> dialog(kind.make("80", "nginx.exe"));
            auto* edit = dialog->findChild<OxelGUIToolkit::CValidateLineEdit*>("m_pEdit");
            ASSERT_NE(edit, nullptr);
            const std::string text = c.text;
            // The blanks must be stripped before use: " 50123 " has to come back as "50123" from
            // the dialog and, where it is stored, from the configuration.
            const QString typed = text == "held"   ? QString(" %1 ").arg(HeldPort())
                                  : text == "free" ? QString(" %1 ").arg(freePort)
                                                   : QString::fromStdString(text);
            edit->setText(typed);
            dialog->GetConfirmBtn()->click();
            EXPECT_EQ(dialog->result() == QDialog::Accepted, c.accepted);
            // A held port raises no tip; the conflict is told in the browser text checked below.
            EXPECT_EQ(LastToolTip(), c.toolTip);
            const QString stored = Config()->GetClientConfig(Vistrel::CClientConfigManager::WebServerPort)->strValue;
            if (c.accepted)
            {
                EXPECT_EQ(kind.result(dialog.get()), QString::number(freePort));
                EXPECT_EQ(stored, kind.storesPort ? QString::number(freePort) : QString("1"));
            }
            else
            {
                EXPECT_EQ(stored, "1");
            }
            if (text == "held")
            {
                EXPECT_EQ(dialog->findChild<OxelGUIToolkit::CTextBrowser*>("textBrowser")->toPlainText(),
                          QString("The %1 port is the process of java occupation, please configure.").arg(HeldPort()));
            }
        }
    }
}

TEST_F(PortTest, ReturnInTheWebServerDialogConfirms)
{
    const unsigned int freePort = FreePort();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select})
    {
        SCOPED_TRACE(key);
        Tessel::CWebServerConfigureDialog dialog("80", "nginx.exe");
        auto* edit = dialog.findChild<OxelGUIToolkit::CValidateLineEdit*>("m_pEdit");
        // Select has no character, which QTest's key clicks need.
        const auto press = [&dialog, key]
        {
            // Goes straight to the dialog, not to the line edit, so the dialog's own key handling
            // is what runs. sendEvent returns after delivery, which allows a stack event and an
            // immediate look at the result.
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(&dialog, &event);
        };
        // The refused 0 comes first, showing that the key passes through the same check as the
        // button before it can accept.
        edit->setText("0");
        press();
        EXPECT_EQ(LastToolTip(), "ranges from 1 to 32768");
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        edit->setText(QString::number(freePort));
        press();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(Config()->GetClientConfig(Vistrel::CClientConfigManager::WebServerPort)->strValue,
                  QString::number(freePort));
    }
}
} // namespace
} // namespace tessel::test
