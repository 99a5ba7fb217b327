#pragma once
// Table User of the "System" database: one row per local user, the name stored as Base64 text of its AES
// encryption, the password value as the caller made it (a digest).

#include <ctime>
#include <string>
#include <vector>

namespace tessel
{
struct UserInfo;

// Static operations only. Failures are logged by the connection; no name or password value is logged.
class UserSession
{
public:
    UserSession() = delete;

    // Appends one record per row whose name decrypts, in table order; false when the query failed.
    static bool Query(std::vector<UserInfo>& users);
    // Largest ID, 0 for an empty table (and when the query failed).
    static unsigned int QueryMaxID();
    // False when the query failed; maxID is then untouched.
    static bool QueryMaxID(unsigned int& maxID);
    // Nothing is written when the name cannot be encrypted.
    static bool Insert(const UserInfo& user);
    static bool UpdateBasicInfo(const std::string& name, const std::string& password, int role, unsigned int id);
    static bool UpdateLoginInfo(int loginTimes, time_t lastLoginTime, unsigned int id);
    static bool Remove(unsigned int id);
    // The row whose row number is 1; false when there is none or its name does not decrypt.
    static bool SelectFirstUser(UserInfo& user);
    static bool DeleteAll();
    static bool Begin();
    static bool Commit();
    static bool Rollback();
};
} // namespace tessel
