/*
 * Copies a listed device's common fields into a fresh maker record and always succeeds.
 */
#include <Vistrel/ListedDevice.h>

namespace Vistrel
{
bool CListedDevice::ToStruct(tessel::AbstractNorvDeviceStruct& record) const
{
    record = tessel::AbstractNorvDeviceStruct();
    static_cast<tessel::AbstractDeviceStruct&>(record) = m_record;
    return true;
}
} // namespace Vistrel
