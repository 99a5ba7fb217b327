#pragma once
// What every conversion of an earlier-version database shares: one call fills an output database (a fresh
// copy of its benchmark) with the source's rows of the tables and columns both have; GetLastErrorMsg gives
// the reason of a failure. A conversion object lives for one call.

#include <string>

namespace Dovrel
{
class CDBConversionBase
{
public:
    std::string GetLastErrorMsg() const { return m_error; }

protected:
    CDBConversionBase() = default;
    ~CDBConversionBase() = default;

    // The call as the journal names it; a missing output is an error, never created.
    bool Convert(const std::string& call, const std::string& source, const std::string& output);
    bool Convert(const std::string& call, const std::string& source, const std::string& output, bool fromNetSys);

private:
    std::string m_error;
};
} // namespace Dovrel
