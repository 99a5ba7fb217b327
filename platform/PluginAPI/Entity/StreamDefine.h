#pragma once
// Stream choices of a camera, stored as integers in the Camera table. Every enumeration has a fixed 32-bit
// underlying type, so any stored value reads back as itself, also one without a name here.

#include <cstdint>

namespace tessel::Stream
{
enum StreamType : std::int32_t
{
    MAIN_STREAM = 0,
    SUB_STREAM = 1,
    THIRD_STREAM = 2,
    VIRTUAL_STREAM = 3,
    FIFTH_STREAM = 4,
    SIXTH_STREAM = 5,
    SEVENTH_STREAM = 7,
    EIGHTH_STREAM = 8,
    NINTH_STREAM = 9,
    TENTH_STREAM = 10
};

enum ProtocolType : std::int32_t
{
    PROTOCOL_TCP = 0,
    PROTOCOL_UDP = 1,
    PROTOCOL_MCAST = 2,
    PROTOCOL_RTSP_OVER_HTTP = 5,
    PROTOCOL_HRUDP = 6
};

enum PreviewMode : std::int32_t
{
    PREVIEW_NORMAL = 0,
    PREVIEW_DELAY = 1
};

enum RotateType : std::int32_t
{
    ROTATE_NORMAL = 0,
    ROTATE_LEFT = 1,
    ROTATE_RIGHT = 2,
    ROTATE_RESERVE = 3
};

enum QueltVideoClarity : std::int32_t
{
    CLARITY_SMOOTH = 0,
    CLARITY_BALANCE = 1,
    CLARITY_HIGH_DEFINITION = 2,
    CLARITY_SUPER_DEFINITION = 3
};

enum StreamProtocolType : std::int32_t
{
    STREAM_PROTOCOL_PRIVATE = 0,
    STREAM_PROTOCOL_RTSP = 1
};
} // namespace tessel::Stream
