#pragma once
// A report about one of the maker's devices, carried to the GUI thread or sent to a plug-in object as an event.

#include <PluginAPI/Device/AbstractNorvDeviceObserver.h>

#include <QtCore/QEvent>
#include <QtCore/QMetaType>

namespace Vistrel
{
class CNorvDeviceEvent : public QEvent
{
public:
    // The event type of every CNorvDeviceEvent.
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + 101);

    CNorvDeviceEvent() : QEvent(kType) {}
    explicit CNorvDeviceEvent(const tessel::IAbstractNorvDeviceObserver::Param& param) : QEvent(kType), m_param(param)
    {
    }

    // 1 the device's information was updated, 8 its name changed; arming: 15 armed, 16 arming failed (with the
    // error), 3 off guard.
    int GetType() const { return m_param.iState; }
    const std::string& GetDeviceGUID() const { return m_param.strDeviceGUID; }
    // The device name for type 8.
    const std::string& GetText() const { return m_param.strText; }
    // The error of a failed arming (16).
    int GetErrorModule() const { return m_param.iErrorModule; }
    int GetErrorCode() const { return m_param.iErrorCode; }
    const tessel::IAbstractNorvDeviceObserver::Param& GetParam() const { return m_param; }

private:
    tessel::IAbstractNorvDeviceObserver::Param m_param;
};
} // namespace Vistrel

Q_DECLARE_METATYPE(Vistrel::CNorvDeviceEvent)
