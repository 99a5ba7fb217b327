#include "ui/OxelApplication/OxelApplication.h"

#include "ui/OxelApplication/TranslationRecords.h"

namespace Tessel
{
void COxelApplication::InitTranslation()
{
    FillTranslationRecords();
}
} // namespace Tessel
