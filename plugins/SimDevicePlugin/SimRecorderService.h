#pragma once
// The recording service of the recorder edition's recorder (the first device the plug-in lists), as a PC-based
// recorder runs it beside the client: for each write of the recorder's IP-parameter record that the recorder took, it
// reports through the client's communication manager every channel the write removed (state type 2) and added (1,
// with the channel's name as the recorder reads it; a changed channel is removed, then added), then that the channel
// parameters were set. A write the recorder refused reports nothing: the writer has its refusal. The manager is made
// here when the client has none, and lives as long as the service.

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <string>
#include <vector>

namespace DaxoSim
{
struct WrittenRecord;
}

namespace Tessel
{
class CCommunicationManager;
}

namespace SimDevice
{
class CSimDeviceManager;

class CSimRecorderService : public QObject
{
    Q_OBJECT

public:
    // On the GUI thread.
    explicit CSimRecorderService(CSimDeviceManager& manager);
    ~CSimRecorderService() override;

    // Any thread, under the device library's lock (nothing here calls it): a record a device is taking. The report
    // follows on the GUI thread, once the write has returned.
    void Taken(const DaxoSim::WrittenRecord& written);

private:
    void Report(const std::string& address, unsigned short port, const std::vector<unsigned char>& before,
                const std::vector<unsigned char>& after);
    std::string ChannelName(int loginId, int channelNo) const;

    CSimDeviceManager& m_manager;
    QPointer<Tessel::CCommunicationManager> m_pCommunication;
};
} // namespace SimDevice
