#pragma once
// A saved client window as read from "ClientRestore.xml": the screen it stood on, its rectangle, whether it
// filled its screen, and its module tabs with the current one. The main window and the splash screen read
// the fields directly.

#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QVector>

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
    void SetWindowFullScreen(bool fullScreen) { bWindowFullScreen = fullScreen; }
    void SetCurrentIndex(unsigned int index) { uiCurrentIndex = index; }
    // Duplicates are kept: each saved tab is reopened.
    void AddPID(const QString& frameID, const QString& pluginID) { vecPIDs.append(qMakePair(frameID, pluginID)); }
    bool IsHasValue(const QString& frameID, const QString& pluginID) const
    {
        return vecPIDs.contains(qMakePair(frameID, pluginID));
    }

    int iScreenNumber = 0;
    int iXPos = -1;
    int iYPos = -1;
    int iWidth = -1;
    int iHeight = -1;
    bool bWindowFullScreen = false;
    // (frame ID, plug-in ID) of each tab, in tab-bar order.
    QVector<QPair<QString, QString>> vecPIDs;
    unsigned int uiCurrentIndex = 0;
};
} // namespace Tessel
