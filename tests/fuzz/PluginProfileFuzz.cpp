// The plug-in list "Plugin.xml": any bytes as the file, read as the plug-in manager reads it.

#include "controller/Plugin/PluginProfile.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    tessel::fuzz::SilenceXmlErrors();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = tessel::fuzz::AppFolder() + "Plugin.xml";
    tessel::fuzz::WriteFile(path, data, size);

    const tessel::CPluginProfile profile(path);
    std::vector<std::string> appNames;
    std::vector<tessel::PluginAppParam> appParams;
    std::vector<std::string> managerNames;
    profile.GetPlugins(appNames, appParams, managerNames);

    // Parameters stay parallel to their names, and an entry without a file name is never kept.
    if (appNames.size() != appParams.size())
    {
        std::abort();
    }
    for (const auto* names : {&appNames, &managerNames})
    {
        for (const std::string& name : *names)
        {
            if (name.empty())
            {
                std::abort();
            }
        }
    }
    return 0;
}
