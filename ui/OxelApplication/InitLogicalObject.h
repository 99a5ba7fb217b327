#pragma once
// Starts and stops, once each, the logic layer (authentication settings, capacities, the registration-protocol
// port check, the logic services, the preview library with its delegates, the stream-server probe) and the
// plug-in layer (plug-in manager, alarm log writer, playback library).

#include <QtCore/QObject>

#include <memory>

namespace tessel
{
class CAlarmLogsSave;
class CSMSProbe;
} // namespace tessel

namespace Tessel
{
class CInitLogicalObject : public QObject
{
    Q_OBJECT

public:
    explicit CInitLogicalObject(QObject* parent);
    // Stops the plug-ins, then the logic layer.
    ~CInitLogicalObject() override;

    // True at once when already started; otherwise the result of the logic layer's start.
    bool InitLogical();
    void InitPlugin();
    void UnintPlugin();
    // True when nothing was started; false, still started, when the logic layer would not stop.
    bool UnititLogical();

private:
    // The registration-protocol ports to start with: the configured ones, or the operator's new ones.
    void CheckObrinPorts(int& cmsPort, int& amsPort);

    bool m_bLogicalStarted = false;
    bool m_bPluginStarted = false;
    std::unique_ptr<tessel::CAlarmLogsSave> m_pAlarmLogsSave;
    tessel::CSMSProbe* m_pSMSProbe = nullptr; // child of this object
};
} // namespace Tessel
