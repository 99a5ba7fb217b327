#pragma once
// Receives the access-control gateway library's exception callback.

namespace tessel
{
class CSDKException
{
public:
    void InitException();
    void UninitException();

    // Runs on a library thread: a broken exchange raises a device-offline alarm and logs the device out, a
    // voice-talk exception stops the talk, a playback exception is logged. A non-zero source is ignored.
    static void SDKExceptionCallBack(int source, unsigned int type, long userID, long handle, void* user);
};
} // namespace tessel
