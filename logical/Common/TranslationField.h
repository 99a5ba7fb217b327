#pragma once
// The field tables of the translation records. Each field of a record has one row: the member, the text
// the record's constructor gives it and the English source text whose translation start-up stores in it.
// The constructors and the start-up fill read the same rows, so a field cannot slip between them.

#include <cstddef>
#include <string>

namespace tessel
{
template <class Record> struct TranslationField
{
    enum Fill
    {
        FILL_TRANSLATE, // the translation of the source text
        FILL_LITERAL,   // the source text itself, in every language
        FILL_KEEP       // nothing: the field keeps its built-in text
    };

    std::string Record::*member;
    const char* defaultText;
    const char* sourceText; // null for FILL_KEEP
    Fill fill = FILL_TRANSLATE;
};

template <class Record> struct TranslationFieldList
{
    const char* context; // the translation context of the source texts
    const TranslationField<Record>* fields;
    std::size_t count;

    const TranslationField<Record>* begin() const { return fields; }
    const TranslationField<Record>* end() const { return fields + count; }
};

// The rows of one record type, in declaration order; each record defines its own.
template <class Record> TranslationFieldList<Record> GetTranslationFields();

template <class Record> void SetTranslationDefaults(Record& record)
{
    for (const TranslationField<Record>& field : GetTranslationFields<Record>())
    {
        record.*field.member = field.defaultText;
    }
}
} // namespace tessel
