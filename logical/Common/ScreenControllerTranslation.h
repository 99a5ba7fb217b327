#pragma once
// Board names and display events of a screen controller.

#include "logical/Common/TranslationField.h"

#include <string>

namespace tessel
{
// Every field starts with its built-in text; start-up stores the texts of the interface language once
// (the application's InitTranslation), and from then on the record is only read, without a lock.
struct ScreenControllerTranslation
{
    ScreenControllerTranslation();

    std::string m_strOutputBoard;
    std::string m_strInputBoard;
    std::string m_strMainBoard;
    std::string m_strBackBoard;
    std::string m_strResolutionChanged;
    std::string m_strInterfaceChanged;
    std::string m_strResolutionError;
    std::string m_strNoEnoughDecodingResource;
    std::string m_strResolutionChanged2;
    std::string m_strResolutionBackToNormal;
    std::string m_strScalingRatioOutOfRange;
};

template <> TranslationFieldList<ScreenControllerTranslation> GetTranslationFields<ScreenControllerTranslation>();

extern ScreenControllerTranslation g_struScreenControllerTranslation;
} // namespace tessel
