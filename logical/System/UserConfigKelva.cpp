#include "logical/System/UserConfigKelva.h"

#include "logical/System/DatabaseSession/SessionTransaction.h"
#include "logical/System/DatabaseSession/UserSession.h"
#include "logical/System/UserInfo.h"
#include <PluginAPI/System/UserRole.h>

#include <DaxoSDK/DaxoSDK.h>
#include <Tamber/Encrypt.h>
#include <Tamber/Error.h>
#include <zux/MutexGuard.h>

#include <cstring>
#include <vector>

namespace tessel
{
namespace
{
constexpr int kDeviceLibraryModule = 1;
constexpr std::size_t kUserCount = 32;
constexpr std::size_t kBlockHeader = 4; // the block's size comes first
constexpr std::size_t kNameOffset = 0;
constexpr std::size_t kNameLength = 32;
constexpr std::size_t kPasswordOffset = 32;
constexpr std::size_t kPasswordLength = 16;
constexpr std::size_t kLocalRightOffset = 48;
constexpr std::size_t kRemoteRightOffset = 80;
constexpr std::size_t kPriorityOffset = 774;
constexpr unsigned int kChannelCount = 64;
constexpr int kNobodyPriority = 255;

static_assert(kBlockHeader + kUserCount * CUserConfigKelva::kRecordSize == DAXO_USERCFG_V30_SIZE,
              "32 records of 792 bytes after the size");

// Where a right is read: the per-channel bytes of a right, or its one byte in the right list.
struct RightPlace
{
    bool perChannel;
    std::size_t offset;
};

bool FindRight(PermissionKelva::Type type, RightPlace& place)
{
    switch (type)
    {
    case PermissionKelva::LOCAL_RIGHT_0:
        place = {true, 432};
        return true;
    case PermissionKelva::LOCAL_RIGHT_1:
        place = {true, 304};
        return true;
    case PermissionKelva::LOCAL_RIGHT_2:
        place = {true, 176};
        return true;
    case PermissionKelva::LOCAL_RIGHT_8:
        place = {true, 560};
        return true;
    case PermissionKelva::REMOTE_RIGHT_0:
        place = {true, 496};
        return true;
    case PermissionKelva::REMOTE_RIGHT_1:
        place = {true, 368};
        return true;
    case PermissionKelva::REMOTE_RIGHT_2:
        place = {true, 240};
        return true;
    case PermissionKelva::REMOTE_RIGHT_7:
        place = {true, 112};
        return true;
    default:
        break;
    }
    if ((type >= PermissionKelva::LOCAL_RIGHT_3 && type <= PermissionKelva::LOCAL_RIGHT_7) ||
        type == PermissionKelva::LOCAL_RIGHT_9)
    {
        place = {false, kLocalRightOffset + static_cast<std::size_t>(type)};
        return true;
    }
    if ((type >= PermissionKelva::REMOTE_RIGHT_3 && type <= PermissionKelva::REMOTE_RIGHT_6) ||
        (type >= PermissionKelva::REMOTE_RIGHT_8 && type <= PermissionKelva::REMOTE_RIGHT_13))
    {
        place = {false, kRemoteRightOffset + static_cast<std::size_t>(type - PermissionKelva::REMOTE_RIGHT_0)};
        return true;
    }
    return false;
}

// A zero-padded text field, without a terminator when it is full.
std::string FieldText(const unsigned char* field, std::size_t length)
{
    const char* const text = reinterpret_cast<const char*>(field);
    return std::string(text, strnlen(text, length));
}

// The recorder's account list; false with the device library's error as the last error.
bool ReadUserBlock(int loginID, std::vector<unsigned char>& block)
{
    block.assign(DAXO_USERCFG_V30_SIZE, 0);
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(loginID, DAXO_GET_USERCFG_V30, 0, block.data(), DAXO_USERCFG_V30_SIZE, &returned))
    {
        Tamber::Error::SetLastError(kDeviceLibraryModule, static_cast<int>(DAXO_GetLastError()));
        return false;
    }
    return true;
}

const unsigned char* RecordAt(const std::vector<unsigned char>& block, std::size_t index)
{
    return block.data() + kBlockHeader + CUserConfigKelva::kRecordSize * index;
}
} // namespace

CUserConfigKelva::CUserConfigKelva()
{
    ZUX_MutexCreate(&m_lock);
}

CUserConfigKelva::~CUserConfigKelva()
{
    {
        zux::CMutexGuard lock(&m_lock);
        m_record.reset();
    }
    ZUX_MutexDestroy(&m_lock);
}

bool CUserConfigKelva::SetLoginUser(int loginID, const std::string& name)
{
    if (loginID == -1 || name.empty())
    {
        return false;
    }
    std::vector<unsigned char> block;
    if (!ReadUserBlock(loginID, block))
    {
        return false;
    }
    std::size_t index = 0;
    while (index < kUserCount && FieldText(RecordAt(block, index) + kNameOffset, kNameLength) != name)
    {
        ++index;
    }
    if (index == kUserCount)
    {
        return false;
    }
    const unsigned char* const found = RecordAt(block, index);
    time_t loginTime = 0;
    {
        zux::CMutexGuard lock(&m_lock);
        m_loginID = loginID;
        m_userIndex = static_cast<long>(index);
        if (!m_record)
        {
            m_record = std::make_unique<Record>();
        }
        std::memcpy(m_record->data(), found, kRecordSize);
        m_loginTime = std::time(nullptr);
        loginTime = m_loginTime;
    }
    std::string password;
    if (!Tamber::Encrypt::Base64AndAESEncode(password, FieldText(found + kPasswordOffset, kPasswordLength)))
    {
        return true;
    }
    // The one row of this edition, replaced as a whole so that a failed insert keeps the former user.
    const UserInfo row(1, FieldText(found + kNameOffset, kNameLength), password, UserRole::SUPER_USER, 0, loginTime);
    WriteInTransaction<UserSession>([&row] { return UserSession::DeleteAll() && UserSession::Insert(row); });
    return true;
}

bool CUserConfigKelva::RefrashUser()
{
    int loginID = -1;
    long index = -1;
    std::string name;
    {
        zux::CMutexGuard lock(&m_lock);
        loginID = m_loginID;
        index = m_userIndex;
        if (m_record)
        {
            name = FieldText(m_record->data() + kNameOffset, kNameLength);
        }
    }
    if (loginID == -1 || index < 0 || index >= static_cast<long>(kUserCount))
    {
        return false;
    }
    std::vector<unsigned char> block;
    if (!ReadUserBlock(loginID, block))
    {
        return false;
    }
    const unsigned char* const current = RecordAt(block, static_cast<std::size_t>(index));
    const std::string currentName = FieldText(current + kNameOffset, kNameLength);
    zux::CMutexGuard lock(&m_lock);
    // Another account at that place must not inherit the login's rights.
    if (!currentName.empty() && currentName == name && m_record)
    {
        std::memcpy(m_record->data(), current, kRecordSize);
    }
    else
    {
        m_loginID = -1;
        m_userIndex = -1;
        m_record.reset();
    }
    return true;
}

time_t CUserConfigKelva::GetLastUserLoginTime() const
{
    zux::CMutexGuard lock(&m_lock);
    return m_loginTime;
}

std::string CUserConfigKelva::GetLoginUserName() const
{
    zux::CMutexGuard lock(&m_lock);
    return m_record ? FieldText(m_record->data() + kNameOffset, kNameLength) : std::string();
}

std::string CUserConfigKelva::GetLoginPassword() const
{
    zux::CMutexGuard lock(&m_lock);
    return m_record ? FieldText(m_record->data() + kPasswordOffset, kPasswordLength) : std::string();
}

int CUserConfigKelva::GetUserPriority() const
{
    zux::CMutexGuard lock(&m_lock);
    return m_record ? (*m_record)[kPriorityOffset] : kNobodyPriority;
}

bool CUserConfigKelva::VerifyCurrentUserPermission(PermissionKelva::Type type, unsigned int channel) const
{
    RightPlace place{};
    if (!FindRight(type, place))
    {
        return false;
    }
    zux::CMutexGuard lock(&m_lock);
    if (!m_record)
    {
        return false;
    }
    if (!place.perChannel)
    {
        return (*m_record)[place.offset] == 1;
    }
    if (channel < 1 || channel > kChannelCount)
    {
        return false;
    }
    return (*m_record)[place.offset + channel - 1] != 0;
}

bool CUserConfigKelva::GetCurrenUserInfo(std::string& name, int& priority) const
{
    zux::CMutexGuard lock(&m_lock);
    if (!m_record)
    {
        return false;
    }
    name = FieldText(m_record->data() + kNameOffset, kNameLength);
    priority = (*m_record)[kPriorityOffset];
    return true;
}

bool CUserConfigKelva::GetLastLoginUser(std::string& name, std::string& password) const
{
    UserInfo row;
    std::string clear;
    if (!UserSession::SelectFirstUser(row) || !Tamber::Encrypt::AESBase64Decode(clear, row.szPassword))
    {
        return false;
    }
    name = row.szName;
    password = clear;
    return true;
}
} // namespace tessel
