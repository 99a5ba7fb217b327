#pragma once
// Observer of a preview stream: notifications arrive on the library's threads.

#include <string>

namespace Pendra
{
class CPreviewObserver
{
public:
    // 0 started, 1 stopped, 2 record started, 3 record stopped, 4 record file finished (text: its path),
    // 5 disk space not enough for recording, 6 reconnected, 7 connection failed, 8 connection lost,
    // 9 sound opened, 10 sound closed; 11 and 12 are reserved.
    using State = int;

    struct Param
    {
        State state = 1;
        unsigned int cameraID = 0xFFFFFFFF;
        std::string text; // local 8-bit encoding
        int errorModule = 0;
        int errorCode = 0;
    };

    virtual ~CPreviewObserver() = default;
    virtual void UpdatePreviewState(const Param& param) = 0;
};
} // namespace Pendra
