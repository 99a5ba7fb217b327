#pragma once
// A report about one alarm panel, carried to the GUI thread. A plain record: the observer that hears the panel
// copies the notice's values into it.

#include <QtCore/QEvent>
#include <QtCore/QMetaType>

#include <string>

namespace Vistrel
{
class CCalvorDeviceEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + 103);

    CCalvorDeviceEvent() : QEvent(kType) {}
    CCalvorDeviceEvent(int type, unsigned int deviceID, const std::string& info, const std::string& logInfo)
        : QEvent(kType), m_iType(type), m_uiDeviceID(deviceID), m_strInfo(info), m_strLogInfo(logInfo)
    {
    }

    int GetType() const { return m_iType; }
    unsigned int GetDeviceID() const { return m_uiDeviceID; }
    // The notice's two texts as the panel sent them; the second is the event log ("@@"-separated entries of
    // "time##description", UTF-8).
    const std::string& GetInfo() const { return m_strInfo; }
    const std::string& GetLogInfo() const { return m_strLogInfo; }

private:
    int m_iType = -1;
    unsigned int m_uiDeviceID = 0xFFFFFFFF;
    std::string m_strInfo;
    std::string m_strLogInfo;
};
} // namespace Vistrel

Q_DECLARE_METATYPE(Vistrel::CCalvorDeviceEvent)
