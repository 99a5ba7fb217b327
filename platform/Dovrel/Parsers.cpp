#include <Dovrel/NetSysDBParser.h>
#include <Dovrel/ResourceSysParser.h>
#include <Dovrel/TableCopy.h>

#include <Journal/Journal.h>

namespace Dovrel
{
CNetSysDBVersion CNetSysDBParser::GetVersion(const std::string& path, bool /*encrypted*/,
                                             const std::string& /*password*/)
{
    const CNetSysDBVersion version(Internal::ReadVersionText(path));
    Journal::Record("Dovrel::CNetSysDBParser::GetVersion", path, version.ToString());
    return version;
}

CNetSysDBVersion CResourceSysParser::GetVersion(const std::string& path, bool /*encrypted*/,
                                                const std::string& /*password*/)
{
    const CNetSysDBVersion version(Internal::ReadVersionText(path));
    Journal::Record("Dovrel::CResourceSysParser::GetVersion", path, version.ToString());
    return version;
}
} // namespace Dovrel
