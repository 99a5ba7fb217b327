#pragma once
// A saved placement of a client window: the screen it stood on and its rectangle. The main window and the
// splash screen read the fields directly.

namespace Tessel
{
class CClientReaderProperty
{
public:
    virtual ~CClientReaderProperty() = default;

    void SetScreenNumber(int screen) { iScreenNumber = screen; }
    void SetXPos(int x) { iXPos = x; }
    void SetYPos(int y) { iYPos = y; }
    void SetWidth(int width) { iWidth = width; }
    void SetHeight(int height) { iHeight = height; }

    int iScreenNumber = 0;
    int iXPos = -1;
    int iYPos = -1;
    int iWidth = -1;
    int iHeight = -1;
};
} // namespace Tessel
