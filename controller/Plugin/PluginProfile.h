#pragma once
// The list of plug-ins in "Plugin.xml", read once when constructed; the file is never written.

#include "controller/Plugin/PluginAppParam.h"

#include <map>
#include <string>
#include <vector>

namespace tessel
{
class CPluginProfile
{
public:
    // path: the file's full path, 8-bit. A missing or malformed file leaves every list empty.
    explicit CPluginProfile(const std::string& path);

    // Application file names, their parameters (parallel) and manager file names, in document order.
    void GetPlugins(std::vector<std::string>& appNames, std::vector<PluginAppParam>& appParams,
                    std::vector<std::string>& managerNames) const;
    // File name to the "id" attribute of the first entry that names it. The host does not load by it; it only
    // tells the operator which kind of plug-in is missing.
    const std::map<std::string, std::string>& GetIds() const { return m_mapIds; }

private:
    std::vector<std::string> m_vecAppNames;
    std::vector<PluginAppParam> m_vecAppParams;
    std::vector<std::string> m_vecManagerNames;
    std::map<std::string, std::string> m_mapIds;
};
} // namespace tessel
