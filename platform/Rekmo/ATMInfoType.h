#pragma once
// What an ATM record search filters by.

namespace Rekmo
{
struct ATMInfoType
{
    enum Type
    {
        ATM_INFO_NONE = 0, // an ordinary record search
        ATM_INFO_CARD_NUMBER = 1,
        ATM_INFO_TRANSACTION = 2,
    };
};
} // namespace Rekmo
