/*
 * Wraps the standard file streams for raw text, keeping delimiter and quote settings beside the
 * file. Opening again closes the former file first and leaves the settings as they were. Writing
 * and reading pass text through without consulting those settings, and return false when no file
 * is open.
 */
#include <Tamber/MiniCsv.h>

namespace mini
{
namespace csv
{
bool ofstream::open(const std::string& path)
{
    if (m_file.is_open())
    {
        m_file.close();
    }
    m_file.clear();
    m_file.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    return m_file.is_open();
}

void ofstream::flush()
{
    if (m_file.is_open())
    {
        m_file.flush();
    }
}

void ofstream::close()
{
    if (m_file.is_open())
    {
        m_file.close();
    }
}

void ofstream::set_delimiter(char delimiter, const std::string& replacement)
{
    m_delimiter = delimiter;
    m_delimiterReplacement = replacement;
}

void ofstream::enable_surround_quote_on_str(bool enable, char quote, const std::string& replacement)
{
    m_surroundQuote = enable;
    m_quote = quote;
    m_quoteReplacement = replacement;
}

bool ofstream::write_raw(const std::string& text)
{
    if (!m_file.is_open())
    {
        return false;
    }
    m_file.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(m_file);
}

bool ifstream::open(const std::string& path)
{
    if (m_file.is_open())
    {
        m_file.close();
    }
    m_file.clear();
    m_hasBom = false;
    m_file.open(path, std::ios::in | std::ios::binary);
    if (!m_file.is_open())
    {
        return false;
    }
    char head[3] = {};
    m_file.read(head, sizeof(head));
    // The casts matter where char is signed: the byte 0xEF would compare as -17. After a match
    // reading goes on at offset 3.
    m_hasBom = m_file.gcount() == 3 && static_cast<unsigned char>(head[0]) == 0xEF &&
               static_cast<unsigned char>(head[1]) == 0xBB && static_cast<unsigned char>(head[2]) == 0xBF;
    if (!m_hasBom)
    {
        // Reading a file shorter than 3 bytes sets the fail bit, and seekg does nothing while it
        // is set, so clear comes first.
        m_file.clear();
        m_file.seekg(0);
    }
    return true;
}

void ifstream::close()
{
    if (m_file.is_open())
    {
        m_file.close();
    }
}

void ifstream::set_delimiter(char delimiter, const std::string& replacement)
{
    m_delimiter = delimiter;
    m_delimiterReplacement = replacement;
}

void ifstream::enable_trim_quote_on_str(bool enable, char quote, const std::string& replacement)
{
    m_trimQuote = enable;
    m_quote = quote;
    m_quoteReplacement = replacement;
}

bool ifstream::read_raw_line(std::string& line)
{
    if (!m_file.is_open())
    {
        return false;
    }
    // A last line without '\n' is still returned; the call after it gives false.
    return static_cast<bool>(std::getline(m_file, line));
}
} // namespace csv
} // namespace mini
