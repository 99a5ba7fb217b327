#include "plugins/SimDevicePlugin/SimQueueSeed.h"

#include <QtCore/QFile>
#include <QtCore/QXmlStreamReader>

namespace SimDevice
{
std::vector<SeedQueue> CSimQueueSeed::Read(const QString& path)
{
    std::vector<SeedQueue> queues;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        return queues;
    }
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("SimSite"))
    {
        return queues;
    }
    while (xml.readNextStartElement())
    {
        if (xml.name() == QLatin1String("QueueDetection"))
        {
            const QXmlStreamAttributes attributes = xml.attributes();
            SeedQueue queue;
            queue.device = attributes.value(QLatin1String("Device")).toString();
            bool ok = false;
            const int channel = attributes.value(QLatin1String("Channel")).toInt(&ok);
            queue.channel = ok ? channel : 1;
            const int regions = attributes.value(QLatin1String("Regions")).toInt(&ok);
            queue.regions = ok ? qBound(1, regions, 8) : 3;
            if (!queue.device.isEmpty())
            {
                queues.push_back(queue);
            }
        }
        xml.skipCurrentElement();
    }
    return queues;
}
} // namespace SimDevice
