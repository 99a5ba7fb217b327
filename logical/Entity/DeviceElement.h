#pragma once

#include <PluginAPI/Device/AbstractNorvDeviceElement.h>

#include <string>

namespace boost
{
class shared_mutex;
}

namespace tessel
{
// The device part of a node bound to an element of interface I: every query takes the node lock shared
// and asks the bound element, or answers a default when none is bound. The node keeps the element and
// the lock; its constructor tells this part where they are. The queries are instantiated in
// DeviceElement.cpp, once per element interface.
template <class I, class Base> class CDeviceElement : public Base
{
public:
    ~CDeviceElement() override = default;

    unsigned int GetDeviceID() const override;
    int GetUserID() const override;
    std::string GetDeviceName() const override;
    Device::DeviceCategory GetDeviceCategoty() const override;
    int GetCompanyType() const override;
    LoginParam GetLoginParam() const override;
    int GetDeviceType() const override;
    unsigned char GetCharEncodeType() const override;
    std::string GetSN() const override;
    std::string GetIPAddress() const override;
    unsigned short GetPort() const override;
    int GetStartAChanNo() const override;
    bool GetMultiStreamProto() const override;
    unsigned char GetSupport2() const override;
    std::string GetSoftwareVersion() const override;
    std::string GetDeviceGUID() const override;

protected:
    CDeviceElement() = default;
    CDeviceElement(const CDeviceElement&) = delete;
    CDeviceElement& operator=(const CDeviceElement&) = delete;

    // element: the node's field holding its bound element (null when unbound); lock: the node lock.
    void SetElementSource(I* const* element, boost::shared_mutex* lock)
    {
        m_ppElement = element;
        m_pNodeLock = lock;
    }

private:
    I* const* m_ppElement = nullptr;
    boost::shared_mutex* m_pNodeLock = nullptr;
};
} // namespace tessel
