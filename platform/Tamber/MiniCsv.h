#pragma once
// CSV file streams handed to Tamber::CSVConvert. Each opens its file on construction and carries the
// settings its creator gives it:
//
//     mini::csv::ofstream out(path);                  // "w": truncates
//     out.set_delimiter(',', "##");
//     out.enable_surround_quote_on_str(false, '"', "&quot;");
//
//     mini::csv::ifstream in(path);                   // "r"; notes a UTF-8 byte-order mark
//     in.set_delimiter(',', "##");
//     in.enable_trim_quote_on_str(false, '"', "&quot;");
//     in.terminate_on_blank_line(true);
//
// CSVConvert exchanges whole lines, whose fields the callers join and split themselves; the delimiter
// and quote settings are kept with the stream for them to read back.

#include <fstream>
#include <string>

namespace mini
{
namespace csv
{
class ofstream
{
public:
    ofstream() = default;
    explicit ofstream(const std::string& path) { open(path); }

    bool open(const std::string& path);
    bool is_open() const { return m_file.is_open(); }
    void flush();
    void close();

    void set_delimiter(char delimiter, const std::string& replacement);
    void enable_surround_quote_on_str(bool enable, char quote, const std::string& replacement);

    char get_delimiter() const { return m_delimiter; }
    const std::string& get_delimiter_replacement() const { return m_delimiterReplacement; }
    char get_quote() const { return m_quote; }
    const std::string& get_quote_replacement() const { return m_quoteReplacement; }
    bool is_surround_quote_on_str() const { return m_surroundQuote; }

    // Writes text as it is; false once the file is not open or a write failed.
    bool write_raw(const std::string& text);

private:
    std::ofstream m_file;
    char m_delimiter = ',';
    std::string m_delimiterReplacement = "##";
    char m_quote = '"';
    std::string m_quoteReplacement = "&quot;";
    bool m_surroundQuote = false;
};

class ifstream
{
public:
    ifstream() = default;
    explicit ifstream(const std::string& path) { open(path); }

    // Opens for reading and notes whether the file starts with EF BB BF; reading starts after it.
    bool open(const std::string& path);
    bool is_open() const { return m_file.is_open(); }
    void close();
    bool has_bom() const { return m_hasBom; }

    void set_delimiter(char delimiter, const std::string& replacement);
    void enable_trim_quote_on_str(bool enable, char quote, const std::string& replacement);
    void terminate_on_blank_line(bool terminate) { m_terminateOnBlankLine = terminate; }

    char get_delimiter() const { return m_delimiter; }
    const std::string& get_delimiter_replacement() const { return m_delimiterReplacement; }
    char get_quote() const { return m_quote; }
    const std::string& get_quote_replacement() const { return m_quoteReplacement; }
    bool is_trim_quote_on_str() const { return m_trimQuote; }
    bool is_terminate_on_blank_line() const { return m_terminateOnBlankLine; }

    // The next physical line without its '\n' (a '\r' before it stays); false at the end of the file.
    bool read_raw_line(std::string& line);

private:
    std::ifstream m_file;
    bool m_hasBom = false;
    char m_delimiter = ',';
    std::string m_delimiterReplacement = "##";
    char m_quote = '"';
    std::string m_quoteReplacement = "&quot;";
    bool m_trimQuote = false;
    bool m_terminateOnBlankLine = false;
};
} // namespace csv
} // namespace mini
