#include "logical/Common/EncpyLoader.h"

namespace tessel
{
EncpyLoader* EncpyLoader::Instance()
{
    static EncpyLoader loader;
    return &loader;
}

EncpyKeyStruct EncpyLoader::GetKeyConfig() const
{
    return EncpyKeyStruct{};
}
} // namespace tessel
