#pragma once
// Saved views. Loading and storing them comes with the saved-views work; until then the manager has none.

namespace tessel
{
class CViewManager
{
public:
    void InitManager();
    void UninitManager();
};
} // namespace tessel
