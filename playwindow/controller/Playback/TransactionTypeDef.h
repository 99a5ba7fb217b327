#pragma once

namespace OxelPlayWindow
{
class CTransactionTypeDef
{
public:
    // The ATM transaction type chosen in an ATM record search; valid values are 0 to 10.
    enum Type : int
    {
        TYPE_FIRST = 0,
        TYPE_LAST = 10,
    };

    // The value handed to the playback library: the type itself when valid, 0 otherwise.
    static int SwitchTradeType(Type type);
};
} // namespace OxelPlayWindow
