#pragma once
// What a Vistrel::CIQueltAccountMgrModel lists: three one-byte flags.

namespace Vistrel
{
struct QueltAccountParam
{
    // Byte 0: selects nothing (the accounts are never rows of their own; GetAllIQueltAccountModels gives them).
    bool bAccount = false;
    // Byte 1: the cloud devices are listed (node type 59); without it the model stays empty.
    bool bDevice = false;
    // Byte 2: each device's channels below it (node type 60).
    bool bChannel = false;
};

static_assert(sizeof(QueltAccountParam) == 3, "callers fill the record as three bytes");
} // namespace Vistrel
