#include "logical/Entity/QueltElement.h"

#include "logical/Device/AbstractQueltChannel.h"

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

namespace tessel
{
namespace
{
template <class I, class R, class Method>
R AskElement(I* const* element, boost::shared_mutex* lock, Method method, R fallback)
{
    boost::shared_lock<boost::shared_mutex> hold(*lock);
    const I* bound = *element;
    return bound != nullptr ? (bound->*method)() : fallback;
}
} // namespace

template <class I, class Base> int CQueltElement<I, Base>::GetQueltAccountID() const
{
    return AskElement(m_ppElement, m_pNodeLock, &I::GetQueltAccountID, -1);
}

template <class I, class Base> std::string CQueltElement<I, Base>::GetAccountName() const
{
    return AskElement(m_ppElement, m_pNodeLock, &I::GetAccountName, std::string());
}

template <class I, class Base> std::string CQueltElement<I, Base>::GetDeviceInfo() const
{
    return AskElement(m_ppElement, m_pNodeLock, &I::GetDeviceInfo, std::string());
}

template <class I, class Base> std::int64_t CQueltElement<I, Base>::GetOpenQueltUserID() const
{
    return AskElement(m_ppElement, m_pNodeLock, &I::GetOpenQueltUserID, static_cast<std::int64_t>(-1));
}

template <class I, class Base> bool CQueltElement<I, Base>::IsEncrypt() const
{
    return AskElement(m_ppElement, m_pNodeLock, &I::IsEncrypt, false);
}

template <class I, class Base> bool CQueltElement<I, Base>::IsStreamKeyCorrect(const std::string& key) const
{
    boost::shared_lock<boost::shared_mutex> hold(*m_pNodeLock);
    const I* bound = *m_ppElement;
    return bound != nullptr && bound->IsStreamKeyCorrect(key);
}

template class CQueltElement<IAbstractQueltChannel, IAbstractQueltElement>;
} // namespace tessel
