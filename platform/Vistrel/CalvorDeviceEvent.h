#pragma once
// A report about one alarm panel, carried to the GUI thread.

#include "logical/Device/AbstractCalvorDeviceObserver.h"

#include <QtCore/QEvent>
#include <QtCore/QMetaType>

namespace Vistrel
{
class CCalvorDeviceEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + 103);

    CCalvorDeviceEvent() : QEvent(kType) {}
    explicit CCalvorDeviceEvent(const tessel::IAbstractCalvorDeviceObserver::Param& param)
        : QEvent(kType), m_param(param)
    {
    }

    int GetType() const { return m_param.iState; }
    unsigned int GetDeviceID() const { return m_param.uiDeviceID; }
    // The notice's two texts as the panel sent them; the second is the event log ("@@"-separated entries of
    // "time##description", UTF-8).
    const std::string& GetInfo() const { return m_param.strInfo; }
    const std::string& GetLogInfo() const { return m_param.strLogInfo; }

private:
    tessel::IAbstractCalvorDeviceObserver::Param m_param;
};
} // namespace Vistrel

Q_DECLARE_METATYPE(Vistrel::CCalvorDeviceEvent)
