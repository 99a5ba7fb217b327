#pragma once

#include "controller/Plugin/CameraDelegateBase.h"
#include "controller/Plugin/IQueltCamera.h"

namespace tessel
{
class CQueltCamera;

extern template class CDeviceElementDelegate<IQueltCamera, CQueltCamera>;
extern template class CCameraDelegateBase<IQueltCamera, CQueltCamera>;

// A copy of a cloud camera. The fisheye and wide-angle playback settings and the device GUID mean nothing
// for a cloud device, so this copy answers them itself.
class CQueltCameraDelegate : public CCameraDelegateBase<IQueltCamera, CQueltCamera>
{
public:
    explicit CQueltCameraDelegate(const Tamber::CScopedRefptr<CQueltCamera>& node);
    ~CQueltCameraDelegate() override;

    IAbstractChannel::FECPlaceType GetFECPlaceType() const override;
    bool SetFECPlaceType(IAbstractChannel::FECPlaceType type) override;
    IAbstractChannel::KestrovaPlayBackStruct GetKestrovaPlayBackParam() const override;
    bool SetKestrovaPlayBackParam(IAbstractChannel::KestrovaPlayBackStruct param) override;
    bool IsStreamKeyCorrect(const std::string& key) const override;
    bool SetStreamKey(const std::string& key, bool allChannels) const override;
    QueltCameraStruct ToQueltStruct() const override;
    std::string GetDeviceGUID() const override;
    int GetQueltAccountID() const override;
    std::string GetAccountName() const override;
    std::string GetDeviceInfo() const override;
    std::int64_t GetOpenQueltUserID() const override;
    bool IsEncrypt() const override;
};
} // namespace tessel
