#include "logical/Common/LocalDBConn.h"

namespace tessel
{
CLocalDBConn::CLocalDBConn() : CBaseDBConn("Local") {}
} // namespace tessel
