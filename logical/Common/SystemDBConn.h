#pragma once

#include "logical/Common/BaseDBConn.h"

#include <Tamber/Singleton.h>

namespace tessel
{
// The "System" database; one per process, through Tamber::CSingleton<CSystemDBConn>::Instance().
class CSystemDBConn : public CBaseDBConn
{
private:
    friend class Tamber::CSingleton<CSystemDBConn>;
    CSystemDBConn();
    ~CSystemDBConn() = default;
};
} // namespace tessel
