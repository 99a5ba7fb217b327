#pragma once
// The demo site's queue regions (<QueueDetection Device="..." Channel="No" Regions="n"/> under <SimSite>): the
// named device's channel counts the people queuing in that many regions and answers queue statistics.

#include <QtCore/QString>

#include <vector>

namespace SimDevice
{
struct SeedQueue
{
    QString device; // the device's name
    int channel = 1;
    int regions = 3;
};

class CSimQueueSeed
{
public:
    static std::vector<SeedQueue> Read(const QString& path);
};
} // namespace SimDevice
