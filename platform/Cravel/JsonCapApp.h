#pragma once
// Capability library: JSON capability calls.

#include <Cravel/ImagesComparisionCapbility.h>

namespace Cravel
{
class JsonCapApp
{
public:
    static bool GetImagesComparisionCapability(ImagesComparisionCapbility& capability, unsigned int& status,
                                               int loginID);
};
} // namespace Cravel
