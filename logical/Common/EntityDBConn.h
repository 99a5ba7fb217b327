#pragma once

#include "logical/Common/BaseDBConn.h"

#include <Tamber/Singleton.h>

namespace tessel
{
// The "Entity" database; one per process, through Tamber::CSingleton<CEntityDBConn>::Instance().
class CEntityDBConn : public CBaseDBConn
{
private:
    friend class Tamber::CSingleton<CEntityDBConn>;
    CEntityDBConn();
    ~CEntityDBConn() = default;
};
} // namespace tessel
