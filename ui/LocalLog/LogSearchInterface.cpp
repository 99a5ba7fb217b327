#include "ui/LocalLog/LogSearchInterface.h"

namespace Tessel
{
CLogSearchInterface::CLogSearchInterface() : CPlaceholderWidget("LocalLog") {}
} // namespace Tessel
