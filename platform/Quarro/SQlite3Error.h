#pragma once

#include <exception>
#include <string>

namespace Quarro
{
// What the wrapper raises. The code is SQLite's extended result code (SQLITE_MISUSE for a connection
// that is not open, SQLITE_RANGE for a parameter or column that does not exist). The message is
// SQLite's own; for bound statements the statement text follows it, bound values never do.
class CSQlite3Error : public std::exception
{
public:
    CSQlite3Error(int errorCode, std::string errorMessage);

    int GetErrorCode() const { return m_errorCode; }
    const std::string& GetErrorMessage() const { return m_errorMessage; }
    const char* what() const noexcept override { return m_errorMessage.c_str(); }

private:
    int m_errorCode;
    std::string m_errorMessage;
};
} // namespace Quarro
