#include "controller/DBOperation/AuthenticationManager.h"

namespace tessel
{
int CAuthenticationManager::AuthenticationInit()
{
    return kNotAvailable;
}

bool CAuthenticationManager::SetAuthCfgInfo()
{
    return false;
}

bool CAuthenticationManager::AuthenticationFini()
{
    return false;
}
} // namespace tessel
