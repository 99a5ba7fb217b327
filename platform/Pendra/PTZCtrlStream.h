#pragma once
// The device PTZ of a camera.

#include <Pendra/PTZCtrl.h>

namespace Pendra
{
class CPTZCtrlStream : public CPTZCtrl
{
public:
    CPTZCtrlStream();
    ~CPTZCtrlStream() override;

    // Null unbinds; a new camera ends the continuous actions started on the former one.
    bool SetStream(tessel::ICamera* camera);
};
} // namespace Pendra
