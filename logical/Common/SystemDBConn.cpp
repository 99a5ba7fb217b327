#include "logical/Common/SystemDBConn.h"

namespace tessel
{
CSystemDBConn::CSystemDBConn() : CBaseDBConn("System") {}
} // namespace tessel
