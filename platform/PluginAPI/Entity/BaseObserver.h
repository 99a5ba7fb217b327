#pragma once

namespace tessel
{
// Root of every observer interface. It has no virtual operation of its own, so each observer
// interface keeps its one update operation in the first place of its table.
class IBaseObserver
{
protected:
    IBaseObserver() = default;
    ~IBaseObserver() = default;
};
} // namespace tessel
