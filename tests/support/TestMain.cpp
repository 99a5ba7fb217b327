// Shared main of every test executable. The Qt variant (TESSEL_TEST_QT) creates a QApplication on
// the offscreen platform unless the environment names another one. One process runs many cases: after each
// one, the singletons it made are destroyed and the simulated worlds and the call journal start afresh, so the
// next case starts as in a new process, in any order.

#include <Journal/Journal.h>
#include <Journal/Reset.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <ctime>
#include <limits>

// GCC names the address sanitizer with a macro, clang as a feature.
#if defined(__SANITIZE_ADDRESS__)
#define TESSEL_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSEL_TEST_ASAN 1
#endif
#endif

#ifdef TESSEL_TEST_ASAN
#include <sanitizer/lsan_interface.h>
#endif

#ifdef TESSEL_TEST_QT
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLocale>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

// Qt 5's offscreen platform never frees its screen at exit; nor, now and then, does Qt's TLS back-end free what
// OpenSSL keeps for a session made on a pool thread (the mail test's). Neither is ours to mend.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n"
           "leak:libcrypto.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif

namespace
{
class CFreshStart : public ::testing::EmptyTestEventListener
{
#ifdef TESSEL_TEST_QT
public:
    // What the application object starts with, given back after each case.
    CFreshStart()
        : m_style(QApplication::style()->objectName()), m_styleSheet(qApp->styleSheet()), m_font(QApplication::font()),
          m_palette(QApplication::palette())
    {
    }

private:
#endif
    void OnTestEnd(const ::testing::TestInfo&) override
    {
#ifdef TESSEL_TEST_QT
        // Objects the case let go with deleteLater go before the singletons they may still use.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
#endif
        Journal::ResetProcessState();
#ifdef TESSEL_TEST_QT
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (QApplication::style()->objectName() != m_style)
        {
            QApplication::setStyle(QStyleFactory::create(m_style));
        }
        if (qApp->styleSheet() != m_styleSheet)
        {
            qApp->setStyleSheet(m_styleSheet);
        }
        if (!(QApplication::font() == m_font))
        {
            QApplication::setFont(m_font);
        }
        if (!(QApplication::palette() == m_palette))
        {
            QApplication::setPalette(m_palette);
        }
        QLocale::setDefault(QLocale::system());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
#endif
    }

#ifdef TESSEL_TEST_QT
    const QString m_style;
    const QString m_styleSheet;
    const QFont m_font;
    const QPalette m_palette;
#endif
};
} // namespace

int main(int argc, char** argv)
{
    // With TZ unset the C library looks at /etc/localtime again at every local-time conversion, which the log
    // cases do by the hundred thousand; naming that same file keeps the zone and reads it once.
    if (std::getenv("TZ") == nullptr)
    {
        setenv("TZ", ":/etc/localtime", 0);
        tzset();
    }
    // Must come before anything touches SQLite; the application start-up does the same.
    sqlite3_config(SQLITE_CONFIG_SERIALIZED);
    // A case reads every call it made since its Clear, however many.
    Journal::SetCapacity(std::numeric_limits<std::size_t>::max());
    ::testing::InitGoogleMock(&argc, argv);
#ifdef TESSEL_TEST_QT
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#ifdef TESSEL_TEST_ASAN
    // What Qt's platform plug-in makes while the application object is built and keeps past the leak check (the
    // offscreen screen) is left out as it is made: with no leak to match against the suppressions, the check at
    // exit does not look up the symbols of every loaded library. Nothing of ours runs in here.
    __lsan_disable();
#endif
    QApplication app(argc, argv);
#ifdef TESSEL_TEST_ASAN
    __lsan_enable();
#endif
    ::testing::UnitTest::GetInstance()->listeners().Append(new CFreshStart);
    return RUN_ALL_TESTS();
#else
    ::testing::UnitTest::GetInstance()->listeners().Append(new CFreshStart);
    return RUN_ALL_TESTS();
#endif
}
