#pragma once
// Receives the access-control gateway library's exception callback.

namespace tessel
{
class CSDKException
{
public:
    void InitException();
    void UninitException();

    // Runs on a library thread. The reactions to broken exchanges, voice-talk and playback exceptions come
    // with the device-library utilities work.
    static void SDKExceptionCallBack(int source, unsigned int type, long userID, long handle, void* user);
};
} // namespace tessel
