#pragma once
// The start-up's system-manager delegate over the real user store, so the facade's rights checks answer from
// stored grants; and the digest a typed password is stored as.

#include "logical/System/SystemManager.h"
#include <PluginAPI/Plugin/ISystemManager.h>

#include <Tamber/Encrypt.h>
#include <Tamber/Singleton.h>

#include <gtest/gtest.h>

#include <string>

namespace tessel::test
{
inline std::string Digest(const std::string& typed)
{
    std::string digest;
    EXPECT_TRUE(Tamber::Encrypt::Sha256AndBase64(digest, typed, 100));
    return digest;
}

class CStoreSystemManager : public ISystemManager
{
public:
    ISystemConfig* GetSystemConfig() const override { return nullptr; }
    IEmailConfig* GetEmailConfig() const override { return nullptr; }
    IJoystickConfig* GetJoystickConfig() const override { return nullptr; }
    IKeyboardConfig* GetKeyboardConfig() const override { return nullptr; }
    IUSBKeyboardConfig* GetUSBKeyboardConfig() const override { return nullptr; }
    IUserConfig* GetUserConfig() const override
    {
        return Tamber::CSingleton<CSystemManager>::Instance()->GetUserConfig();
    }
    IUserConfigKelva* GetUserConfigKelva() const override { return nullptr; }
    IToolbarConfig* GetToolbarConfig() const override { return nullptr; }
};
} // namespace tessel::test
