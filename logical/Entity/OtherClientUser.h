#pragma once

#include "logical/Entity/OtherClientUserManager.h"

#include <Tamber/RefCounted.h>

#include <string>

namespace tessel
{
// The login data of one other client application, in plain, and its row in table OtherClientUser.
// Read and changed on the GUI thread only. The password is never logged.
class COtherClientUser : public Tamber::CRefCountedThreadSafe<COtherClientUser>
{
public:
    COtherClientUser(unsigned int id, const std::string& userName, const std::string& password,
                     COtherClientUserManager::ClientType type, bool autoLogin);

    unsigned int GetID() const { return m_uiID; }
    COtherClientUserManager::ClientType GetClientType() const { return m_eClientType; }
    std::string GetUserName() const { return m_strUserName; }
    std::string GetPassword() const { return m_strPassword; }
    bool IsAutoLogin() const { return m_bAutoLogin; }

    // Keeps the values whole; the row gets them cut to 256 bytes. Nothing is written when nothing changes.
    bool ModifyClientInfo(const std::string& userName, const std::string& password, bool autoLogin);

protected:
    friend class Tamber::CRefCountedThreadSafe<COtherClientUser>;
    virtual ~COtherClientUser();

private:
    const unsigned int m_uiID;
    const COtherClientUserManager::ClientType m_eClientType;
    std::string m_strUserName;
    std::string m_strPassword;
    bool m_bAutoLogin;
};
} // namespace tessel
