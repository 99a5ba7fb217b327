#pragma once
// The demo site's recorder elements of a network recorder: the IP cameras of its IP-parameter record and its disks.

class QXmlStreamAttributes;

namespace DaxoSim
{
struct Device;
}

namespace SimDevice
{
// <IPCamera Slot="0..63" Address="..." Port="8000" User="..." Password="..." Channel="No"/>: slot k takes the camera
// directly through IP device entry k, on the camera's channel.
void AddIPCamera(const QXmlStreamAttributes& attributes, DaxoSim::Device& device);
// <Disk No="0.." Capacity="MB" Free="MB" Status="0..6" Type="0..3" Letter="C"/>: the next entry of its disk record.
void AddDisk(const QXmlStreamAttributes& attributes, DaxoSim::Device& device);
} // namespace SimDevice
