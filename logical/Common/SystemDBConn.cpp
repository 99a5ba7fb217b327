#include "logical/Common/SystemDBConn.h"

namespace tessel
{
// Settings pages, logins and plug-in delegates write here at once; a writer that rolls back must not
// undo another's statement.
CSystemDBConn::CSystemDBConn() : CBaseDBConn("System", BracketMode::Held) {}
} // namespace tessel
