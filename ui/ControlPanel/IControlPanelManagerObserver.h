#pragma once
// Told by the control panel manager that the set of visible modules may have changed.

#include <QtCore/QString>

namespace Tessel
{
class IControlPanelManagerObserver
{
public:
    // The manager always sends 0, two empty texts and false.
    struct Param
    {
        int iType = 0;
        QString strParam1;
        QString strParam2;
        bool bParam = false;
    };

    // Called synchronously on the GUI thread, in registration order.
    virtual void UpdateControlPanelManagerState(const Param& param) = 0;

protected:
    // The manager never deletes an observer.
    ~IControlPanelManagerObserver() = default;
};
} // namespace Tessel
