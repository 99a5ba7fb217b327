#pragma once
// One row of the system log.

#include <cstdint>
#include <ctime>
#include <string>

namespace tessel
{
struct SystemLogStruct
{
    // Texts: com::SystemTypeToString.
    enum LogType : std::int32_t
    {
        USER_LOGIN = 0,
        USER_LOGOUT = 1,
        LOCK = 2,
        UNLOCK = 3
    };

    SystemLogStruct() = default;
    SystemLogStruct(int id, LogType type, time_t occurTime, const std::string& userName, int userID)
        : ID(id), Type(type), OccurTime(occurTime), UserName(userName), UserID(userID)
    {
    }

    int ID = 0; // given by the database on insert
    LogType Type = USER_LOGIN;
    time_t OccurTime = 0;
    std::string UserName; // plain text here, encrypted in the table
    int UserID = -1;
};
} // namespace tessel
