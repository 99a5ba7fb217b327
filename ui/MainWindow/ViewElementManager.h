#pragma once
// The user interface's catalogue of modules, filled from the module entries at GUI start-up. Reached through
// OxelGUIToolkit::CUiSingleton<Tessel::CViewElementManager>::Instance(). No module lists its elements yet.

namespace OxelGUIToolkit
{
template <class T> class CUiSingleton;
}

namespace Tessel
{
class CViewElementManager
{
public:
    virtual ~CViewElementManager();
    CViewElementManager(const CViewElementManager&) = delete;
    CViewElementManager& operator=(const CViewElementManager&) = delete;

    void Init();
    void UnInit();

private:
    friend class OxelGUIToolkit::CUiSingleton<CViewElementManager>;
    CViewElementManager();
};
} // namespace Tessel
