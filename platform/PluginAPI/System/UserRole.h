#pragma once

namespace tessel
{
namespace UserRole
{
// Stored in table User: the numbers are fixed. Other values can reach the setters and are refused there.
enum Type : int
{
    SUPER_USER = 0, // at most one, only as the first user; holds every permission
    ADMINISTRATOR = 1,
    OPERATOR = 2,
};
} // namespace UserRole
} // namespace tessel
