#include "logical/Common/ConvertUtil.h"

#include <sstream>

namespace tessel
{
namespace
{
// Calls take(piece) for every non-empty piece between separators, the rest after the last one included.
template <typename Take> void ForEachPiece(const std::string& text, char separator, Take take)
{
    std::string::size_type start = 0;
    while (start <= text.size())
    {
        std::string::size_type end = text.find(separator, start);
        if (end == std::string::npos)
        {
            end = text.size();
        }
        if (end > start)
        {
            take(text.substr(start, end - start));
        }
        start = end + 1;
    }
}
} // namespace

unsigned int StdStringToUInt(const std::string& text)
{
    std::istringstream stream(text);
    unsigned int value = 0;
    stream >> value;
    return value;
}

int StdStringToInt(const std::string& text)
{
    // Extraction stores the nearest limit on overflow and 0 when no number starts the text.
    std::istringstream stream(text);
    int value = 0;
    stream >> value;
    return value;
}

std::int64_t StdStringToLong(const std::string& text)
{
    std::istringstream stream(text);
    std::int64_t value = 0;
    stream >> value;
    return value;
}

std::string IntToStdString(int value)
{
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

std::string UIntToStdString(unsigned int value)
{
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

std::string FloatToStdString(float value)
{
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

void JoinIntVector(std::string& text, const std::vector<int>& numbers, char separator)
{
    text.clear();
    for (std::size_t i = 0; i < numbers.size(); ++i)
    {
        if (i != 0)
        {
            text += separator;
        }
        text += IntToStdString(numbers[i]);
    }
}

void SplitIntVector(std::vector<int>& numbers, const std::string& text, char separator)
{
    numbers.clear();
    ForEachPiece(text, separator, [&numbers](const std::string& piece) { numbers.push_back(StdStringToInt(piece)); });
}

void SplitStdString(std::vector<std::string>& pieces, const std::string& text, char separator)
{
    pieces.clear();
    ForEachPiece(text, separator,
                 [&pieces](const std::string& piece)
                 {
                     std::istringstream stream(piece);
                     std::string word;
                     stream >> word;
                     pieces.push_back(word);
                 });
}
} // namespace tessel
