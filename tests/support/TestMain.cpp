// Shared main of every test executable. The Qt variant (TESSEL_TEST_QT) creates a QApplication on
// the offscreen platform unless the environment names another one.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#ifdef TESSEL_TEST_QT
#include <QApplication>

// Qt 5's offscreen platform never frees its screen at exit; that is not ours to mend.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif

int main(int argc, char** argv)
{
    // Must come before anything touches SQLite; the application start-up does the same.
    sqlite3_config(SQLITE_CONFIG_SERIALIZED);
    ::testing::InitGoogleMock(&argc, argv);
#ifdef TESSEL_TEST_QT
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
#else
    return RUN_ALL_TESTS();
#endif
}
