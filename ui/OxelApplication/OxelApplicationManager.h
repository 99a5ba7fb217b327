#pragma once
// Whether the whole client is locked and on which screen, with the lock cursor that shows while it is.
// GUI thread only.

#include <OxelGUIToolkit/UiSingleton.h>

namespace Tessel
{
namespace SoftWare
{
enum LockState : int
{
    Locked = 0,
    UnLocked = 1,
};
} // namespace SoftWare

class COxelApplicationManager
{
public:
    virtual ~COxelApplicationManager();

    // The lock cursor is pushed when the state becomes 0 and popped when it stops being 0, so writers that
    // store 0 twice (the unlock dialog does) neither leave it behind nor pop a cursor of someone else.
    void SetLockState(const SoftWare::LockState& state);
    SoftWare::LockState GetLockState() const;

    // Nothing inside the client reads it back.
    void SetLockScreenIndex(int index);
    int GetLockScreenIndex() const;

private:
    friend class OxelGUIToolkit::CUiSingleton<COxelApplicationManager>;
    COxelApplicationManager();

    SoftWare::LockState m_lockState = SoftWare::UnLocked;
    int m_iLockScreenIndex = 0;
};
} // namespace Tessel
