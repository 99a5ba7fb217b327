#pragma once
// The demo site's frequent-person alarms: each <FrequentPersonAlarm Device="..." Channel="No" Every="seconds"/>
// under <SimSite> gives that device's channel, while the device is armed, a frequent-person alarm (100112) now and
// then. Each names in turn a person of the device's frequent-person tasks (the Results of its <FrequentPerson>),
// with that person's face, keywords and frequency, and goes into the alarm centre, which links the channel's camera.

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <map>
#include <vector>

namespace tessel
{
class IAbstractNorvDeviceManager;
}

namespace SimDevice
{
class CSimFrequentPersonAlarms : public QObject
{
    Q_OBJECT

public:
    struct Source
    {
        QString device; // the device's name
        int channel = 1;
        int everySeconds = 30;
        int persons = 0; // the results of the device's frequent-person tasks
    };

    CSimFrequentPersonAlarms(const QString& sitePath, tessel::IAbstractNorvDeviceManager& manager,
                             QObject* parent = nullptr);
    ~CSimFrequentPersonAlarms() override;

    static std::vector<Source> ReadSources(const QString& sitePath);
    // Pushes the source's next alarm; false when its device or channel is unknown or the device is not armed.
    bool RaiseNext(const Source& source);

private:
    tessel::IAbstractNorvDeviceManager& m_manager;
    // A record points at these bytes until the alarm centre has ended it, so every face is drawn once and kept
    // while the plug-in is loaded (the facade stops listening before the plug-ins unload).
    std::map<int, QByteArray> m_faces;
    std::map<QString, int> m_turns; // per device and channel
};
} // namespace SimDevice
