#include "logical/Common/ConvertUtil.h"

#include <sstream>

namespace tessel
{
unsigned int StdStringToUInt(const std::string& text)
{
    std::istringstream stream(text);
    unsigned int value = 0;
    stream >> value;
    return value;
}
} // namespace tessel
