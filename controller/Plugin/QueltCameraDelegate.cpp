#include "controller/Plugin/QueltCameraDelegate.h"

#include "logical/Entity/QueltCamera.h"

namespace tessel
{
template class CDeviceElementDelegate<IQueltCamera, CQueltCamera>;
template class CCameraDelegateBase<IQueltCamera, CQueltCamera>;

CQueltCameraDelegate::CQueltCameraDelegate(const Tamber::CScopedRefptr<CQueltCamera>& node) : CCameraDelegateBase(node)
{
}

CQueltCameraDelegate::~CQueltCameraDelegate() = default;

IAbstractChannel::FECPlaceType CQueltCameraDelegate::GetFECPlaceType() const
{
    return IAbstractChannel::FEC_PLACE_NONE;
}

bool CQueltCameraDelegate::SetFECPlaceType(IAbstractChannel::FECPlaceType /*type*/)
{
    return true;
}

IAbstractChannel::KestrovaPlayBackStruct CQueltCameraDelegate::GetKestrovaPlayBackParam() const
{
    return IAbstractChannel::KestrovaPlayBackStruct{};
}

bool CQueltCameraDelegate::SetKestrovaPlayBackParam(IAbstractChannel::KestrovaPlayBackStruct /*param*/)
{
    return true;
}

bool CQueltCameraDelegate::IsStreamKeyCorrect(const std::string& key) const
{
    return m_pNode->IsStreamKeyCorrect(key);
}

bool CQueltCameraDelegate::SetStreamKey(const std::string& key, bool allChannels) const
{
    return m_pNode->SetStreamKey(key, allChannels);
}

QueltCameraStruct CQueltCameraDelegate::ToQueltStruct() const
{
    return m_pNode->ToQueltStruct();
}

std::string CQueltCameraDelegate::GetDeviceGUID() const
{
    return std::string();
}

int CQueltCameraDelegate::GetQueltAccountID() const
{
    return m_pNode->GetQueltAccountID();
}

std::string CQueltCameraDelegate::GetAccountName() const
{
    return m_pNode->GetAccountName();
}

std::string CQueltCameraDelegate::GetDeviceInfo() const
{
    return m_pNode->GetDeviceInfo();
}

std::int64_t CQueltCameraDelegate::GetOpenQueltUserID() const
{
    return m_pNode->GetOpenQueltUserID();
}

bool CQueltCameraDelegate::IsEncrypt() const
{
    return m_pNode->IsEncrypt();
}
} // namespace tessel
