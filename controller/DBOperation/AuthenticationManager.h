#pragma once

#include <Tamber/Singleton.h>

namespace tessel
{
// The server authentication settings, through Tamber::CSingleton<CAuthenticationManager>::Instance().
// This client has no identity library, so none of its calls succeeds.
class CAuthenticationManager
{
public:
    // The code of AuthenticationInit while no identity library is present.
    static constexpr int kNotAvailable = -1;

    // 0 once the identity library is initialised; kNotAvailable here.
    int AuthenticationInit();
    // Writes a fresh authentication configuration; false: there is no library to take it.
    bool SetAuthCfgInfo();
    // False: nothing was initialised.
    bool AuthenticationFini();

private:
    friend class Tamber::CSingleton<CAuthenticationManager>;
    CAuthenticationManager() = default;
    ~CAuthenticationManager() = default;
};
} // namespace tessel
