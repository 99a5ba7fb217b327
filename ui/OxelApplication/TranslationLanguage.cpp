/*
 * Maps the stored language number to its translation folder and Qt locale through one constant
 * table. Lookup is the only way in: it searches the rows by number and copies the row's values
 * into the caller's variables. The assertions between the table and Lookup check at compile time
 * the numeric Qt values that the rows rely on. Nothing here changes at run time, so there is no
 * state to set up before a call.
 */
#include "ui/OxelApplication/TranslationLanguage.h"

namespace Tessel
{
namespace
{
// One table row. The number is a plain int, not the LanguageType enumeration, so it compares
// directly with whatever number the caller read. The folder points to a string literal that lives
// as long as the program, so nothing has to free it.
struct LanguageRow
{
    int language;
    const char* folder;
    QLocale::Language localeLanguage;
    QLocale::Country country;
};

// The first column must agree with LanguageType in the header, because that number is what the
// configuration stores; renumbering a row would change the language of existing installations. The
// folder text has to match the installed folder letter for letter, so row 16 keeps the spelling
// "Spainish". Language and country are both needed: rows 1 and 11 share QLocale::Chinese and
// differ only by China and Taiwan. A new language needs a row here, an enumerator in the header
// and an assertion below.
const LanguageRow kLanguages[] = {
    {0, "English", QLocale::English, QLocale::UnitedStates},
    {1, "Chinese", QLocale::Chinese, QLocale::China},
    {2, "Greek", QLocale::Greek, QLocale::Greece},
    {3, "Dutch", QLocale::Dutch, QLocale::Netherlands},
    {4, "Czech", QLocale::Czech, QLocale::CzechRepublic},
    {5, "Slovak", QLocale::Slovak, QLocale::Slovakia},
    {6, "French", QLocale::French, QLocale::France},
    {7, "Italian", QLocale::Italian, QLocale::Italy},
    {8, "Russian", QLocale::Russian, QLocale::RussianFederation},
    {9, "Korean", QLocale::Korean, QLocale::SouthKorea},
    {10, "Thai", QLocale::Thai, QLocale::Thailand},
    {11, "Traditional_Chinese", QLocale::Chinese, QLocale::Taiwan},
    {12, "Malaysia", QLocale::Malay, QLocale::Malaysia},
    {13, "Hebrew", QLocale::Hebrew, QLocale::Israel},
    {14, "Bulgarian", QLocale::Bulgarian, QLocale::Bulgaria},
    {15, "Portuguese", QLocale::Portuguese, QLocale::Portugal},
    {16, "Spainish", QLocale::Spanish, QLocale::Spain},
    {17, "Polish", QLocale::Polish, QLocale::Poland},
    {18, "Hungarian", QLocale::Hungarian, QLocale::Hungary},
    {19, "German", QLocale::German, QLocale::Germany},
    {20, "Croatian", QLocale::Croatian, QLocale::Croatia},
    {21, "Finnish", QLocale::Finnish, QLocale::Finland},
    {22, "Vietnamese", QLocale::Vietnamese, QLocale::Vietnam},
    {23, "Japanese", QLocale::Japanese, QLocale::Japan},
    {24, "Turkish", QLocale::Turkish, QLocale::Turkey},
    {25, "Danish", QLocale::Danish, QLocale::Denmark},
    {26, "Norwegian", QLocale::NorwegianBokmal, QLocale::Norway},
    {27, "Romanian", QLocale::Romanian, QLocale::Romania},
    {28, "Slovenian", QLocale::Slovenian, QLocale::Slovenia},
    {29, "Serbian", QLocale::Serbian, QLocale::Serbia},
    {30, "Estonian", QLocale::Estonian, QLocale::Estonia},
    {31, "Swedish", QLocale::Swedish, QLocale::Sweden},
    {32, "Lithuanian", QLocale::Lithuanian, QLocale::Lithuania},
};

// One assertion for each table row, ordered by language name and not by number. They pin the
// enumerator values, so building against a Qt that numbers its locales differently stops here
// instead of silently changing the numbers behind the table. For example, Bulgarian must be 20 and
// Bulgaria 33.
static_assert(QLocale::Bulgarian == 20 && QLocale::Bulgaria == 33, "Qt 5 locale values");
static_assert(QLocale::Chinese == 25 && QLocale::China == 44, "Qt 5 locale values");
static_assert(QLocale::Chinese == 25 && QLocale::Taiwan == 208, "Qt 5 locale values");
static_assert(QLocale::Croatian == 27 && QLocale::Croatia == 54, "Qt 5 locale values");
static_assert(QLocale::Czech == 28 && QLocale::CzechRepublic == 57, "Qt 5 locale values");
static_assert(QLocale::Danish == 29 && QLocale::Denmark == 58, "Qt 5 locale values");
static_assert(QLocale::Dutch == 30 && QLocale::Netherlands == 151, "Qt 5 locale values");
static_assert(QLocale::English == 31 && QLocale::UnitedStates == 225, "Qt 5 locale values");
static_assert(QLocale::Estonian == 33 && QLocale::Estonia == 68, "Qt 5 locale values");
static_assert(QLocale::Finnish == 36 && QLocale::Finland == 73, "Qt 5 locale values");
static_assert(QLocale::French == 37 && QLocale::France == 74, "Qt 5 locale values");
static_assert(QLocale::German == 42 && QLocale::Germany == 82, "Qt 5 locale values");
static_assert(QLocale::Greek == 43 && QLocale::Greece == 85, "Qt 5 locale values");
static_assert(QLocale::Hebrew == 48 && QLocale::Israel == 105, "Qt 5 locale values");
static_assert(QLocale::Hungarian == 50 && QLocale::Hungary == 98, "Qt 5 locale values");
static_assert(QLocale::Italian == 58 && QLocale::Italy == 106, "Qt 5 locale values");
static_assert(QLocale::Japanese == 59 && QLocale::Japan == 108, "Qt 5 locale values");
static_assert(QLocale::Korean == 66 && QLocale::SouthKorea == 114, "Qt 5 locale values");
static_assert(QLocale::Lithuanian == 73 && QLocale::Lithuania == 124, "Qt 5 locale values");
static_assert(QLocale::Malay == 76 && QLocale::Malaysia == 130, "Qt 5 locale values");
static_assert(QLocale::NorwegianBokmal == 85 && QLocale::Norway == 161, "Qt 5 locale values");
static_assert(QLocale::Polish == 90 && QLocale::Poland == 172, "Qt 5 locale values");
static_assert(QLocale::Portuguese == 91 && QLocale::Portugal == 173, "Qt 5 locale values");
static_assert(QLocale::Romanian == 95 && QLocale::Romania == 177, "Qt 5 locale values");
static_assert(QLocale::Russian == 96 && QLocale::RussianFederation == 178, "Qt 5 locale values");
static_assert(QLocale::Serbian == 100 && QLocale::Serbia == 243, "Qt 5 locale values");
static_assert(QLocale::Slovak == 108 && QLocale::Slovakia == 191, "Qt 5 locale values");
static_assert(QLocale::Slovenian == 109 && QLocale::Slovenia == 192, "Qt 5 locale values");
static_assert(QLocale::Spanish == 111 && QLocale::Spain == 197, "Qt 5 locale values");
static_assert(QLocale::Swedish == 114 && QLocale::Sweden == 205, "Qt 5 locale values");
static_assert(QLocale::Thai == 120 && QLocale::Thailand == 211, "Qt 5 locale values");
static_assert(QLocale::Turkish == 125 && QLocale::Turkey == 217, "Qt 5 locale values");
static_assert(QLocale::Vietnamese == 132 && QLocale::Vietnam == 232, "Qt 5 locale values");
} // namespace

// Compares the number with each row instead of using it as an index, so row order does not matter
// and a negative or very large number cannot reach outside the table. For example, 11 gives
// "Traditional_Chinese" with Chinese and Taiwan, while 33 and -1 match no row and return false.
bool tagTranslationLanguage::Lookup(int language, QString& folder, QLocale::Language& localeLanguage,
                                    QLocale::Country& country)
{
    for (const LanguageRow& row : kLanguages)
    {
        if (row.language == language)
        {
            // The three outputs are set together and only on a match, so a caller can fill them
            // with defaults beforehand and keep those when the result is false.
            folder = QString::fromLatin1(row.folder);
            localeLanguage = row.localeLanguage;
            country = row.country;
            return true;
        }
    }
    return false;
}
} // namespace Tessel
