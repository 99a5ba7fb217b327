#include <Tamber/CSVConvert.h>

namespace Tamber
{
namespace CSVConvert
{
namespace
{
constexpr char kQuote = '"';

const char kByteOrderMark[] = "\xEF\xBB\xBF";

// The first line also when it starts with a byte-order mark, which the reader would take for the file's.
bool NeedsQuotes(const std::string& line, bool first)
{
    return line.empty() || line.front() == kQuote || line.find_first_of("\r\n") != std::string::npos ||
           (first && line.compare(0, 3, kByteOrderMark) == 0);
}

std::string Quoted(const std::string& line)
{
    std::string out(1, kQuote);
    for (const char c : line)
    {
        if (c == kQuote)
        {
            out += kQuote;
        }
        out += c;
    }
    out += kQuote;
    return out;
}

void StripCarriageReturn(std::string& line)
{
    if (!line.empty() && line.back() == '\r')
    {
        line.pop_back();
    }
}

// A line that starts with a quote: ours when the quotes pair up and the last one ends a physical line,
// otherwise (someone else's file) the physical line as it stands.
std::string ReadQuoted(mini::csv::ifstream& stream, std::string physical)
{
    std::string content;
    std::size_t i = 1;
    bool first = true;
    for (;;)
    {
        while (i < physical.size())
        {
            const char c = physical[i];
            if (c == kQuote)
            {
                if (i + 1 < physical.size() && physical[i + 1] == kQuote)
                {
                    content += kQuote;
                    i += 2;
                    continue;
                }
                const std::string rest = physical.substr(i + 1);
                if (rest.empty() || rest == "\r")
                {
                    return content;
                }
                if (first)
                {
                    StripCarriageReturn(physical);
                    return physical;
                }
            }
            content += c;
            ++i;
        }
        if (!stream.read_raw_line(physical))
        {
            return content; // cut short at the end of the file
        }
        content += '\n';
        i = 0;
        first = false;
    }
}
} // namespace

bool CSVExport(mini::csv::ofstream& stream, const std::vector<std::string>& lines)
{
    if (!stream.is_open())
    {
        return false;
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const std::string& line = lines[i];
        if (!stream.write_raw((NeedsQuotes(line, i == 0) ? Quoted(line) : line) + '\n'))
        {
            return false;
        }
    }
    stream.flush();
    return stream.write_raw(std::string());
}

bool CSVImport(mini::csv::ifstream& stream, std::vector<std::string>& lines)
{
    if (!stream.is_open())
    {
        return false;
    }
    std::string physical;
    while (stream.read_raw_line(physical))
    {
        if (!physical.empty() && physical.front() == kQuote)
        {
            lines.push_back(ReadQuoted(stream, physical));
            continue;
        }
        StripCarriageReturn(physical);
        if (physical.empty() && stream.is_terminate_on_blank_line())
        {
            break;
        }
        lines.push_back(physical);
    }
    return true;
}
} // namespace CSVConvert
} // namespace Tamber
