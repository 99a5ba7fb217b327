#pragma once
// Arranges the parts of a main frame: 1 window title, 2 tab-bar frame, 3 page stack.

#include <QtCore/QMap>

class QWidget;

namespace Tessel
{
class IClientMainWindowAPI
{
public:
    enum SystemType
    {
        ClientSystem = 0,
        ACSClientSystem = 1, // the access-control client system shown inside the frame
    };

    virtual ~IClientMainWindowAPI() = default;
    virtual void LayoutMainFrame(QWidget* frame, const QMap<int, QWidget*>& parts, SystemType type) = 0;
    virtual void LayoutAuxiliaryFrame(QWidget* frame, const QMap<int, QWidget*>& parts) = 0;
};
} // namespace Tessel
