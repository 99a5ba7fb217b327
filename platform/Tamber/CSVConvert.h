#pragma once
// Lines to and from a CSV file. Every line written by CSVExport reads back through CSVImport as it was,
// empty lines and line breaks inside a line included: such lines (and lines that start with a double
// quote) are written between double quotes with inner quotes doubled. A blank physical line ends the
// import when the stream asks for that.

#include <Tamber/MiniCsv.h>

#include <string>
#include <vector>

namespace Tamber
{
namespace CSVConvert
{
// Writes the lines in order, one per line of the file; true when all were written.
bool CSVExport(mini::csv::ofstream& stream, const std::vector<std::string>& lines);
// Appends the lines of the file in order, one entry per line; false when the stream is not open.
bool CSVImport(mini::csv::ifstream& stream, std::vector<std::string>& lines);
} // namespace CSVConvert
} // namespace Tamber
