// Toolkit text checks, validators, window look-ups, codec and waits, as tables.

#include <OxelGUIToolkit/DateTimeEdit.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/IntValidator.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/Sim.h>

#include <gtest/gtest.h>

#include <cstdio>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QLocale>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTextCodec>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

namespace
{
// Row of the yes/no tables. The text is kept as UTF-8 bytes and decoded at the call, so a row ends
// at its first NUL byte; text holding U+0000 has to be built outside a table.
struct TextCase
{
    const char* text;
    bool expected;
};

// Decodes the piece before repeating it, so the limits are counted in characters and not in bytes:
// the three-byte piece "\xE6\x91\x84" repeated 32 times gives 32 characters, where the raw bytes
// would make 96.
QString Repeat(const char* piece, int times)
{
    return QString::fromUtf8(piece).repeated(times);
}

// A page that sets only the times of its edits searches today: the edit starts on today's date. The date is read
// on both sides of the construction, so a run across midnight still holds.
TEST(FunctionsTest, DateTimeEditStartsTodayAtMidnight)
{
    const QDate before = QDate::currentDate();
    OxelGUIToolkit::CDateTimeEdit edit;
    const QDate after = QDate::currentDate();
    EXPECT_TRUE(edit.date() == before || edit.date() == after) << edit.date().toString(Qt::ISODate).toStdString();
    EXPECT_EQ(edit.time(), QTime(0, 0, 0));
    EXPECT_EQ(edit.displayFormat(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    EXPECT_TRUE(edit.calendarPopup());
}

// Four decimal parts from 0 to 255 and nothing else: the rows refuse a fifth part, an empty part,
// a sign, a blank or line break at either end, and a leading zero such as "01" or "04", while a
// plain "0" passes.
TEST(FunctionsTest, ParseIp4OnEdges)
{
    const std::vector<TextCase> cases = {
        {"0.0.0.0", true},    {"255.255.255.255", true},  {"192.168.1.64", true}, {"10.0.0.1", true},
        {"256.0.0.1", false}, {"1.2.3", false},           {"1.2.3.4.5", false},   {"1.2.3.4.", false},
        {".1.2.3", false},    {"01.2.3.4", false},        {"1.2.3.-4", false},    {"1.2.3.+4", false},
        {" 1.2.3.4", false},  {"1.2.3.4 ", false},        {"1..2.3", false},      {"1.2.3.4\n", false},
        {"", false},          {"a.b.c.d", false},         {"1.2.3.1000", false},  {"::1", false},
        {"1.2.3.04", false},  {"255.255.255.256", false},
    };
    for (const TextCase& c : cases)
    {
        EXPECT_EQ(OxelGUIToolkit::ParseIp4(QString::fromUtf8(c.text)), c.expected) << c.text;
    }
    // Full-width digits are digits to Qt, not to an address.
    EXPECT_FALSE(OxelGUIToolkit::ParseIp4(QString::fromUtf8("\xEF\xBC\x91.2.3.4")));
}

TEST(FunctionsTest, ParseIpv6OnEdges)
{
    // The accepted rows cover "::" alone, upper and lower case digits and an IPv4 tail. The
    // refused ones look close to an address but carry extra notation (a zone, brackets, a prefix
    // length), have a second "::", a five-digit group or a ninth group, or are plain IPv4.
    const std::vector<TextCase> cases = {
        {"::", true},
        {"::1", true},
        {"fe80::1", true},
        {"2001:db8:0:0:0:0:2:1", true},
        {"2001:DB8::FFFF", true},
        {"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", true},
        {"::ffff:192.168.1.1", true},
        {"0000:0000:0000:0000:0000:ffff:255.255.255.255", true}, // 45 characters, the longest form
        {"1.2.3.4", false},
        {"2001:db8::1::2", false},
        {"12345::1", false},
        {"fe80::1%eth0", false},
        {"[::1]", false},
        {"2001:db8::/32", false},
        {"2001:db8:0:0:0:0:2:1:3", false},
        {"g::1", false},
        {" ::1", false},
        {"", false},
        {":", false},
        {"::ffff:256.1.1.1", false},
    };
    for (const TextCase& c : cases)
    {
        EXPECT_EQ(OxelGUIToolkit::ParseIpv6(QString::fromUtf8(c.text)), c.expected) << c.text;
    }
    // The text goes on after U+0000. A check that handed it to a C string function would stop at
    // the NUL, see just "::1" and accept it.
    EXPECT_FALSE(OxelGUIToolkit::ParseIpv6(QString::fromUtf8("::1") + QChar(0) + QString::fromUtf8("x")));
    EXPECT_FALSE(OxelGUIToolkit::ParseIpv6(QString::fromUtf8("::\xC3\xA9")));
}

TEST(FunctionsTest, IsNetMaskOnEdges)
{
    const std::vector<TextCase> cases = {
        {"255.255.255.0", true},   {"255.255.255.255", true}, {"128.0.0.0", true},      {"255.255.254.0", true},
        {"255.255.255.252", true}, {"0.0.0.0", false},        {"255.0.255.0", false},   {"255.255.255.253", false},
        {"0.255.255.255", false},  {"255.255.255", false},    {"256.255.255.0", false}, {"", false},
    };
    for (const TextCase& c : cases)
    {
        EXPECT_EQ(OxelGUIToolkit::IsNetMask(QString::fromUtf8(c.text)), c.expected) << c.text;
    }
}

TEST(FunctionsTest, IsInputValidRefusesTheApostropheAndControlCharacters)
{
    // Empty text passes, so a form that needs a value has to check for that itself. Double quotes,
    // angle brackets and non-ASCII letters pass as well.
    const std::vector<TextCase> cases = {
        {"smtp.example.com", true},
        {"", true},
        {"Tor S\xC3\xBC"
         "d",
         true},
        {"a\"b<c>", true},
        {"O'Brien", false},
        {"a\tb", false},
        {"'", false},
        {"line\nbreak", false},
    };
    for (const TextCase& c : cases)
    {
        EXPECT_EQ(OxelGUIToolkit::IsInputValid(QString::fromUtf8(c.text)), c.expected) << c.text;
    }
}

TEST(FunctionsTest, RegExpValidatorKindsAcceptTheirLongestInputAndRefuseOneMore)
{
    // The number given to the constructor picks the kind of input and, for most kinds here, its
    // greatest length too.
    struct Case
    {
        int number;
        QString text;
        QValidator::State expected;
    };
    const QString longestEmail = Repeat("a", 36) + "@example.com"; // 48 characters
    const std::vector<Case> cases = {
        {15, "255.255.255.255", QValidator::Acceptable},
        {15, "255.255.255.2555", QValidator::Invalid},
        {15, "192.168.", QValidator::Intermediate},
        {15, "192.168.1.256", QValidator::Invalid},
        {15, "1.2.3.4a", QValidator::Invalid},
        {16, Repeat("a", 15) + "!", QValidator::Acceptable},
        {16, Repeat("a", 17), QValidator::Invalid},
        {16, "pass word", QValidator::Invalid},
        {16, "it's", QValidator::Invalid},
        {16, "Adm1n#%&()*+,-./", QValidator::Acceptable},
        {32, Repeat("\xE6\x91\x84", 32), QValidator::Acceptable},
        {32, Repeat("b", 33), QValidator::Invalid},
        {32, "Front Gate <1>", QValidator::Acceptable},
        {32, "Gate's", QValidator::Invalid},
        {32, "tab\there", QValidator::Invalid},
        {48, longestEmail, QValidator::Acceptable},
        {48, "a" + longestEmail, QValidator::Invalid},
        {48, "operator@", QValidator::Intermediate},
        {48, "operator@example", QValidator::Intermediate},
        {48, "oper ator@example.com", QValidator::Invalid},
        {48, "a'b@example.com", QValidator::Invalid},
        {64, Repeat("c", 60) + ".com", QValidator::Acceptable},
        {64, Repeat("c", 61) + ".com", QValidator::Invalid},
        {64, "Group 1", QValidator::Acceptable},
        {64, "../gate", QValidator::Invalid},
        {64, "sub\\gate", QValidator::Invalid},
        {64, "gate\x01", QValidator::Invalid},
        {64, "gate 2.jpg", QValidator::Acceptable},
        {32, "a/b\\c", QValidator::Acceptable},
        {1000, "0000:0000:0000:0000:0000:ffff:255.255.255.255", QValidator::Acceptable},
        {1000, "0000:0000:0000:0000:0000:ffff:255.255.255.2550", QValidator::Invalid},
        {1000, "192.168.1.64", QValidator::Acceptable},
        {1000, "fe80::1", QValidator::Acceptable},
        {1000, "192.168.", QValidator::Intermediate},
        {1000, "camera.local", QValidator::Invalid},
        {20, Repeat("d", 20), QValidator::Acceptable},
        {20, Repeat("d", 21), QValidator::Invalid},
        {20, "", QValidator::Intermediate},
        {0, "e", QValidator::Acceptable},
        {0, "ee", QValidator::Invalid},
    };
    for (const Case& c : cases)
    {
        OxelGUIToolkit::CRegExpValidator validator(c.number);
        // QValidator::validate takes the text and the cursor by non-const reference and may change
        // both, so it gets copies and the const row stays as written for the failure message.
        QString text = c.text;
        int pos = text.size();
        EXPECT_EQ(validator.validate(text, pos), c.expected) << c.number << " " << c.text.toStdString();
    }
}

TEST(FunctionsTest, IntValidatorRefusesWhatCannotReachItsRange)
{
    struct Case
    {
        int minimum;
        int maximum;
        const char* text;
        QValidator::State expected;
    };
    // The answer depends on what typing more could still reach. In 10..99 a "5" can become 50 to
    // 59 and is Intermediate, while "100" can only grow and is Invalid. A lone "-" is Intermediate
    // in -10..10, but with a minimum of 1 the minus sign itself is already refused.
    const std::vector<Case> cases = {
        {1, 65535, "65535", QValidator::Acceptable}, {1, 65535, "65536", QValidator::Invalid},
        {1, 65535, "655350", QValidator::Invalid},   {1, 65535, "1", QValidator::Acceptable},
        {1, 65535, "0", QValidator::Invalid},        {1, 65535, "", QValidator::Intermediate},
        {1, 65535, "-1", QValidator::Invalid},       {1, 65535, "1a", QValidator::Invalid},
        {10, 99, "5", QValidator::Intermediate},     {10, 99, "100", QValidator::Invalid},
        {-10, 10, "-10", QValidator::Acceptable},    {-10, 10, "-11", QValidator::Invalid},
        {-10, 10, "-", QValidator::Intermediate},    {-10, 10, "11", QValidator::Invalid},
    };
    for (const Case& c : cases)
    {
        OxelGUIToolkit::CIntValidator validator(c.minimum, c.maximum);
        QString text = QString::fromUtf8(c.text);
        int pos = text.size();
        EXPECT_EQ(validator.validate(text, pos), c.expected) << c.minimum << ".." << c.maximum << " " << c.text;
    }
    // Keeping numbers out of range: digits stay for the form's check, anything else is still refused.
    const std::vector<Case> kept = {
        {1, 65535, "65535", QValidator::Acceptable},     {1, 65535, "70000", QValidator::Intermediate},
        {1, 65535, "99999", QValidator::Intermediate},   {1, 65535, "655350", QValidator::Intermediate},
        {1, 65535, "0", QValidator::Intermediate},       {1, 65535, "1a", QValidator::Invalid},
        {1, 65535, "-1", QValidator::Invalid},           {1, 65535, "\u0663", QValidator::Invalid},
        {2000, 65535, "1999", QValidator::Intermediate},
    };
    for (const Case& c : kept)
    {
        OxelGUIToolkit::CIntValidator validator(c.minimum, c.maximum);
        // Has to be set before validate. It turns "655350" and "0" in 1..65535 from Invalid, as in
        // the table above, into Intermediate. The sign, the letter and the non-ASCII digit stay
        // Invalid, so the setting loosens the range and not the set of characters.
        validator.SetKeepsOutOfRange(true);
        QString text = QString::fromUtf8(c.text);
        int pos = text.size();
        EXPECT_EQ(validator.validate(text, pos), c.expected)
            << "kept " << c.minimum << ".." << c.maximum << " " << c.text;
    }
}

TEST(FunctionsTest, WindowLookUpsFindTheHoldingWindow)
{
    // The chain under test is window, button, menu, menu item, each the parent of the next. The
    // heap widgets belong to that chain and go when the window does.
    QWidget window;
    auto* button = new QPushButton(&window);
    auto* menu = new QMenu(button);
    auto* menuItem = new QWidget(menu);

    EXPECT_EQ(OxelGUIToolkit::GetIndependentWindow(button), &window);
    EXPECT_EQ(OxelGUIToolkit::GetIndependentWindow(&window, nullptr), &window);
    EXPECT_EQ(OxelGUIToolkit::GetIndependentWindow(menuItem), menu); // a pop-up is a window of its own
    // Naming a class makes the look-up pass over windows of that class: the menu is skipped and
    // the search goes on through the button to the window.
    EXPECT_EQ(OxelGUIToolkit::GetIndependentWindow(menuItem, "QMenu"), &window);
    EXPECT_EQ(OxelGUIToolkit::GetIndependentWindow(nullptr), nullptr);
    QMenu loose;
    // The menu has no parent, so once its class is skipped there is nothing left to find.
    EXPECT_EQ(OxelGUIToolkit::GetIndependentWindow(&loose, "QMenu"), nullptr);

    // A plain QObject has no window of its own and is looked up through its parent. It is declared
    // after the window and so is destroyed first, leaving the button's child list before the
    // button would delete it.
    QObject helper(button);
    EXPECT_EQ(OxelGUIToolkit::GetParentWindow(&helper), &window);
    EXPECT_EQ(OxelGUIToolkit::GetParentWindow(button), &window);
    // A dialog opened from a menu entry belongs to the window the menu was opened from.
    EXPECT_EQ(OxelGUIToolkit::GetParentWindow(menu), &window);
    EXPECT_EQ(OxelGUIToolkit::GetParentWindow(menuItem), &window);
    // With no owner to go on to, the menu itself is the answer, unlike the null that
    // GetIndependentWindow gives when "QMenu" is skipped.
    EXPECT_EQ(OxelGUIToolkit::GetParentWindow(&loose), &loose);
    QObject lone;
    // Nothing leads from this object to a widget, so the active window is the fallback. Comparing
    // with the live value holds whether or not a window is active during the run.
    EXPECT_EQ(OxelGUIToolkit::GetParentWindow(&lone), QApplication::activeWindow());
}

// The codec and the default locale are state of the whole process, so the steps build on one
// another: what one InitGuiTextCodec call sets is what the conversions after it use.
TEST(FunctionsTest, TheToolkitCodecAppliesWhenNoneIsGiven)
{
    QTextCodec* latin1 = QTextCodec::codecForName("ISO-8859-1");
    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    ASSERT_NE(latin1, nullptr);
    // The literal is split because a hex escape takes in as many hex digits as follow it: written
    // in one piece, the "d" would become part of \xBC.
    const QString text = QString::fromUtf8("S\xC3\xBC"
                                           "d");
    // Latin-1 is chosen because its bytes differ from UTF-8: the u with two dots is the single
    // byte FC here and the pair C3 BC there, so the result shows which codec was used.
    OxelGUIToolkit::InitGuiTextCodec(latin1);
    EXPECT_EQ(OxelGUIToolkit::ConvertFromUnicode(text), std::string("S\xFC"
                                                                    "d"));
    EXPECT_EQ(OxelGUIToolkit::ConvertToUnicode("S\xFC"
                                               "d"),
              text);
    // Setting the toolkit codec sets Qt's own locale codec too, so Qt conversions that go by the
    // locale change with it.
    EXPECT_EQ(QTextCodec::codecForLocale(), latin1);
    OxelGUIToolkit::InitGuiTextCodec(nullptr); // keeps the current one
    EXPECT_EQ(OxelGUIToolkit::GetGuiTextCodec(), latin1);
    OxelGUIToolkit::InitGuiTextCodec(utf8);
    EXPECT_EQ(OxelGUIToolkit::ConvertFromUnicode(text), text.toUtf8().toStdString());

    // A default-constructed QLocale takes the current default, so this has to be read before the
    // German one is set.
    const QLocale before;
    OxelGUIToolkit::InitGuiLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(QLocale().language(), QLocale::German);
    // Puts the default locale back, since number and date texts of later tests in this process
    // would otherwise be German.
    OxelGUIToolkit::InitGuiLocale(before);
}

TEST(FunctionsTest, QWaitDeliversEventsWhileItWaits)
{
    bool fired = false;
    // A timer of 0 ms fires when events are next processed, not in this call. Finding the flag set
    // after qWait therefore shows that qWait ran the event loop; a plain sleep would leave it
    // false.
    QTimer::singleShot(0, [&fired] { fired = true; });
    QElapsedTimer elapsed;
    elapsed.start();
    OxelGUIToolkit::qWait(50);
    EXPECT_TRUE(fired);
    // No upper bound is checked, as a busy machine may take longer than asked.
    EXPECT_GE(elapsed.elapsed(), 50);
    elapsed.restart();
    OxelGUIToolkit::qSleep(20);
    EXPECT_GE(elapsed.elapsed(), 20);
}

TEST(FunctionsTest, TheLongestWaitOfTestsShortensQWaitUntilSetBackToNone)
{
    // The bound cuts any longer qWait down to 30 ms, so code that asks for a minute returns almost
    // at once.
    OxelGUIToolkitSim::SetLongestWait(30);
    bool fired = false;
    QTimer::singleShot(0, [&fired] { fired = true; });
    QElapsedTimer elapsed;
    elapsed.start();
    OxelGUIToolkit::qWait(60000);
    const qint64 limited = elapsed.elapsed();
    // The second wait is measured after Reset to show that the bound outlives it.
    OxelGUIToolkitSim::Reset();
    elapsed.restart();
    OxelGUIToolkit::qWait(60000);
    const qint64 afterReset = elapsed.elapsed();
    // Lifts the bound before the results are checked. It holds for the whole process, so left in
    // place it would end the 50 ms wait below, and those of later tests, at 30 ms.
    OxelGUIToolkitSim::SetLongestWait(0);
    EXPECT_TRUE(fired) << "it still delivers events";
    EXPECT_GE(limited, 30);
    // 30000 lies far from both outcomes: a slow machine still ends a 30 ms wait well before it,
    // and an unbounded wait would take 60000.
    EXPECT_LT(limited, 30000);
    EXPECT_GE(afterReset, 30);
    EXPECT_LT(afterReset, 30000) << "Reset keeps the limit";
    elapsed.restart();
    OxelGUIToolkit::qWait(50);
    EXPECT_GE(elapsed.elapsed(), 50) << "0 waits as long as asked again";
}
// What the child asks to wait: far above the bound the case below gives it, so that the two stay apart.
constexpr int kChildWaitMs = 400;

// Run only as the child of the case below, which starts this executable with the variable set and reads how long
// a wait of kChildWaitMs took.
TEST(FunctionsTest, ChildWithTheLongestWaitInItsEnvironment)
{
    // In an ordinary run of the suite the variable is not set and the test is skipped, so it adds
    // no wait there.
    if (!qEnvironmentVariableIsSet("TESSEL_SIM_LONGEST_WAIT_MS"))
    {
        GTEST_SKIP() << "started by AProcessStartedWithTheLongestWaitInItsEnvironmentBeginsWithIt";
    }
    QElapsedTimer elapsed;
    elapsed.start();
    OxelGUIToolkit::qWait(kChildWaitMs);
    // The parent reads the child's standard output, where the test framework prints as well, so
    // the number gets a marker that the parent's pattern can find.
    std::printf("waited=%lld\n", static_cast<long long>(elapsed.elapsed()));
}

// Uses real child processes because the question is what a process starts with; setting the
// variable in the running one would not show that.
TEST(FunctionsTest, AProcessStartedWithTheLongestWaitInItsEnvironmentBeginsWithIt)
{
    struct Case
    {
        const char* value;
        bool bound;
    };
    // Only a positive whole number binds the waits.
    for (const Case& row : {Case{"30", true}, Case{"none", false}, Case{"-5", false}})
    {
        SCOPED_TRACE(row.value);
        QProcess child;
        // Starts from the parent's environment and adds one variable, so the child keeps what it
        // needs to start, such as library paths and the platform settings of Qt.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TESSEL_SIM_LONGEST_WAIT_MS", row.value);
        child.setProcessEnvironment(environment);
        // The filter is needed: without it the child would run the whole suite, this case
        // included, and start children of its own.
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=FunctionsTest.ChildWithTheLongestWaitInItsEnvironment"});
        ASSERT_TRUE(child.waitForStarted(20000));
        ASSERT_TRUE(child.waitForFinished(60000));
        const QString output = QString::fromUtf8(child.readAllStandardOutput());
        ASSERT_EQ(child.exitCode(), 0) << output.toStdString();
        const QRegularExpressionMatch waited = QRegularExpression(QStringLiteral("waited=(\\d+)")).match(output);
        // A skipped test also ends with exit code 0, so the exit code alone does not prove that
        // the child waited. The printed number does.
        ASSERT_TRUE(waited.hasMatch()) << output.toStdString();
        const int ms = waited.captured(1).toInt();
        // For "30" the time must lie from 30 up to but not including 400 ms. For "none" and "-5"
        // the full 400 ms must pass.
        EXPECT_GE(ms, row.bound ? 30 : kChildWaitMs);
        if (row.bound)
        {
            EXPECT_LT(ms, kChildWaitMs);
        }
    }
}
} // namespace
