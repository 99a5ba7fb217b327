#pragma once
// The interface languages, stored in client configuration key 0 as decimal text, with the translation
// folder and the locale of each. The folder names are those of the installed translation folders.

#include <QtCore/QLocale>
#include <QtCore/QString>

namespace Tessel
{
struct tagTranslationLanguage
{
    // Held as int: key 0 may hold any number, and one outside the table stays what it is.
    enum LanguageType : int
    {
        English = 0,
        Chinese = 1,
        Greek = 2,
        Dutch = 3,
        Czech = 4,
        Slovak = 5,
        French = 6,
        Italian = 7,
        Russian = 8,
        Korean = 9,
        Thai = 10,
        Traditional_Chinese = 11,
        Malaysia = 12,
        Hebrew = 13,
        Bulgarian = 14,
        Portuguese = 15,
        Spainish = 16,
        Polish = 17,
        Hungarian = 18,
        German = 19,
        Croatian = 20,
        Finnish = 21,
        Vietnamese = 22,
        Japanese = 23,
        Turkish = 24,
        Danish = 25,
        Norwegian = 26,
        Romanian = 27,
        Slovenian = 28,
        Serbian = 29,
        Estonian = 30,
        Swedish = 31,
        Lithuanian = 32,
    };

    // The folder and locale of a language; false (and nothing set) for a value outside the table.
    static bool Lookup(int language, QString& folder, QLocale::Language& localeLanguage, QLocale::Country& country);
};
} // namespace Tessel
