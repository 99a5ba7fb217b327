// The base services' CSV reader: any bytes as a file, read line by line. What it read, and the input cut
// at its zero bytes, must also survive a write and a read back unchanged.

#include "tests/fuzz/FuzzSupport.h"

#include <Tamber/CSVConvert.h>

#include <cstdlib>
#include <vector>

namespace
{
std::vector<std::string> Import(const std::string& path, bool stopAtBlankLine)
{
    mini::csv::ifstream in(path);
    in.terminate_on_blank_line(stopAtBlankLine);
    std::vector<std::string> lines;
    if (!Tamber::CSVConvert::CSVImport(in, lines))
    {
        std::abort();
    }
    return lines;
}

void ExpectRoundTrip(const std::vector<std::string>& lines, bool stopAtBlankLine)
{
    const std::string path = tessel::fuzz::AppFolder() + "written.csv";
    {
        mini::csv::ofstream out(path);
        if (!Tamber::CSVConvert::CSVExport(out, lines))
        {
            std::abort();
        }
    }
    if (Import(path, stopAtBlankLine) != lines)
    {
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
    {
        return 0;
    }
    const bool stopAtBlankLine = (data[0] & 1) != 0;
    const std::string path = tessel::fuzz::AppFolder() + "read.csv";
    tessel::fuzz::WriteFile(path, data + 1, size - 1);
    ExpectRoundTrip(Import(path, stopAtBlankLine), stopAtBlankLine);

    std::vector<std::string> pieces(1);
    for (std::size_t i = 1; i < size; ++i)
    {
        if (data[i] == 0)
        {
            pieces.emplace_back();
        }
        else
        {
            pieces.back() += static_cast<char>(data[i]);
        }
    }
    ExpectRoundTrip(pieces, stopAtBlankLine);
    return 0;
}
