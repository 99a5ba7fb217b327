#pragma once

#include "logical/Common/BaseDBConn.h"

#include <Tamber/Singleton.h>

namespace tessel
{
// The "Local" database; one per process, through Tamber::CSingleton<CLocalDBConn>::Instance().
class CLocalDBConn : public CBaseDBConn
{
private:
    friend class Tamber::CSingleton<CLocalDBConn>;
    CLocalDBConn();
    ~CLocalDBConn() = default;
};
} // namespace tessel
