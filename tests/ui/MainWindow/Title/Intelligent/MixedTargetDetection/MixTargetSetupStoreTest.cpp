// The display settings store over a real configuration manager in the case's own folder: what each stored text
// reads as, what a save writes back, the change checks, the reverts and the default folder.

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSetupWid.h"

#include "tests/support/AppFolderTest.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Tessel::test
{
namespace
{
using Config = Vistrel::CClientConfigManager;

Config& Store()
{
    return *OxelGUIToolkit::CUiSingleton<Config>::Instance();
}

std::string Stored(Config& config, int key)
{
    const auto entry = config.GetClientConfig(key);
    return entry ? entry->strValue.toStdString() : std::string("(none)");
}

std::string Words(const _TARGET_ATTR_TYPE_& s)
{
    return std::to_string(s.dwReserved) + "," + std::to_string(s.dwPersonAttr) + "," + std::to_string(s.dwVehicleAttr);
}

// "F H C T" switches, then "human vehicle face dual save" and the path.
std::string State(const CMixTargetSetupWid& d)
{
    const MixTargetBasicSetupStruct b = d.GetBasicSetup();
    std::string s;
    for (bool on : {d.m_bShowFaceProp, d.m_bShowHumanProp, d.m_bShowCarProp, d.m_bShowTwoWheelProp})
    {
        s += on ? '1' : '0';
    }
    s += '|';
    for (bool on : {b.bShowHuman, b.bShowVehicle, b.bShowFace, b.bDualView, b.bSavePic})
    {
        s += on ? '1' : '0';
    }
    return s + '|' + b.strPicPath.toStdString();
}

class MixTargetSetupStoreTest : public tessel::test::CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        Store().LoadConfigXml(OxelGUIToolkit::GetTargetPathFile(QStringLiteral("Setup.xml")));
    }

    // What the dialog holds before a load: switches 1 1 1 0, lists human and face, one window, no saving.
    static void Prime(CMixTargetSetupWid& d)
    {
        d.m_bShowFaceProp = true;
        d.m_bShowHumanProp = true;
        d.m_bShowCarProp = true;
        d.m_struBasic.bShowHuman = true;
        d.m_struBasic.bShowFace = true;
        d.m_struBasic.strPicPath = QStringLiteral("/initial");
    }
};

struct LoadCase
{
    const char* name;
    std::map<int, const char*> stored;
    const char* face; // words of the face selection after the load
    const char* state;
    std::map<int, const char*> written; // after both saves (keys not listed are not checked)
};

TEST_F(MixTargetSetupStoreTest, EachStoredTextReadsAsItsValuesAndASaveWritesTheCanonicalText)
{
    const LoadCase cases[] = {
        {"three words", {{66, "0,36,8"}}, "0,36,8", "1110|10100|/initial", {{66, "0,36,8"}, {71, "1,1,1,0"}}},
        {"not a number reads 0", {{66, "abc,32"}}, "0,32,0", "1110|10100|/initial", {{66, "0,32,0"}}},
        {"one word", {{66, "7"}}, "7,0,0", "1110|10100|/initial", {{66, "7,0,0"}}},
        {"a fourth word is ignored", {{66, "1,2,3,4"}}, "1,2,3", "1110|10100|/initial", {{66, "1,2,3"}}},
        {"sign, blank, overflow and the largest word",
         {{66, "+5, 6,4294967296"}, {67, "4294967295,007,"}},
         "0,0,0",
         "1110|10100|/initial",
         {{66, "0,0,0"}, {67, "4294967295,7,0"}}},
        {"two switch pieces leave the others", {{71, "1,0"}}, "0,0,0", "1010|10100|/initial", {{71, "1,0,1,0"}}},
        {"switches by exact pieces", {{71, ",1,,0,1"}}, "0,0,0", "0100|10100|/initial", {{71, "0,1,0,0"}}},
        {"without key 71 no basic key is read",
         {{72, "true"}, {73, "/x"}, {74, "1"}, {75, "1,1,1"}},
         "0,0,0",
         "1110|10100|/initial",
         {}},
        {"capital TRUE is false, and without key 73 keys 74 and 75 stay unread",
         {{71, "1,0,1,0"}, {72, "TRUE"}, {74, "1"}, {75, "1,1,1"}},
         "0,0,0",
         "1010|10100|/initial",
         {{72, "false"}, {73, "/initial"}, {74, "0"}, {75, "0,1,1"}}},
        {"untrue, 10 and 1,0,1",
         {{71, "1,0,1,0"}, {72, "untrue"}, {73, "/pictures"}, {74, "10"}, {75, "1,0,1"}},
         "0,0,0",
         "1010|01111|/pictures",
         {{72, "true"}, {73, "/pictures"}, {74, "1"}, {75, "1,0,1"}}},
        {"a short list piece leaves the rest",
         {{71, "0,0,0,0"}, {72, "false"}, {73, ""}, {74, "0"}, {75, "0"}},
         "0,0,0",
         "0000|10100|",
         {{75, "0,1,1"}}},
    };
    for (const LoadCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The dialog loads (and stores its default folder) when built; each case then starts from an empty
        // document, where a key never written has no entry.
        CMixTargetSetupWid dialog;
        QFile::remove(OxelGUIToolkit::GetTargetPathFile(QStringLiteral("Setup.xml")));
        Store().LoadConfigXml(OxelGUIToolkit::GetTargetPathFile(QStringLiteral("Setup.xml")));
        for (const auto& [key, text] : c.stored)
        {
            ASSERT_TRUE(Store().SaveConfigXml(key, QString::fromUtf8(text), true));
        }
        CMixTargetSetupWid::m_struFace = {9, 9, 9};
        dialog.m_bShowFaceProp = dialog.m_bShowHumanProp = dialog.m_bShowCarProp = dialog.m_bShowTwoWheelProp = false;
        dialog.m_struBasic = MixTargetBasicSetupStruct();
        Prime(dialog);
        dialog.LoadStore();
        EXPECT_EQ(Words(CMixTargetSetupWid::m_struFace), c.face);
        EXPECT_EQ(State(dialog), c.state);
        EXPECT_FALSE(dialog.IsBasicSettingsChanged());
        EXPECT_FALSE(dialog.IsPropSettingsChanged());
        dialog.SaveBasicXML();
        dialog.SavePropToXML();
        for (const auto& [key, text] : c.written)
        {
            EXPECT_EQ(Stored(Store(), key), text) << "key " << key;
        }
    }
}

TEST_F(MixTargetSetupStoreTest, EveryValueSurvivesARestart)
{
    CMixTargetSetupWid dialog;
    dialog.m_bShowHumanProp = true;
    dialog.m_bShowTwoWheelProp = true;
    dialog.m_struBasic = {true, false, true, true, true, QStringLiteral("/data/pictures")};
    CMixTargetSetupWid::m_struFace = {1, ATTR_AGE | ATTR_GENDER, 0};
    CMixTargetSetupWid::m_struHuman = {0, ATTR_TOPS | ATTR_HAT, 0};
    CMixTargetSetupWid::m_struCar = {0, 0, ATTR_PLATE_NO | ATTR_VEHICLE_COLOR};
    CMixTargetSetupWid::m_struTwoWheel = {0, ATTR_NON_MOTOR_TYPE, 0};
    CMixTargetSetupWid::m_struThreeWheel = {0, ATTR_EXTRA_PASSENGER, 4294967295U};
    dialog.SaveBasicXML();
    dialog.SavePropToXML();

    Config restarted;
    ASSERT_TRUE(restarted.LoadConfigXml(OxelGUIToolkit::GetTargetPathFile(QStringLiteral("Setup.xml"))));
    EXPECT_EQ(Stored(restarted, 66), "1,4194336,0");
    EXPECT_EQ(Stored(restarted, 67), "0,257,0");
    EXPECT_EQ(Stored(restarted, 68), "0,0,2097153");
    EXPECT_EQ(Stored(restarted, 69), "0,2097152,0");
    EXPECT_EQ(Stored(restarted, 70), "0,1048576,4294967295");
    EXPECT_EQ(Stored(restarted, 71), "0,1,0,1");
    EXPECT_EQ(Stored(restarted, 72), "true");
    EXPECT_EQ(Stored(restarted, 73), "/data/pictures");
    EXPECT_EQ(Stored(restarted, 74), "1");
    EXPECT_EQ(Stored(restarted, 75), "0,1,1");

    // The process's store reads the file again and a new dialog loads from it.
    ASSERT_TRUE(Store().LoadConfigXml(OxelGUIToolkit::GetTargetPathFile(QStringLiteral("Setup.xml"))));
    for (_TARGET_ATTR_TYPE_* s :
         {&CMixTargetSetupWid::m_struFace, &CMixTargetSetupWid::m_struHuman, &CMixTargetSetupWid::m_struCar,
          &CMixTargetSetupWid::m_struTwoWheel, &CMixTargetSetupWid::m_struThreeWheel})
    {
        *s = {};
    }
    CMixTargetSetupWid reloaded;
    reloaded.LoadStore();
    EXPECT_EQ(State(reloaded), "0101|10111|/data/pictures");
    EXPECT_EQ(Words(CMixTargetSetupWid::m_struFace), "1,4194336,0");
    EXPECT_EQ(Words(CMixTargetSetupWid::m_struCar), "0,0,2097153");
    EXPECT_EQ(Words(CMixTargetSetupWid::m_struThreeWheel), "0,1048576,4294967295");
}

TEST_F(MixTargetSetupStoreTest, AnEmptyPathBecomesTheTargetFolderAlarmDataStoredAsSaved)
{
    ASSERT_TRUE(Store().SaveConfigXml(71, QStringLiteral("0,0,0,0"), true));
    ASSERT_TRUE(Store().SaveConfigXml(72, QStringLiteral("true"), true));
    ASSERT_TRUE(Store().SaveConfigXml(73, QString(), true));
    ASSERT_TRUE(Store().SaveConfigXml(74, QStringLiteral("1"), true));
    CMixTargetSetupWid dialog;
    dialog.LoadStore();
    dialog.m_struBasic.bDualView = false; // an unsaved edit that the rule must not write
    dialog.ApplyDefaultPicPath();

    const QString expected = OxelGUIToolkit::GetTargetPath() + QStringLiteral("Alarm Data");
    EXPECT_EQ(dialog.GetBasicSetup().strPicPath, expected);
    EXPECT_TRUE(QDir(expected).exists());
    EXPECT_EQ(Stored(Store(), 73), expected.toStdString());
    EXPECT_EQ(Stored(Store(), 72), "true");
    EXPECT_EQ(Stored(Store(), 74), "1");
    EXPECT_EQ(Stored(Store(), 75), "(none)");
    dialog.m_struBasic.bDualView = true;
    EXPECT_FALSE(dialog.IsBasicSettingsChanged());

    // A path already set stays.
    dialog.m_struBasic.strPicPath = QStringLiteral("/elsewhere");
    dialog.ApplyDefaultPicPath();
    EXPECT_EQ(dialog.GetBasicSetup().strPicPath, QStringLiteral("/elsewhere"));
}

TEST_F(MixTargetSetupStoreTest, ChangeChecksAndRevertsLeaveTheThreeWheelerSelectionAlone)
{
    CMixTargetSetupWid dialog;
    dialog.LoadStore();
    CMixTargetSetupWid::m_struThreeWheel.dwPersonAttr = ATTR_HAT;
    EXPECT_FALSE(dialog.IsPropSettingsChanged());

    for (int word = 0; word < 3; ++word)
    {
        SCOPED_TRACE(word);
        std::uint32_t* words[] = {&CMixTargetSetupWid::m_struCar.dwReserved,
                                  &CMixTargetSetupWid::m_struCar.dwPersonAttr,
                                  &CMixTargetSetupWid::m_struCar.dwVehicleAttr};
        *words[word] = 8;
        EXPECT_TRUE(dialog.IsPropSettingsChanged());
        dialog.RevertProp();
        EXPECT_FALSE(dialog.IsPropSettingsChanged());
    }
    dialog.m_bShowTwoWheelProp = true;
    CMixTargetSetupWid::m_struFace.dwPersonAttr = ATTR_AGE;
    EXPECT_TRUE(dialog.IsPropSettingsChanged());
    dialog.RevertProp();
    EXPECT_FALSE(dialog.m_bShowTwoWheelProp);
    EXPECT_EQ(CMixTargetSetupWid::m_struFace.dwPersonAttr, 0U);
    EXPECT_EQ(CMixTargetSetupWid::m_struThreeWheel.dwPersonAttr, ATTR_HAT);

    dialog.m_struBasic.strPicPath = QStringLiteral("/a");
    EXPECT_TRUE(dialog.IsBasicSettingsChanged());
    dialog.RevertBasic();
    EXPECT_FALSE(dialog.IsBasicSettingsChanged());
    dialog.m_struBasic.bSavePic = true;
    EXPECT_TRUE(dialog.IsBasicSettingsChanged());
    dialog.SaveBasicXML();
    EXPECT_FALSE(dialog.IsBasicSettingsChanged());
    // A revert goes back to the last save, not to the load.
    dialog.m_struBasic.bSavePic = false;
    dialog.RevertBasic();
    EXPECT_TRUE(dialog.GetBasicSetup().bSavePic);
}

TEST_F(MixTargetSetupStoreTest, TheQueriesAnswerByTargetType)
{
    CMixTargetSetupWid dialog;
    CMixTargetSetupWid::m_struTwoWheel = {1, 2, 3};
    CMixTargetSetupWid::m_struThreeWheel = {7, 7, 7};
    dialog.SavePropToXML();
    EXPECT_EQ(Words(CMixTargetSetupWid::GetPropToShow(tessel::INTEL_OBJECT_TRICYCLE)), "1,2,3");
    EXPECT_EQ(Words(CMixTargetSetupWid::GetPropToShow(tessel::INTEL_OBJECT_BICYCLE)), "1,2,3");
    EXPECT_EQ(Words(CMixTargetSetupWid::GetPropToShow(static_cast<tessel::INTEL_ALARM_OBJECT_TYPE>(0))), "0,0,0");
    EXPECT_EQ(Words(CMixTargetSetupWid::GetPropToShow(static_cast<tessel::INTEL_ALARM_OBJECT_TYPE>(6))), "0,0,0");

    const std::pair<int, const char*> words[] = {{1, "Human"},   {2, "Face"},     {3, "Vehicle"},
                                                 {4, "Bicycle"}, {5, "Tricycle"}, {6, "Unknown"}};
    for (const auto& [type, word] : words)
    {
        EXPECT_EQ(CMixTargetSetupWid::GetObjType(static_cast<tessel::INTEL_ALARM_OBJECT_TYPE>(type)).toStdString(),
                  word);
    }

    dialog.m_bShowTwoWheelProp = true;
    EXPECT_TRUE(dialog.IsShowObjProp(tessel::INTEL_OBJECT_TRICYCLE));
    EXPECT_TRUE(dialog.IsShowObjProp(tessel::INTEL_OBJECT_BICYCLE));
    EXPECT_FALSE(dialog.IsShowObjProp(tessel::INTEL_OBJECT_HUMAN));
    dialog.m_bShowFaceProp = dialog.m_bShowHumanProp = dialog.m_bShowCarProp = true;
    EXPECT_FALSE(dialog.IsShowObjProp(static_cast<tessel::INTEL_ALARM_OBJECT_TYPE>(0)));

    const _TARGET_ATTR_TYPE_ all{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    EXPECT_FALSE(CMixTargetSetupWid::CheckAttriEnable(all, 0xFFFFFFFF, 3));
    EXPECT_TRUE(CMixTargetSetupWid::CheckAttriEnable({0, 0, ATTR_PLATE_NO}, ATTR_PLATE_NO, 2));
    EXPECT_FALSE(CMixTargetSetupWid::CheckAttriEnable({0, 0, ATTR_PLATE_NO}, ATTR_PLATE_NO, 1));
    EXPECT_TRUE(CMixTargetSetupWid::CheckAttriEnable({4, 0, 0}, 6, 0));
}
// A fresh installation's Setup.xml starts from the shipped reference copy: it shows every list with the attribute
// panels, and each type's selection holds only attributes the settings dialog offers for it, within its limit, and
// no "Nation", whose buttons an English client hides.
TEST_F(MixTargetSetupStoreTest, TheShippedReferenceConfigurationShowsEveryListWithOfferedAttributes)
{
    const QString setup = OxelGUIToolkit::GetTargetPathFile(QStringLiteral("Setup.xml"));
    QFile::remove(setup);
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/../bin/maintain/Setup.xml.benchmark", setup));
    ASSERT_TRUE(Store().LoadConfigXml(setup));
    CMixTargetSetupWid dialog;
    dialog.LoadStore();
    EXPECT_EQ(State(dialog).substr(0, 11), "1111|11100|");

    constexpr std::uint32_t kPerson = ATTR_TOPS | ATTR_BOTTOMS | ATTR_GLASSES | ATTR_AGE_GROUP | ATTR_GENDER |
                                      ATTR_BACKPACK | ATTR_CARRY | ATTR_HAT | ATTR_MASK | ATTR_HAIR;
    constexpr std::uint32_t kNonMotor = kPerson | ATTR_EXTRA_PASSENGER | ATTR_NON_MOTOR_TYPE;
    struct Offer
    {
        const char* type;
        _TARGET_ATTR_TYPE_ selection;
        std::uint32_t person;
        std::uint32_t vehicle;
        int limit;
    };
    const Offer offers[] = {
        {"face", CMixTargetSetupWid::m_struFace, ATTR_GLASSES | ATTR_GENDER | ATTR_AGE, 0, 3},
        {"human", CMixTargetSetupWid::m_struHuman, kPerson, 0, 6},
        {"car", CMixTargetSetupWid::m_struCar, 0,
         ATTR_VEHICLE_COLOR | ATTR_VEHICLE_BRAND | ATTR_VEHICLE_TYPE | ATTR_PLATE_NO, 4},
        {"two-wheel", CMixTargetSetupWid::m_struTwoWheel, kNonMotor, 0, 6},
        {"three-wheel", CMixTargetSetupWid::m_struThreeWheel, kNonMotor, 0, 6},
    };
    for (const Offer& offer : offers)
    {
        SCOPED_TRACE(offer.type);
        EXPECT_EQ(offer.selection.dwReserved, 0U);
        EXPECT_EQ(offer.selection.dwPersonAttr & ~offer.person, 0U);
        EXPECT_EQ(offer.selection.dwVehicleAttr & ~offer.vehicle, 0U);
        const int chosen = __builtin_popcount(offer.selection.dwPersonAttr | offer.selection.dwVehicleAttr);
        EXPECT_GT(chosen, 0);
        EXPECT_LE(chosen, offer.limit);
    }
}
} // namespace
} // namespace Tessel::test
