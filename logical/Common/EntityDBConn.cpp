#include "logical/Common/EntityDBConn.h"

namespace tessel
{
CEntityDBConn::CEntityDBConn() : CBaseDBConn("Entity") {}
} // namespace tessel
