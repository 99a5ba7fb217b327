#include "logical/Entity/OtherClientUser.h"

#include "logical/Common/ConvertUtil.h"
#include "logical/Entity/DatabaseSession/OtherClientUserSession.h"

namespace tessel
{
COtherClientUser::COtherClientUser(unsigned int id, const std::string& userName, const std::string& password,
                                   COtherClientUserManager::ClientType type, bool autoLogin)
    : m_uiID(id), m_eClientType(type), m_strUserName(userName), m_strPassword(password), m_bAutoLogin(autoLogin)
{
}

COtherClientUser::~COtherClientUser() = default;

bool COtherClientUser::ModifyClientInfo(const std::string& userName, const std::string& password, bool autoLogin)
{
    if (userName == m_strUserName && password == m_strPassword && autoLogin == m_bAutoLogin)
    {
        return true;
    }
    m_strUserName = userName;
    m_strPassword = password;
    m_bAutoLogin = autoLogin;

    OtherClientUserInfo row;
    row.uiID = m_uiID;
    row.iOtherClientType = m_eClientType;
    StdStringToFixedText(row.szUserName, userName);
    StdStringToFixedText(row.szUserPwd, password);
    row.iAutoLogin = autoLogin ? 1 : 0;
    // The session stores the two texts encrypted.
    OtherClientUserSession::Update(row);
    return true;
}
} // namespace tessel
