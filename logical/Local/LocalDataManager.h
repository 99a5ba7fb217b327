#pragma once
// Owner of the local log store and the local file index. Both, and the log writer loop, come with the
// local-records work; until then the manager owns nothing.

namespace tessel
{
class CLocalDataManager
{
public:
    void InitManager();
    void UninitManager();
};
} // namespace tessel
