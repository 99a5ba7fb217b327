#pragma once
// The zoom of a device's zero channel: which of its channels the zero channel shows enlarged.

namespace OxelPlayWindow
{
class CZeroChannelImpl
{
public:
    CZeroChannelImpl(int iUserID, unsigned int uiChannelNo);

    // Outputs untouched when the device cannot be read.
    bool GetZeroState(float& x, float& y, bool& bFullScreen, bool& bOneWindow);
    // On failure the device library's last error goes to uiError.
    bool SetZeroState(float x, float y, bool bZoom, unsigned int& uiError);

private:
    int m_iUserID;
    unsigned int m_uiChannelNo;
};
} // namespace OxelPlayWindow
