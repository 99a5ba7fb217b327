#pragma once
// Table Email of the "System" database: one row of SMTP settings, the user name and the password
// stored as Base64 text of their AES encryption.

namespace tessel
{
struct EmailParamStruct;

// Static operations only. Failures are logged by the connection; no secret is ever logged.
class EmailSession
{
public:
    EmailSession() = delete;

    // Reads the first row. No row: the record becomes the default, false. A user name or password
    // that does not decrypt: address and port are taken, the rest stays, false.
    static bool Query(EmailParamStruct& param);
    // Updates the row when there is one (decodable or not), otherwise inserts it; nothing is written
    // when a value cannot be encrypted.
    static bool ClearAndInsert(const EmailParamStruct& param);
    static bool Remove();
    static bool Begin();
    static bool Commit();
    static bool Rollback();
};
} // namespace tessel
