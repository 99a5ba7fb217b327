#include "logical/Common/DBSchema.h"

#include "logical/Common/BaseDBConn.h"

#include <cctype>
#include <cstring>

namespace tessel::DBSchema
{
namespace
{
// IDs are handed out as the largest ID plus one, so they are plain integers, not SQLite row IDs.
const std::vector<Table> kEntityTables = {
    {"Grouping", "ID INTEGER UNIQUE, Name TEXT, IsThirdParty INTEGER, Sequence INTEGER"},
    {"Camera", "ID INTEGER UNIQUE, GroupID INTEGER, Name TEXT, ChannelID INTEGER, PID TEXT, IsSubsystem INTEGER, "
               "StreamType INTEGER, ProtocolType INTEGER, SMSID INTEGER, TranscoderStreamIDInfoID INTEGER, "
               "Sequence INTEGER, PreviewMode INTEGER, RotateType INTEGER, ChannelGUID TEXT, "
               "PlaybackStreamType INTEGER, VideoLevel INTEGER, DoorID INTEGER, StreamProtocolType INTEGER, "
               "StreamTypeDisplay INTEGER"},
};

const std::vector<Table> kSystemTables = {};

const std::vector<Table> kLocalTables = {};

// The first word of each comma-separated definition.
std::vector<std::string> NamesOf(const char* columns)
{
    std::vector<std::string> names;
    const char* cursor = columns;
    while (*cursor != '\0')
    {
        while (*cursor == ',' || std::isspace(static_cast<unsigned char>(*cursor)))
        {
            ++cursor;
        }
        const char* nameEnd = cursor;
        while (*nameEnd != '\0' && *nameEnd != ',' && !std::isspace(static_cast<unsigned char>(*nameEnd)))
        {
            ++nameEnd;
        }
        if (nameEnd != cursor)
        {
            names.emplace_back(cursor, nameEnd);
        }
        cursor = std::strchr(nameEnd, ',');
        if (cursor == nullptr)
        {
            break;
        }
    }
    return names;
}
} // namespace

const std::vector<Table>& Tables(Database database)
{
    switch (database)
    {
    case Database::Entity:
        return kEntityTables;
    case Database::System:
        return kSystemTables;
    case Database::Local:
        break;
    }
    return kLocalTables;
}

std::vector<std::string> ColumnNames(Database database, const std::string& table)
{
    for (const Table& entry : Tables(database))
    {
        if (table == entry.name)
        {
            return NamesOf(entry.columns);
        }
    }
    return {};
}

bool CreateMissingTables(CBaseDBConn& conn, Database database)
{
    for (const Table& table : Tables(database))
    {
        // Names and definitions are the constants above, never outside input.
        if (!conn.Execute(std::string("CREATE TABLE IF NOT EXISTS ") + table.name + " (" + table.columns + ")"))
        {
            return false;
        }
    }
    return true;
}
} // namespace tessel::DBSchema
