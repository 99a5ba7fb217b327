#include "plugins/SimDevicePlugin/SimCaptureQueue.h"

#include <Medrion/SimStream.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Log.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace SimDevice
{
namespace
{
const char* const kLogCategory = "SimDevicePlugin";
constexpr int kCaptureWidth = 352;
constexpr int kCaptureHeight = 288;
} // namespace

std::string WriteCapturePicture(const MedrionSim::Picture& picture, const std::string& fileStem)
{
    const QString folder = OxelGUIToolkit::GetTargetPath() + QStringLiteral("ChannelCapture/Captures");
    const QString path = folder + "/" + MedrionSim::SafeFileComponent(QString::fromStdString(fileStem)) + ".jpg";
    if (!QDir().mkpath(folder) ||
        !MedrionSim::SaveImage(MedrionSim::RenderPicture(kCaptureWidth, kCaptureHeight, picture), path))
    {
        TLOG_WARN(kLogCategory, "Picture %s not written", fileStem.c_str());
        return std::string();
    }
    return QFile::encodeName(path).toStdString();
}
} // namespace SimDevice
