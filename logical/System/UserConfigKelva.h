#pragma once

#include "logical/System/IUserConfigKelva.h"

#include <Tamber/NonThreadSafe.h>
#include <zux/zux.h>

#include <array>
#include <ctime>
#include <memory>
#include <string>

namespace tessel
{
// The recorder edition's user: a copy of the recorder account that the recorder login was opened with,
// whose bytes answer the rights questions. The last user is kept in table User (one row, ID 1) for the next
// start. Nothing in the client constructs it; a recorder-edition plug-in may. The getters may run on any
// thread while a refresh runs on another.
class CUserConfigKelva : public IUserConfigKelva, private Tamber::CNonThreadSafe
{
public:
    static constexpr std::size_t kRecordSize = 792;

    CUserConfigKelva();
    ~CUserConfigKelva() override;
    CUserConfigKelva(const CUserConfigKelva&) = delete;
    CUserConfigKelva& operator=(const CUserConfigKelva&) = delete;

    // Takes the recorder account of that name (the name the login was opened with), the first one when two
    // carry it. False for login -1, an empty or unknown name; a failed read sets the device library's error
    // (module 1).
    bool SetLoginUser(int loginID, const std::string& name);
    // Reads the account list again: the copy follows the account, and the login is forgotten when the
    // account at its place is gone or carries another name. False when nobody is logged in or the read
    // failed (module 1).
    bool RefrashUser();
    time_t GetLastUserLoginTime() const;
    std::string GetLoginUserName() const;
    // In clear: never log or show it.
    std::string GetLoginPassword() const;
    // 0 guest, 1 operator, 2 (or 255) administrator; 255 while nobody is logged in.
    int GetUserPriority() const;
    bool VerifyCurrentUserPermission(PermissionKelva::Type type, unsigned int channel) const override;
    bool GetCurrenUserInfo(std::string& name, int& priority) const override;
    // The name and the password stored by the last SetLoginUser; false when there is none or it does not
    // decrypt.
    bool GetLastLoginUser(std::string& name, std::string& password) const;

private:
    using Record = std::array<unsigned char, kRecordSize>;

    int m_loginID = -1;
    long m_userIndex = -1;
    std::unique_ptr<Record> m_record;
    time_t m_loginTime = -1;
    mutable ZUX_Mutex m_lock = nullptr;
};
} // namespace tessel
