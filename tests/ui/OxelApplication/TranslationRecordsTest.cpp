/*
 * Checks the six global translation records in two ways: their layout against the row tables that
 * GetTranslationFields returns, and their texts before and after COxelApplication::InitTranslation
 * fills them. The generic helpers walk a record's table row by row, while a second set of helpers
 * compares picked fields with texts written out here, so an error in a table can't confirm itself.
 * The records are shared by the whole process and InitTranslation writes them in place, so a test
 * that wants translated texts must install its translators before that call.
 */
#include "ui/OxelApplication/OxelApplication.h"

#include "logical/Common/AlarmDetailsTranslation.h"
#include "logical/Common/AlarmHostTranslation.h"
#include "logical/Common/CIDAlarmTranslation.h"
#include "logical/Common/MatrixTranslation.h"
#include "logical/Common/ScreenControllerTranslation.h"
#include "logical/Common/VideoIntercomTranslation.h"
#include "tests/ui/CoreAppTest.h"
#include "tests/ui/TestTranslator.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
using TranslationRecordsTest = tessel::test::CCoreAppTest;
using namespace tessel;
using tessel::test::CTestTranslator;
using tessel::test::Marked;

// The rows of a record cover each field once, in declaration order, so a row's place is its field's.
template <class Record> void ExpectRowsCoverTheRecord(std::size_t fieldCount)
{
    // Holds only if the record has nothing but std::string members, which is what lets the offset
    // check below count in whole strings. A member of another type, or a new string without a new
    // count in the test, fails here.
    EXPECT_EQ(sizeof(Record), fieldCount * sizeof(std::string));
    const TranslationFieldList<Record> fields = GetTranslationFields<Record>();
    // A failed assert leaves this helper only, so the caller still goes on to the next record.
    ASSERT_EQ(fields.count, fieldCount);
    // Needed for its address alone: offsets are measured inside a real object, and its texts are
    // never read.
    Record record;
    std::size_t place = 0;
    for (const TranslationField<Record>& field : fields)
    {
        // Distance in bytes from the start of the record to the member the row points at. Row 2
        // has to give 2 * sizeof(std::string); two swapped rows, or one member listed twice, give
        // another distance and fail at that row.
        const auto offset =
            reinterpret_cast<const char*>(&(record.*field.member)) - reinterpret_cast<const char*>(&record);
        EXPECT_EQ(offset, static_cast<std::ptrdiff_t>(place * sizeof(std::string))) << "row " << place;
        ++place;
    }
}

TEST_F(TranslationRecordsTest, RowsCoverEveryFieldInDeclarationOrder)
{
    // Adding a field to a record means adding its row at the same place in the table and raising
    // the number here. The six numbers add up to 553, the total that the fill counts further down
    // have to reach again.
    ExpectRowsCoverTheRecord<MatrixTranslation>(4);
    ExpectRowsCoverTheRecord<AlarmHostTranslation>(25);
    ExpectRowsCoverTheRecord<CIDAlarmTranslation>(161);
    ExpectRowsCoverTheRecord<ScreenControllerTranslation>(11);
    ExpectRowsCoverTheRecord<AlarmDetailsTranslation>(322);
    ExpectRowsCoverTheRecord<VideoIntercomTranslation>(30);
}

// Tally of how fields were filled, passed by reference through the ExpectFill calls so that one
// object sums over all six records.
struct FillCount
{
    int translated = 0;
    int literal = 0;
    int kept = 0;
    // A set, so fields that share both context and source text count once. The context is part of
    // the key because the same words under two contexts are two separate translations.
    std::set<std::pair<std::string, std::string>> keys; // (context, source text)
};

// Before the fill every field holds its built-in text; after it the source text (no translator is
// installed), or the built-in text where the field is kept.
template <class Record> void ExpectFill(const Record& record, bool filled, FillCount& count)
{
    // The expected texts come from the same table that describes the fill, so this proves that
    // every row was applied by its rule, not that the table's wording is right. ExpectNamedFields
    // covers the wording.
    const TranslationFieldList<Record> fields = GetTranslationFields<Record>();
    std::size_t place = 0;
    for (const TranslationField<Record>& field : fields)
    {
        const std::string& value = record.*field.member;
        // Kept fields take this branch in both passes, since the fill must leave them at their
        // built-in text.
        if (!filled || field.fill == TranslationField<Record>::FILL_KEEP)
        {
            EXPECT_EQ(value, field.defaultText) << "field " << place;
        }
        else
        {
            EXPECT_EQ(value, field.sourceText) << "field " << place;
        }
        // Only the pass after the fill is tallied, so a call with filled set to false leaves the
        // count as it was.
        if (filled)
        {
            switch (field.fill)
            {
            case TranslationField<Record>::FILL_TRANSLATE:
                ++count.translated;
                // Only translated fields make a key: literal and kept ones are not looked up, so
                // they have no place in the number of distinct texts.
                count.keys.emplace(fields.context, field.sourceText);
                break;
            case TranslationField<Record>::FILL_LITERAL:
                ++count.literal;
                break;
            case TranslationField<Record>::FILL_KEEP:
                ++count.kept;
                break;
            }
        }
        ++place;
    }
}

// One hand-written expectation: a field, its text before the fill and its text after it. The
// member pointer lets one list mix any fields of a record.
template <class Record> struct Named
{
    std::string Record::*member;
    const char* before;
    const char* after;
};

// Compares the same rows in both states; filled picks the column, so the before and after texts of
// a field stay side by side in one list.
template <class Record> void ExpectNamed(const Record& record, std::initializer_list<Named<Record>> rows, bool filled)
{
    for (const Named<Record>& row : rows)
    {
        EXPECT_EQ(record.*row.member, filled ? row.after : row.before) << (filled ? row.after : row.before);
    }
}

// Called once with false before InitTranslation and once with true after it. The texts are spelled
// out here and not read from the tables, so a changed row shows up even though ExpectFill would
// agree with it.
void ExpectNamedFields(bool filled)
{
    using D = AlarmDetailsTranslation;
    using V = VideoIntercomTranslation;
    using C = CIDAlarmTranslation;
    ExpectNamed<MatrixTranslation>(g_struMatrixTranslation,
                                   {{&MatrixTranslation::m_strMainBoard, "Main Board", "Main Board"},
                                    {&MatrixTranslation::m_strFan, "Fan", "Fan"}},
                                   filled);
    ExpectNamed<AlarmHostTranslation>(g_struAlarmHostTranslation,
                                      {{&AlarmHostTranslation::m_strAreaAlarm, "", "Area Alarm"},
                                       {&AlarmHostTranslation::m_strTelephoneNo, "", "Telphone No:"},
                                       {&AlarmHostTranslation::m_strDirection, "", "Direction"}},
                                      filled);
    // m_strSingleZoneArming and m_strSingleZoneArming2 differ by a hyphen only. Source texts are
    // lookup keys compared character by character, so these are two entries that can be translated
    // separately.
    ExpectNamed<C>(g_struCIDAlarmTranslation,
                   {{&C::m_strInstantAlarm, "", "Instant Alarm"},
                    {&C::m_strAutoArmDisarmFailed, "", "Auto arm/diarm failed."},
                    {&C::m_strSingleZoneArming, "", "Single-Zone Arming"},
                    {&C::m_strTwentyFourHourZoneRecovered, "", "TWenty Four Hour Zone Recovered"},
                    {&C::m_strSingleZoneArming2, "", "Single Zone Arming"},
                    {&C::m_strWirelessSirenConnected, "", "Wireless Siren Connected"}},
                   filled);
    // Built-in and source text are equal in these rows, so they show that the fill leaves the
    // wording alone, but not that it ran.
    ExpectNamed<ScreenControllerTranslation>(
        g_struScreenControllerTranslation,
        {{&ScreenControllerTranslation::m_strOutputBoard, "Output board", "Output board"},
         {&ScreenControllerTranslation::m_strResolutionChanged, "Resolution changed", "Resolution changed"},
         {&ScreenControllerTranslation::m_strNoEnoughDecodingResource, "No enough decoding resource available",
          "No enough decoding resource available"},
         {&ScreenControllerTranslation::m_strResolutionChanged2, "Resolution changed", "Resolution changed"},
         {&ScreenControllerTranslation::m_strScalingRatioOutOfRange,
          "The window scaling ratio is not in the right range", "The window scaling ratio is not in the right range"}},
        filled);
    // The rows mix three kinds: fields that start empty, fields that keep their wording, and
    // fields whose wording changes. The two infrared fields both start as "Infrared" and become
    // distinct only with the fill.
    ExpectNamed<V>(
        g_struVideoIntercomTranslation,
        {{&V::m_strZoneAlarm, "Zone Alarm", "Zone Alarm"},
         {&V::m_strUnlockByPasswordFailedAlarm, "Unlock By Password Failed Alarm", "Unlock By Password Failed Alarm"},
         {&V::m_strTalkAlarm, "", "Talk Alarm"},
         {&V::m_strSmartLockLowPowerAlarm, "", "Smart Lock Low Power Alarm"},
         {&V::m_strSmokeAlarm, "Smoke", "Smoke Alarm"},
         {&V::m_strActiveInfraredAlarm, "Infrared", "Active Infrared Alarm"},
         {&V::m_strPassiveInfraredAlarm, "Infrared", "Passive Infrared Alarm"},
         {&V::m_strEmergencyButtonAlarm, "Manual", "Emergency Button Alarm"},
         {&V::m_strUnlockByPassword, "Unlock By Passowrd", "Unlock By Passowrd"},
         {&V::m_strUnlockByHouseHolder, "", "Unlock By House Holder"},
         {&V::m_strUnlockByCenterPlatform, "Unlock By Center Platform", "Unlock By Center Platform"},
         {&V::m_strUnlockByFingerPrint, "Unlock By Finger Print", "Unlock By Finger Print"}},
        filled);
    // Blanks and punctuation are part of the texts, as in " temperature" or ", ", and must not be
    // trimmed. The built-in texts of the two degree fields are raw bytes that are not valid UTF-8,
    // so they are compared as bytes, while their source texts are plain ASCII.
    ExpectNamed<D>(g_struAlarmDetailsTranslation,
                   {{&D::m_strSimilarity, "", "Similarity"},
                    {&D::m_strSpare3, "", ""},
                    {&D::m_strSpare10, "", ""},
                    {&D::m_strIDTypeCode3, "", ""},
                    {&D::m_strSpare61, "", ""},
                    {&D::m_strTeenage, "Youngster", "Teenage"},
                    {&D::m_strDarkBlue, "Dark Blue", "Blue"},
                    {&D::m_strSUVMPV, "SUV/MPV", "SUV/MPV"},
                    {&D::m_strDirection, "Direction", "Direction"},
                    {&D::m_strReverse, "Forward", "Reverse"},
                    {&D::m_strForward, "Reverse", "Forward"},
                    {&D::m_strAlarmLevel, "Alarm Level", "Alarm Level:"},
                    {&D::m_strTemperature, "", " temperature"},
                    {&D::m_strIsAbnormal, "", " is abnormal."},
                    {&D::m_strDegreeC, "\xA1\xE6", "degreeC"},
                    {&D::m_strDegreeF, "\xA8\x48", "degreeF"},
                    {&D::m_strShipDirection, "Ship Direction", "Ship Direction"},
                    {&D::m_strShipNumber, "Ships Num", "Ship Number"},
                    {&D::m_strColon, "", ":"},
                    {&D::m_strComma, "", ", "},
                    {&D::m_strUsedSpace, "Current Capacity", "Used Space"},
                    {&D::m_strSad, "", "Sad"}},
                   filled);
}

TEST_F(TranslationRecordsTest, WithoutTranslatorEveryFieldGoesFromItsDefaultToItsSourceText)
{
    // ExpectFill needs a tally to be passed, but with filled set to false it adds nothing to it.
    FillCount unused;
    // This half needs the records in their built-in state. A fill left over from earlier in the
    // process would fail it: m_strAreaAlarm, for one, would already read "Area Alarm" and not be
    // empty.
    ExpectFill(g_struMatrixTranslation, false, unused);
    ExpectFill(g_struAlarmHostTranslation, false, unused);
    ExpectFill(g_struCIDAlarmTranslation, false, unused);
    ExpectFill(g_struScreenControllerTranslation, false, unused);
    ExpectFill(g_struAlarmDetailsTranslation, false, unused);
    ExpectFill(g_struVideoIntercomTranslation, false, unused);
    ExpectNamedFields(false);

    // With no translator installed Qt's translate returns the source text itself, which is why the
    // source texts can serve as the expected values after this call.
    Tessel::COxelApplication::InitTranslation();

    FillCount count;
    ExpectFill(g_struMatrixTranslation, true, count);
    ExpectFill(g_struAlarmHostTranslation, true, count);
    ExpectFill(g_struCIDAlarmTranslation, true, count);
    ExpectFill(g_struScreenControllerTranslation, true, count);
    ExpectFill(g_struAlarmDetailsTranslation, true, count);
    ExpectFill(g_struVideoIntercomTranslation, true, count);
    ExpectNamedFields(true);
    // The three kinds add up to the number of fields: 547 translated + 1 literal + 5 kept = 553 =
    // 4 + 25 + 161 + 11 + 322 + 30. A row that changes its kind moves two of these numbers.
    EXPECT_EQ(count.translated, 547);
    // Nine fewer than the translated fields, because nine fields repeat a context and source text
    // that another field already has. FieldsOfOneSourceTextHoldItsOneTranslation lists those
    // groups.
    EXPECT_EQ(count.keys.size(), 538u);
    EXPECT_EQ(count.literal, 1);
    EXPECT_EQ(count.kept, 5);
}

TEST_F(TranslationRecordsTest, EachRecordTakesItsTextsFromItsOwnContextAsUtf8)
{
    // With true, a text that was not added comes back in its Marked form, so a lookup in this
    // context shows even without an entry of its own. The QObject translator below is made with
    // false and leaves such texts as they are.
    CTestTranslator application("Tessel::COxelApplication", true);
    application.Add("Resolution changed", QString::fromUtf8("分辨率已改变"));
    // A translation is on offer here, yet the field must still read "SUV/MPV" at the end: a
    // literal field takes its source text without a lookup.
    application.Add("SUV/MPV", QString::fromUtf8("运动型多用途车"));
    // Bait: the CID record looks under QObject, so this text must not turn up in it. "Main Board"
    // below is the same trap the other way round.
    application.Add("Fire Alarm", QString::fromUtf8("wrong context"));
    // A translation is stored as a C string: it ends at its first zero character.
    application.Add("Fan", QString::fromUtf8("L\xC3\xBC") + QChar(0) + QString::fromUtf8("fter"));
    application.Install();
    CTestTranslator generic("QObject", false);
    generic.Add("Fire Alarm", QString::fromUtf8("火警"));
    generic.Add("Single-Zone Arming", QString::fromUtf8("单防区布防"));
    generic.Add("Main Board", QString::fromUtf8("wrong context"));
    generic.Install();

    // Has to follow both Install calls. The fields are plain strings set during the fill, so a
    // translator installed later would not change them.
    Tessel::COxelApplication::InitTranslation();

    EXPECT_EQ(g_struMatrixTranslation.m_strMainBoard, Marked("Main Board"));
    // Three bytes are left, the L and the two bytes of the second letter. Everything from the zero
    // character on is dropped.
    EXPECT_EQ(g_struMatrixTranslation.m_strFan, "L\xC3\xBC");
    // The bytes are spelled out to pin the encoding: two characters of three UTF-8 bytes each.
    EXPECT_EQ(g_struCIDAlarmTranslation.m_strFireAlarm, "\xE7\x81\xAB\xE8\xAD\xA6");
    EXPECT_EQ(g_struCIDAlarmTranslation.m_strSingleZoneArming, "\xE5\x8D\x95\xE9\x98\xB2\xE5\x8C\xBA\xE5\xB8\x83"
                                                               "\xE9\x98\xB2");
    // Not the hyphenated text that was added above, so it finds no entry and stays the source
    // text.
    EXPECT_EQ(g_struCIDAlarmTranslation.m_strSingleZoneArming2, "Single Zone Arming");
    EXPECT_EQ(g_struCIDAlarmTranslation.m_strInstantAlarm, "Instant Alarm");
    // Six characters of three UTF-8 bytes each make 18; a count of characters would give 6.
    EXPECT_EQ(g_struScreenControllerTranslation.m_strResolutionChanged.size(), 18u);
    EXPECT_EQ(g_struScreenControllerTranslation.m_strResolutionChanged2,
              g_struScreenControllerTranslation.m_strResolutionChanged);
    EXPECT_EQ(g_struAlarmHostTranslation.m_strDirection, Marked("Direction"));
    EXPECT_EQ(g_struAlarmDetailsTranslation.m_strDirection, Marked("Direction"));
    EXPECT_EQ(g_struAlarmDetailsTranslation.m_strTemperature, Marked(" temperature"));
    EXPECT_EQ(g_struAlarmDetailsTranslation.m_strComma, Marked(", "));
    EXPECT_EQ(g_struVideoIntercomTranslation.m_strUnlockByPassword, Marked("Unlock By Passowrd"));
    // Never translated, and the kept fields keep their built-in texts in every language.
    EXPECT_EQ(g_struAlarmDetailsTranslation.m_strSUVMPV, "SUV/MPV");
    EXPECT_EQ(g_struAlarmDetailsTranslation.m_strShipDirection, "Ship Direction");
    EXPECT_EQ(g_struAlarmDetailsTranslation.m_strSpare3, "");
    EXPECT_EQ(g_struAlarmDetailsTranslation.m_strIDTypeCode3, "");
}

TEST_F(TranslationRecordsTest, TheContextOfTheApplicationTextsIsTheApplicationClassName)
{
    // The class name in the meta-object includes the namespace. The tables hold their contexts as
    // plain strings, so renaming the class or its namespace still compiles but would make lookups
    // miss; this comparison ties the two together.
    const char* const application = Tessel::COxelApplication::staticMetaObject.className();
    EXPECT_STREQ(GetTranslationFields<MatrixTranslation>().context, application);
    EXPECT_STREQ(GetTranslationFields<AlarmHostTranslation>().context, application);
    EXPECT_STREQ(GetTranslationFields<ScreenControllerTranslation>().context, application);
    EXPECT_STREQ(GetTranslationFields<AlarmDetailsTranslation>().context, application);
    EXPECT_STREQ(GetTranslationFields<VideoIntercomTranslation>().context, application);
    // The one record filed under another context than the application class, which is why the
    // tests need a second translator for it.
    EXPECT_STREQ(GetTranslationFields<CIDAlarmTranslation>().context, QObject::staticMetaObject.className());
}

// Fields filed under one source text take one translation, whichever record they are in.
TEST_F(TranslationRecordsTest, FieldsOfOneSourceTextHoldItsOneTranslation)
{
    using D = AlarmDetailsTranslation;
    // The fields are held by address, so the list can be built before the fill and read after it:
    // InitTranslation changes the strings where they are.
    struct Shared
    {
        const char* source;
        std::vector<const std::string*> fields;
    };
    const D& details = g_struAlarmDetailsTranslation;
    const ScreenControllerTranslation& screen = g_struScreenControllerTranslation;
    // These groups hold 16 fields for 7 source texts. The 9 extra fields are the difference
    // between the 547 translated fields and the 538 distinct keys counted above.
    const Shared cases[] = {
        {"Unknown", {&details.m_strUnknownColor, &details.m_strUnknownDirection, &details.m_strUnknownHealth}},
        {"Gray", {&details.m_strGray, &details.m_strDarkGray}},
        {"Blue", {&details.m_strDarkBlue, &details.m_strBlue}},
        {" is abnormal.", {&details.m_strIsAbnormal, &details.m_strIsAbnormal2}},
        {"Number of People",
         {&details.m_strNumberOfPeople, &details.m_strNumberOfPeople2, &details.m_strNumberOfPeople3}},
        {"Direction", {&details.m_strDirection, &g_struAlarmHostTranslation.m_strDirection}},
        {"Resolution changed", {&screen.m_strResolutionChanged, &screen.m_strResolutionChanged2}},
    };
    CTestTranslator application("Tessel::COxelApplication", false);
    // Numbers the translations from "translation 1" to "translation 7", so a field that took
    // another group's text is told apart.
    int n = 0;
    for (const Shared& shared : cases)
    {
        application.Add(shared.source, QString::fromUtf8("translation %1").arg(++n));
    }
    application.Install();

    Tessel::COxelApplication::InitTranslation();

    // Starts again at zero, because both loops walk the cases in the same order and must arrive at
    // the same number for each.
    n = 0;
    for (const Shared& shared : cases)
    {
        const std::string expected = QString::fromUtf8("translation %1").arg(++n).toStdString();
        for (const std::string* field : shared.fields)
        {
            EXPECT_EQ(*field, expected) << shared.source;
        }
    }
}
} // namespace
