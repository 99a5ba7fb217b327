#pragma once
// The kinds of resources that the resource import pages bring into a group.

class CImportResource
{
public:
    enum ResourceType
    {
        ENCODE_CHANNEL = 0,
        ALARM_INPUT = 1,
        ALARM_OUTPUT = 2,
        TRANSPORT_CHANNEL = 3,
        ARMING_REGION = 4,
        DOOR = 5,
        CHANNEL_CONTROLLER = 6,
    };
};
