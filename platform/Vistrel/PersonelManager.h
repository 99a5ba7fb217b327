#pragma once
// The access-control personnel manager of the UI data controller, handed out by
// CPublicClientController::GetPersonelManager (null when the installation has none). Safe from any thread.

class CPersonelManager
{
public:
    // Whether the attendance function is available over the persons it keeps; true unless Vistrel/Sim.h says
    // otherwise.
    bool IsSupportAttendance() const;
};
