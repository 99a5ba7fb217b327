#include "logical/System/SystemParamStruct.h"

#include <Tamber/FileUtil.h>

namespace tessel
{
SystemParamStruct::SystemParamStruct()
{
    const std::string files = Tamber::FileUtil::GetCurExeDir() + "File/";
    strVideoSavedPath = files + "video/";
    strPictureSavedPath = files + "capture/";
    strProfileSavedPath = files + "config/";
    strAlarmPicSavedPath = files + "capture/AlarmPic/";
}
} // namespace tessel
