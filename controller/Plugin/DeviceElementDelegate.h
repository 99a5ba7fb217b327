#pragma once
// What every copy of a device element's node shares: its group and its device, each query passed on to the node
// it holds one reference on. Each copy's source instantiates it for its own interface and node; everyone else
// only calls it.

#include <PluginAPI/Device/AbstractNorvDeviceElement.h>
#include <PluginAPI/Entity/IGroupElement.h>

#include <Tamber/ScopedRefptr.h>

#include <string>

namespace tessel
{
template <typename Interface, typename Node> class CDeviceElementDelegate : public Interface
{
public:
    unsigned int GetGroupID() const override;
    std::string GetGroupName() const override;
    std::string GetPluginID() const override;
    std::string GetDeviceGUID() const override;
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

protected:
    explicit CDeviceElementDelegate(const Tamber::CScopedRefptr<Node>& node) : m_pNode(node) {}

    Tamber::CScopedRefptr<Node> m_pNode;
};

template <typename Interface, typename Node> unsigned int CDeviceElementDelegate<Interface, Node>::GetGroupID() const
{
    return m_pNode->GetGroupID();
}

template <typename Interface, typename Node> std::string CDeviceElementDelegate<Interface, Node>::GetGroupName() const
{
    return m_pNode->GetGroupName();
}

template <typename Interface, typename Node> std::string CDeviceElementDelegate<Interface, Node>::GetPluginID() const
{
    return m_pNode->GetPluginID();
}

template <typename Interface, typename Node> std::string CDeviceElementDelegate<Interface, Node>::GetDeviceGUID() const
{
    return m_pNode->GetDeviceGUID();
}

template <typename Interface, typename Node> unsigned int CDeviceElementDelegate<Interface, Node>::GetDeviceID() const
{
    return m_pNode->GetDeviceID();
}

template <typename Interface, typename Node> int CDeviceElementDelegate<Interface, Node>::GetUserID() const
{
    return m_pNode->GetUserID();
}

template <typename Interface, typename Node> std::string CDeviceElementDelegate<Interface, Node>::GetDeviceName() const
{
    return m_pNode->GetDeviceName();
}

template <typename Interface, typename Node>
Device::DeviceCategory CDeviceElementDelegate<Interface, Node>::GetDeviceCategoty() const
{
    return m_pNode->GetDeviceCategoty();
}

template <typename Interface, typename Node> int CDeviceElementDelegate<Interface, Node>::GetCompanyType() const
{
    return m_pNode->GetCompanyType();
}

template <typename Interface, typename Node> LoginParam CDeviceElementDelegate<Interface, Node>::GetLoginParam() const
{
    return m_pNode->GetLoginParam();
}

template <typename Interface, typename Node> int CDeviceElementDelegate<Interface, Node>::GetDeviceType() const
{
    return m_pNode->GetDeviceType();
}

template <typename Interface, typename Node>
unsigned char CDeviceElementDelegate<Interface, Node>::GetCharEncodeType() const
{
    return m_pNode->GetCharEncodeType();
}

template <typename Interface, typename Node> std::string CDeviceElementDelegate<Interface, Node>::GetSN() const
{
    return m_pNode->GetSN();
}

template <typename Interface, typename Node> std::string CDeviceElementDelegate<Interface, Node>::GetIPAddress() const
{
    return m_pNode->GetIPAddress();
}

template <typename Interface, typename Node> unsigned short CDeviceElementDelegate<Interface, Node>::GetPort() const
{
    return m_pNode->GetPort();
}

template <typename Interface, typename Node> int CDeviceElementDelegate<Interface, Node>::GetStartAChanNo() const
{
    return m_pNode->GetStartAChanNo();
}

template <typename Interface, typename Node> bool CDeviceElementDelegate<Interface, Node>::GetMultiStreamProto() const
{
    return m_pNode->GetMultiStreamProto();
}

template <typename Interface, typename Node> unsigned char CDeviceElementDelegate<Interface, Node>::GetSupport2() const
{
    return m_pNode->GetSupport2();
}

template <typename Interface, typename Node>
std::string CDeviceElementDelegate<Interface, Node>::GetSoftwareVersion() const
{
    return m_pNode->GetSoftwareVersion();
}
} // namespace tessel
