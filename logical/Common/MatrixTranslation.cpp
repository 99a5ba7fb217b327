#include "logical/Common/MatrixTranslation.h"

#include <QtCore/QtGlobal>

#include <iterator>

namespace tessel
{
namespace
{
using R = MatrixTranslation;
using Field = TranslationField<R>;

// In declaration order: the field, its built-in text, the source text of its translation.
const Field kFields[] = {
    {&R::m_strMainBoard, "Main Board", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Main Board")},
    {&R::m_strBoard, "Board", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Board")},
    {&R::m_strSubSystem, "Sub System", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Sub System")},
    {&R::m_strFan, "Fan", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Fan")},
};
} // namespace

MatrixTranslation g_struMatrixTranslation;

MatrixTranslation::MatrixTranslation()
{
    SetTranslationDefaults(*this);
}

template <> TranslationFieldList<MatrixTranslation> GetTranslationFields<MatrixTranslation>()
{
    return {"Tessel::COxelApplication", kFields, std::size(kFields)};
}
} // namespace tessel
