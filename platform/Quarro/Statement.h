#pragma once
// One statement taken from a connection for one Execute, and kept by the record set it fills.
// Not part of the public API.

#include "ConnState.h"

#include <Quarro/SQLite3Value.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Quarro::details
{
class CStatement
{
public:
    // Raises CSQlite3Error when the connection is closed or the text does not prepare.
    CStatement(std::shared_ptr<CConnState> state, const std::string& sql, bool useCache, bool bound);
    ~CStatement(); // hands the statement back
    CStatement(const CStatement&) = delete;
    CStatement& operator=(const CStatement&) = delete;

    // Record sets bind copies (copy true): the caller's values may go before the rows are read.
    void Bind(const CSQLite3Params& params, bool copy);
    // One step: true on a row. At the end, or after a failure (which raises), IsEOF() holds.
    bool Step();

    bool IsEOF() const;
    int ColumnCount() const;
    std::string ColumnName(int col) const;
    int FindColumn(const std::string& name) const; // -1 when unknown

    int Type(int col) const; // SQLITE_INTEGER ... SQLITE_NULL
    long long Int64(int col) const;
    double Double(int col) const;
    std::string Bytes(int col, bool blob) const;

private:
    template <class F> auto OnRow(int col, F&& read) const;
    bool StepLocked();

    std::shared_ptr<CConnState> m_state;
    std::string m_sql;
    bool m_bound;
    SLease m_lease;
    mutable std::mutex m_mutex; // a record set may be copied to another thread
    bool m_eof = true;
};
} // namespace Quarro::details
