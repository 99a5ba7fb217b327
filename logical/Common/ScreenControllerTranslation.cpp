#include "logical/Common/ScreenControllerTranslation.h"

#include <QtCore/QtGlobal>

#include <iterator>

namespace tessel
{
namespace
{
using R = ScreenControllerTranslation;
using Field = TranslationField<R>;

// In declaration order: the field, its built-in text, the source text of its translation.
const Field kFields[] = {
    {&R::m_strOutputBoard, "Output board", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Output board")},
    {&R::m_strInputBoard, "Input board", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Input board")},
    {&R::m_strMainBoard, "Main board", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Main board")},
    {&R::m_strBackBoard, "Back board", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Back board")},
    {&R::m_strResolutionChanged, "Resolution changed",
     QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Resolution changed")},
    {&R::m_strInterfaceChanged, "Interface changed",
     QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Interface changed")},
    {&R::m_strResolutionError, "Resolution error", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Resolution error")},
    {&R::m_strNoEnoughDecodingResource, "No enough decoding resource available",
     QT_TRANSLATE_NOOP("Tessel::COxelApplication", "No enough decoding resource available")},
    {&R::m_strResolutionChanged2, "Resolution changed",
     QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Resolution changed")},
    {&R::m_strResolutionBackToNormal, "Resolution got back to normal",
     QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Resolution got back to normal")},
    {&R::m_strScalingRatioOutOfRange, "The window scaling ratio is not in the right range",
     QT_TRANSLATE_NOOP("Tessel::COxelApplication", "The window scaling ratio is not in the right range")},
};
} // namespace

ScreenControllerTranslation g_struScreenControllerTranslation;

ScreenControllerTranslation::ScreenControllerTranslation()
{
    SetTranslationDefaults(*this);
}

template <> TranslationFieldList<ScreenControllerTranslation> GetTranslationFields<ScreenControllerTranslation>()
{
    return {"Tessel::COxelApplication", kFields, std::size(kFields)};
}
} // namespace tessel
