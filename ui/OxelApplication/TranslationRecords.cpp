/*
 * Fills the logic layer's global translation records from their field lists. One template serves
 * the six record types: each type's list names the members, their source texts and how to fill
 * them.
 */
#include "ui/OxelApplication/TranslationRecords.h"

#include "logical/Common/AlarmDetailsTranslation.h"
#include "logical/Common/AlarmHostTranslation.h"
#include "logical/Common/CIDAlarmTranslation.h"
#include "logical/Common/MatrixTranslation.h"
#include "logical/Common/ScreenControllerTranslation.h"
#include "logical/Common/VideoIntercomTranslation.h"

#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

namespace Tessel
{
namespace
{
// Goes through the field list of the record type and writes through member pointers, so a new
// field needs an entry in its list and no change here.
template <class Record> void FillRecord(Record& record)
{
    using Field = tessel::TranslationField<Record>;
    const tessel::TranslationFieldList<Record> fields = tessel::GetTranslationFields<Record>();
    for (const Field& field : fields)
    {
        QString text;
        switch (field.fill)
        {
        case Field::FILL_KEEP:
            // Goes on with the next field, skipping the assignment after the switch, so the field
            // keeps its present value.
            continue;
        case Field::FILL_LITERAL:
            text = QString::fromUtf8(field.sourceText);
            break;
        case Field::FILL_TRANSLATE:
            // Translators must be installed before this runs; without a match Qt returns the
            // source text itself.
            text = QCoreApplication::translate(fields.context, field.sourceText);
            break;
        }
        // The toolkit's codec, UTF-8 since start-up set it. Assigned as a C string: a translation ends at
        // its first zero byte.
        record.*field.member = OxelGUIToolkit::ConvertFromUnicode(text, nullptr).c_str();
    }
}
} // namespace

void FillTranslationRecords()
{
    FillRecord(tessel::g_struMatrixTranslation);
    FillRecord(tessel::g_struAlarmHostTranslation);
    FillRecord(tessel::g_struCIDAlarmTranslation);
    FillRecord(tessel::g_struScreenControllerTranslation);
    FillRecord(tessel::g_struAlarmDetailsTranslation);
    FillRecord(tessel::g_struVideoIntercomTranslation);
}
} // namespace Tessel
