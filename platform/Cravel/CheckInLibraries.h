#pragma once
// Inside the simulated capability library: the check-in control's libraries of a device, which the face-library
// query lists beside those of the face-library control.

#include <Cravel/FaceDataLibraryCfg.h>

#include <string>
#include <vector>

namespace Cravel
{
// Appends the device's check-in libraries; `refusal` is the code the device refuses check-in queries with (0: none).
void CheckInLibrariesOf(const std::string& address, unsigned short port, std::vector<FaceDataLibrary>& libraries,
                        unsigned int& refusal);
} // namespace Cravel
