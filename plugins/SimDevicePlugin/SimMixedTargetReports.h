#pragma once
// The demo site's multi-target-type alarms: each <Alarm Type="MultiTargetType" Channel="No" Every="seconds"/> of a
// device of SimSite.xml gives the camera of that channel, while its device is armed, an alarm (100509) with a face,
// a human with a face, a human without, a bicycle and a tricycle rider and a car with a plate, each with drawn
// JPEG pictures, target rectangles and attribute codes. It goes out through the facade's alarm signal.

#include <PluginAPI/Alarm/IntelAlarmInfoStruct.h>

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <vector>

namespace tessel
{
class ICamera;
}

namespace SimDevice
{
class CSimMixedTargetReports : public QObject
{
    Q_OBJECT

public:
    struct Source
    {
        QString cameraName; // "<channel>_<device>", as the site names its cameras
        int everySeconds = 6;
    };

    explicit CSimMixedTargetReports(const QString& sitePath, QObject* parent = nullptr);
    ~CSimMixedTargetReports() override;

    static std::vector<Source> ReadSources(const QString& sitePath);
    // Raises the next alarm of that source; false when its camera is unknown or its device not armed.
    bool RaiseNext(const Source& source);
    // The targets of one alarm, their pictures pointing into `pictures`, which the caller keeps.
    static tessel::IntelAlarmInfoStruct MakeTargets(int turn, std::vector<QByteArray>& pictures);

private:
    std::vector<Source> m_sources;
    std::vector<QByteArray> m_pictures; // the last alarm's pictures, alive while it is handed out
    int m_iTurn = 0;
};
} // namespace SimDevice
