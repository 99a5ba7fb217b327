#pragma once

namespace tessel
{
namespace PermissionKelva
{
// A right of a recorder account: n is local right n, 100 + n remote right n; the recorder defines their
// meaning. Rights 0, 1, 2 and 8 (local) and 0, 1, 2 and 7 (remote) are held per channel.
enum Type : int
{
    LOCAL_RIGHT_0 = 0,
    LOCAL_RIGHT_1 = 1,
    LOCAL_RIGHT_2 = 2,
    LOCAL_RIGHT_3 = 3,
    LOCAL_RIGHT_4 = 4,
    LOCAL_RIGHT_5 = 5,
    LOCAL_RIGHT_6 = 6,
    LOCAL_RIGHT_7 = 7,
    LOCAL_RIGHT_8 = 8,
    LOCAL_RIGHT_9 = 9,
    REMOTE_RIGHT_0 = 100,
    REMOTE_RIGHT_1 = 101,
    REMOTE_RIGHT_2 = 102,
    REMOTE_RIGHT_3 = 103,
    REMOTE_RIGHT_4 = 104,
    REMOTE_RIGHT_5 = 105,
    REMOTE_RIGHT_6 = 106,
    REMOTE_RIGHT_7 = 107,
    REMOTE_RIGHT_8 = 108,
    REMOTE_RIGHT_9 = 109,
    REMOTE_RIGHT_10 = 110,
    REMOTE_RIGHT_11 = 111,
    REMOTE_RIGHT_12 = 112,
    REMOTE_RIGHT_13 = 113,
};
} // namespace PermissionKelva
} // namespace tessel
