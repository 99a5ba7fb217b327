// Entry point of the client. The application start-up comes with the application shell; until then the
// executable brings up the logger from the application folder and ends cleanly.

#include <Tamber/FileUtil.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>

int main(int, char**)
{
    const std::string folder = Tamber::FileUtil::GetCurExeDir();
    Tamber::details::CLog::Configure(folder + "client.log4cxx.properties");
    TLOG_INFO("Tessel", "Tessel started from %s", folder.c_str());
    TLOG_INFO("Tessel", "Tessel stopped");
    Tamber::details::CLog::Shutdown();
    return 0;
}
