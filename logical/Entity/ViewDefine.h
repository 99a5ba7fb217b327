#pragma once
// Kinds and window divisions of a saved view, stored as integers in table ViewInfo. Both enumerations have
// a fixed 32-bit underlying type, so any stored value reads back as itself, also one without a name here.

#include <cstdint>

namespace tessel::View
{
enum ViewType : std::int32_t
{
    DEFAULT_VIEW = 0,
    USER_VIEW = 1
};

// Built-in divisions, named by their window count.
enum SplitType : std::int32_t
{
    SPLIT_1 = 0,
    SPLIT_4 = 1,
    SPLIT_6 = 2,
    SPLIT_8 = 3,
    SPLIT_9 = 4,
    SPLIT_13 = 5,
    SPLIT_16 = 6,
    SPLIT_25 = 7,
    SPLIT_32 = 8,
    SPLIT_36 = 9,
    SPLIT_64 = 10,
    SPLIT_4_EX = 100,
    SPLIT_6_EX = 101,
    SPLIT_7_EX = 102,
    SPLIT_9_EX = 103,
    SPLIT_12_EX = 104,
    SPLIT_16_EX = 105,
    SPLIT_24_EX = 106,
    SPLIT_36_EX = 107,
    SPLIT_48_EX = 108,
    CUSTOM_SPLIT = 200
};
} // namespace tessel::View
