#pragma once
// Remembers across runs where the client's windows stood. Reached through
// OxelGUIToolkit::CUiSingleton<Tessel::CClientRestoreManager>::Instance(). No placement is saved yet, so
// there is nothing to restore.

namespace OxelGUIToolkit
{
template <class T> class CUiSingleton;
}

namespace Tessel
{
class CClientReaderProperty;

class CClientRestoreManager
{
public:
    virtual ~CClientRestoreManager();
    CClientRestoreManager(const CClientRestoreManager&) = delete;
    CClientRestoreManager& operator=(const CClientRestoreManager&) = delete;

    // The saved placement of the window with that index (0 is the main window), null when none is saved.
    CClientReaderProperty* GetAvailableReaderProperty(int index);

private:
    friend class OxelGUIToolkit::CUiSingleton<CClientRestoreManager>;
    CClientRestoreManager();
};
} // namespace Tessel
