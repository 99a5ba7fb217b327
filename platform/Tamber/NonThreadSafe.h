#pragma once
// Marker base: objects of a class deriving from it are meant for one thread at a time; it adds no checks.

namespace Tamber
{
class CNonThreadSafe
{
protected:
    CNonThreadSafe() = default;
    ~CNonThreadSafe() = default;
};
} // namespace Tamber
