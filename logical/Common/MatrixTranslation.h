#pragma once
// Names of the parts of a matrix device that its alarms name.

#include "logical/Common/TranslationField.h"

#include <string>

namespace tessel
{
// Every field starts with its built-in text; start-up stores the texts of the interface language once
// (the application's InitTranslation), and from then on the record is only read, without a lock.
struct MatrixTranslation
{
    MatrixTranslation();

    std::string m_strMainBoard;
    std::string m_strBoard;
    std::string m_strSubSystem;
    std::string m_strFan;
};

template <> TranslationFieldList<MatrixTranslation> GetTranslationFields<MatrixTranslation>();

extern MatrixTranslation g_struMatrixTranslation;
} // namespace tessel
