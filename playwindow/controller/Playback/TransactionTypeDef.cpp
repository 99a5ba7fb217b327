#include "playwindow/controller/Playback/TransactionTypeDef.h"

namespace OxelPlayWindow
{
int CTransactionTypeDef::SwitchTradeType(Type type)
{
    const int value = static_cast<int>(type);
    return value >= TYPE_FIRST && value <= TYPE_LAST ? value : 0;
}
} // namespace OxelPlayWindow
