#include "logical/Entity/DeviceElement.h"

#include <PluginAPI/Device/AbstractACSDoor.h>
#include <PluginAPI/Device/AbstractAlarmInput.h>
#include <PluginAPI/Device/AbstractAlarmOutput.h>
#include <PluginAPI/Device/AbstractChannel.h>
#include <PluginAPI/Device/AbstractController.h>
#include <PluginAPI/Device/AbstractRegion.h>

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

namespace tessel
{
namespace
{
// The element's answer under the shared node lock, or the fallback when none is bound.
template <class I, class R, class Method>
R AskElement(I* const* element, boost::shared_mutex* lock, Method method, R fallback)
{
    boost::shared_lock<boost::shared_mutex> hold(*lock);
    const I* bound = *element;
    return bound != nullptr ? (bound->*method)() : fallback;
}
} // namespace

template <class I, class Base> unsigned int CDeviceElement<I, Base>::GetDeviceID() const
{
    return AskElement(m_ppElement, m_pNodeLock, &I::GetDeviceID, 0xFFFFFFFFu);
}

template <class I, class Base> int CDeviceElement<I, Base>::GetUserID() const
{
    return AskElement(m_ppElement, m_pNodeLock, &I::GetUserID, -1);
}

template <class I, class Base> std::string CDeviceElement<I, Base>::GetDeviceName() const
{
    return AskElement(m_ppElement, m_pNodeLock, &I::GetDeviceName, std::string());
}

template <class I, class Base> Device::DeviceCategory CDeviceElement<I, Base>::GetDeviceCategoty() const
{
    return AskElement(m_ppElement, m_pNodeLock, &I::GetDeviceCategoty, Device::CATEGORY_NONE);
}

template <class I, class Base> int CDeviceElement<I, Base>::GetCompanyType() const
{
    return AskElement(m_ppElement, m_pNodeLock, &I::GetCompanyType, 1);
}

template <class I, class Base> LoginParam CDeviceElement<I, Base>::GetLoginParam() const
{
    return AskElement(m_ppElement, m_pNodeLock, &I::GetLoginParam, LoginParam());
}

template <class I, class Base> int CDeviceElement<I, Base>::GetDeviceType() const
{
    return AskElement(m_ppElement, m_pNodeLock, &I::GetDeviceType, -1);
}

template <class I, class Base> unsigned char CDeviceElement<I, Base>::GetCharEncodeType() const
{
    return AskElement(m_ppElement, m_pNodeLock, &I::GetCharEncodeType, static_cast<unsigned char>(0));
}

template <class I, class Base> std::string CDeviceElement<I, Base>::GetSN() const
{
    return AskElement(m_ppElement, m_pNodeLock, &I::GetSN, std::string());
}

template <class I, class Base> std::string CDeviceElement<I, Base>::GetIPAddress() const
{
    return AskElement(m_ppElement, m_pNodeLock, &I::GetIPAddress, std::string());
}

template <class I, class Base> unsigned short CDeviceElement<I, Base>::GetPort() const
{
    return AskElement(m_ppElement, m_pNodeLock, &I::GetPort, static_cast<unsigned short>(0));
}

template <class I, class Base> int CDeviceElement<I, Base>::GetStartAChanNo() const
{
    return AskElement(m_ppElement, m_pNodeLock, &I::GetStartAChanNo, 0);
}

template <class I, class Base> bool CDeviceElement<I, Base>::GetMultiStreamProto() const
{
    return AskElement(m_ppElement, m_pNodeLock, &I::GetMultiStreamProto, false);
}

template <class I, class Base> unsigned char CDeviceElement<I, Base>::GetSupport2() const
{
    return AskElement(m_ppElement, m_pNodeLock, &I::GetSupport2, static_cast<unsigned char>(0));
}

template <class I, class Base> std::string CDeviceElement<I, Base>::GetSoftwareVersion() const
{
    return AskElement(m_ppElement, m_pNodeLock, &I::GetSoftwareVersion, std::string());
}

template <class I, class Base> std::string CDeviceElement<I, Base>::GetDeviceGUID() const
{
    return AskElement(m_ppElement, m_pNodeLock, &I::GetDeviceGUID, std::string());
}

// One line per element interface that a node binds.
template class CDeviceElement<IAbstractChannel, IAbstractNorvDeviceElement>;
template class CDeviceElement<IAbstractAlarmInput, IAbstractNorvDeviceElement>;
template class CDeviceElement<IAbstractAlarmOutput, IAbstractNorvDeviceElement>;
template class CDeviceElement<IAbstractController, IAbstractNorvDeviceElement>;
template class CDeviceElement<IAbstractACSDoor, IAbstractNorvDeviceElement>;
template class CDeviceElement<IAbstractRegion, IAbstractNorvDeviceElement>;
} // namespace tessel
