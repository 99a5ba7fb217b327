#include "ui/OxelApplication/ClientPropertyMgr.h"
#include "logical/Common/OXELString.h"
#include "ui/OxelApplication/OxelApplication.h"

#include "tests/support/AppFolderTest.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/CustomConfigMgr.h>
#include <Vistrel/SystemStatusMonitor.h>

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTextCodec>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

namespace tessel::test
{
namespace
{
using Tessel::CClientPropertyMgr;

Vistrel::CClientConfigManager* Config()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance();
}

CClientPropertyMgr* Manager()
{
    return OxelGUIToolkit::CUiSingleton<CClientPropertyMgr>::Instance();
}

class ClientPropertyMgrTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        Config()->LoadConfigXml(OxelGUIToolkit::GetTargetPathFile("Setup.xml"));
    }
    void SetKey(int key, const QString& value) { ASSERT_TRUE(Config()->SaveConfigXml(key, value, false)); }
    // The two translation files built beside the test, copied into a language folder.
    void InstallQm(const std::string& folder)
    {
        const std::filesystem::path target = PathOf("translations/" + folder);
        std::filesystem::create_directories(target);
        const std::string built = QCoreApplication::applicationDirPath().toStdString() + "/fixtures/";
        for (const char* name : {"TitleFirst.qm", "TitleSecond.qm"})
        {
            std::filesystem::copy_file(built + name, target / name);
        }
    }
    // The translation the last listed file gives: Qt consults the translator installed last first.
    QString ExpectedTitle(const std::string& folder) const
    {
        const QStringList listed = QDir(QString::fromStdString(PathOf("translations/" + folder)))
                                       .entryList(QStringList("*.qm"), QDir::NoFilter, QDir::Unsorted);
        return listed.last() == "TitleFirst.qm" ? QStringLiteral("Tessel First") : QStringLiteral("Tessel Second");
    }
};

struct LanguageCase
{
    const char* key0; // null: key absent
    int language;
    const char* folder;
    QLocale::Language localeLanguage; // AnyLanguage: the locale stays as constructed
    QLocale::Country country;
};

void PrintTo(const LanguageCase& c, std::ostream* out)
{
    *out << (c.key0 == nullptr ? "absent" : c.key0);
}

class LanguageTest : public ClientPropertyMgrTest, public ::testing::WithParamInterface<LanguageCase>
{
};

TEST_P(LanguageTest, ChoosesFolderLocaleAndTranslatorsTheLastWinning)
{
    const LanguageCase& c = GetParam();
    if (c.key0 != nullptr)
    {
        SetKey(0, c.key0);
    }
    InstallQm(c.folder);
    InstallQm("Other");
    const QString expected = ExpectedTitle(c.folder);
    EXPECT_EQ(Manager()->GetCurrentLanguage(), c.language);
    const QLocale locale = Manager()->GetLocale();
    if (c.localeLanguage == QLocale::AnyLanguage)
    {
        EXPECT_EQ(locale, QLocale());
    }
    else
    {
        EXPECT_EQ(locale.language(), c.localeLanguage);
        EXPECT_EQ(locale.country(), c.country);
    }
    EXPECT_EQ(Tessel::COXELString().GetWindowTitle(), expected);
}

INSTANTIATE_TEST_SUITE_P(Key0, LanguageTest,
                         ::testing::Values(LanguageCase{nullptr, 0, "English", QLocale::English, QLocale::UnitedStates},
                                           LanguageCase{"11", 11, "Traditional_Chinese", QLocale::Chinese,
                                                        QLocale::Taiwan},
                                           LanguageCase{"16", 16, "Spainish", QLocale::Spanish, QLocale::Spain},
                                           LanguageCase{"33", 33, "", QLocale::AnyLanguage, QLocale::AnyCountry},
                                           LanguageCase{"-1", -1, "", QLocale::AnyLanguage, QLocale::AnyCountry},
                                           LanguageCase{"100", 100, "", QLocale::AnyLanguage, QLocale::AnyCountry},
                                           LanguageCase{"abc", 0, "English", QLocale::English, QLocale::UnitedStates}));

TEST_F(ClientPropertyMgrTest, SpanishInitGuiToolKitHandsLocaleAndCodecToToolkit)
{
    SetKey(0, "16");
    InstallQm("Spainish");
    const QString expected = ExpectedTitle("Spainish");
    const QFont before = QApplication::font();
    Tessel::COxelApplication::InitGuiToolKit();
    EXPECT_EQ(QLocale().language(), QLocale::Spanish);
    EXPECT_EQ(QLocale().country(), QLocale::Spain);
    EXPECT_EQ(OxelGUIToolkit::GetGuiTextCodec(), QTextCodec::codecForName("UTF-8"));
    EXPECT_EQ(Tessel::COXELString().GetWindowTitle(), expected);
    EXPECT_EQ(QApplication::font(), before);
    // The system status monitor is the application's, and a later request without a parent gets it.
    CSystemStatusMonitor* monitor = OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Current();
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(monitor->parent(), qApp);
    EXPECT_EQ(OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Instance(), monitor);
}

struct FontCase
{
    const char* key0;
    const char* family; // null: the font is left alone
};

void PrintTo(const FontCase& c, std::ostream* out)
{
    *out << c.key0;
}

class FontTest : public ClientPropertyMgrTest, public ::testing::WithParamInterface<FontCase>
{
};

TEST_P(FontTest, ThreeLanguagesGetTwelvePointFonts)
{
    SetKey(0, GetParam().key0);
    const QFont before = QApplication::font();
    Tessel::COxelApplication::LoadTranslator();
    const QFont after = QApplication::font();
    if (GetParam().family == nullptr)
    {
        EXPECT_EQ(after, before);
        return;
    }
    EXPECT_EQ(after.family(), GetParam().family);
    EXPECT_EQ(after.pointSize(), 12);
    EXPECT_EQ(after.styleHint(), QFont::SansSerif);
    EXPECT_EQ(after.styleStrategy(), QFont::PreferAntialias);
}

INSTANTIATE_TEST_SUITE_P(Key0, FontTest,
                         ::testing::Values(FontCase{"9", "Batang"}, FontCase{"10", "Tahoma"}, FontCase{"23", "Meiryo"},
                                           FontCase{"1", nullptr}, FontCase{"11", nullptr}));

struct SplashCase
{
    const char* language;
    const char* versionType;
    bool custom;
    int width; // the fixtures differ in size: 1 Chinese, 2 Chinese Norv, 3 English, 4 English Norv, 5 custom
};

void PrintTo(const SplashCase& c, std::ostream* out)
{
    *out << c.language << "/" << c.versionType << (c.custom ? "/custom" : "");
}

class SplashTest : public ClientPropertyMgrTest, public ::testing::WithParamInterface<SplashCase>
{
};

TEST_P(SplashTest, FollowsLanguageVersionTypeAndCustomValue)
{
    SetKey(0, GetParam().language);
    SetKey(1, GetParam().versionType);
    if (GetParam().custom)
    {
        QImage image(5, 5, QImage::Format_RGB32);
        image.fill(Qt::white);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        Tamber::CSingleton<Vistrel::CCustomConfigMgr>::Instance()->SetCustomValue(1, bytes);
    }
    EXPECT_EQ(Manager()->GetSplashPixmap().width(), GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(Pictures, SplashTest,
                         ::testing::Values(SplashCase{"1", "1", false, 1}, SplashCase{"1", "0", false, 2},
                                           SplashCase{"11", "1", false, 3}, SplashCase{"0", "0", false, 4},
                                           SplashCase{"16", "2", false, 3}, SplashCase{"1", "0", true, 5}));
struct TitleCase
{
    const char* versionType;
    const char* custom; // null: no custom title
    const char* title;
};

void PrintTo(const TitleCase& c, std::ostream* out)
{
    *out << c.versionType << (c.custom != nullptr ? "/custom" : "");
}

class TitleTest : public ClientPropertyMgrTest, public ::testing::WithParamInterface<TitleCase>
{
};

TEST_P(TitleTest, FollowsVersionTypeUnlessTheEditionNamesItself)
{
    SetKey(1, GetParam().versionType);
    if (GetParam().custom != nullptr)
    {
        Tamber::CSingleton<Vistrel::CCustomConfigMgr>::Instance()->SetCustomValue(4, QByteArray(GetParam().custom));
    }
    const Tessel::COXELString name;
    EXPECT_EQ(name.GetWindowTitle(), QString::fromUtf8(GetParam().title));
    EXPECT_EQ(name.GetAppName(), name.GetWindowTitle());
}

INSTANTIATE_TEST_SUITE_P(Editions, TitleTest,
                         ::testing::Values(TitleCase{"1", nullptr, "Vorlen"}, TitleCase{"0", nullptr, "Tessel"},
                                           TitleCase{"2", nullptr, "Tessel"}, TitleCase{"1", "Acme", "Acme"},
                                           TitleCase{"0", "Acme", "Acme"}));
} // namespace
} // namespace tessel::test
