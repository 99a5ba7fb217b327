#pragma once

#include <OxelGUIToolkit/UiSingleton.h>

#include <QList>

namespace Rekmo
{
class CBasePlayback;
}

namespace tessel
{
struct CameraStruct;
}

namespace OxelPlayWindow
{
// Lets one reverse playback run at a time in the whole client.
class CPlaybackAbilityManager : public OxelGUIToolkit::CUiSingleton<CPlaybackAbilityManager>
{
public:
    virtual ~CPlaybackAbilityManager();

    void AddReversePlayback(const Rekmo::CBasePlayback* playback);
    void RemReversePlayback(const Rekmo::CBasePlayback* playback);
    bool IsMaxReversePlayback() const;
    bool IsSupportSysPlayback(const tessel::CameraStruct& camera);
    bool iSSupportKestrovaPlayback(const tessel::CameraStruct& camera);

private:
    friend class OxelGUIToolkit::CUiSingleton<CPlaybackAbilityManager>;
    CPlaybackAbilityManager();

    // Not owned: the playbacks that play backwards now.
    QList<const Rekmo::CBasePlayback*> m_listReversePlayback;
};
} // namespace OxelPlayWindow
