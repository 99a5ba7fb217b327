#pragma once
// What the control panel frame asks of the control panel manager.

#include "ui/ControlPanel/PanelElementStruct.h"

#include <QtCore/QString>
#include <QtCore/QVector>

namespace Tessel
{
class IControlPanelManagerObserver;

class IControlPanelManager
{
public:
    // The two panels of the control panel; a fixed base type, as callers may hand any number.
    enum ViewType : int
    {
        OperationView = 0,  // "Operation and control"
        ManagementView = 1, // "Maintenance and management"
    };

    virtual ~IControlPanelManager() = default;

    // Opens the module (right check, dialog or tab) through the main window.
    virtual void ShowOperatorView(const QString& frameID, const QString& pluginID) = 0;
    virtual QString GetOperationPanelName() const = 0;
    // The unfiltered operation tiles; false, and the vector untouched, when the modules cannot be listed.
    virtual bool GetOperationPanelElements(QVector<PanelElementStruct>& elements) = 0;
    virtual QString GetManagermentPanelName() const = 0;
    virtual bool GetManagermentPanelElements(QVector<PanelElementStruct>& elements) = 0;
    // The tiles of either panel; false for any other type.
    virtual bool GetPanelElements(ViewType type, QVector<PanelElementStruct>& elements) = 0;
    // The operation tiles the module filter lets through.
    virtual bool GetFilterOperatorPanelElement(QVector<PanelElementStruct>& elements) = 0;
    // False, and nothing changed, for an observer already registered (or absent, on unregistering).
    virtual bool RegisterObserver(IControlPanelManagerObserver* observer) = 0;
    virtual bool UnregisterObserver(IControlPanelManagerObserver* observer) = 0;
};
} // namespace Tessel
