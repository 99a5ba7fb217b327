#pragma once
// Control of the controller's main-window calls, for tests only; system code never includes this header.

#include <QtCore/QString>

class CPublicClientController;
class QWidget;

namespace Vistrel
{
class IEmapInfo;
}

namespace VistrelShellSim
{
// The electronic map GetEmapInfo answers (not owned; null for none, the default).
void SetEmapInfo(CPublicClientController& controller, Vistrel::IEmapInfo* map);
// Whether InitACSClientSystem succeeds (the default).
void SetACSClientSystemStarts(CPublicClientController& controller, bool starts);
// The access-control client's window, null before CreateACSClientSystemWindow and after UnInitACSClientSystem.
QWidget* ACSClientSystemWindow(const CPublicClientController& controller);
// What IsACSClientLibLoaded answers (false by default).
void SetACSClientLibLoaded(CPublicClientController& controller, bool loaded);
// The facade's signals that the access-control client and the set-up guides raise.
void EmitDoorControl(CPublicClientController& controller, unsigned int entity, int type, bool open);
void EmitStartWorkAfterGuide(CPublicClientController& controller);
} // namespace VistrelShellSim
