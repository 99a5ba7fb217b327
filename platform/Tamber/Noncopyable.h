#pragma once
// Base of every class whose objects own a resource that must not be duplicated (threads, locks, loops).

namespace Tamber
{
class CNoncopyable
{
public:
    CNoncopyable(const CNoncopyable&) = delete;
    CNoncopyable& operator=(const CNoncopyable&) = delete;

protected:
    CNoncopyable() = default;
    ~CNoncopyable() = default;
};
} // namespace Tamber
