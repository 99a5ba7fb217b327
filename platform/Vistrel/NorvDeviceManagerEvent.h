#pragma once
// A report of the maker-device manager (a device added, removed or changed), carried to the GUI thread.

#include <PluginAPI/Device/AbstractNorvDeviceManagerObserver.h>

#include <QtCore/QEvent>
#include <QtCore/QMetaType>

namespace Vistrel
{
class CNorvDeviceManagerEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + 102);

    CNorvDeviceManagerEvent() : QEvent(kType) {}
    explicit CNorvDeviceManagerEvent(const tessel::IAbstractNorvDeviceManagerObserver::Param& param)
        : QEvent(kType), m_param(param)
    {
    }

    // tessel::IAbstractNorvDeviceManagerObserver::State: 1 added, 2 removed, 3 changed.
    int GetType() const { return m_param.iState; }
    const std::string& GetDeviceGUID() const { return m_param.strDeviceGUID; }

private:
    tessel::IAbstractNorvDeviceManagerObserver::Param m_param;
};
} // namespace Vistrel

Q_DECLARE_METATYPE(Vistrel::CNorvDeviceManagerEvent)
