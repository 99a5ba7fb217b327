#pragma once
// The common base of the picture and frequent-person search controllers: each owns one search object of the
// playback library, whose notices the base turns into signals.

#include "playwindow/controller/Playback/AbstractSearchFileController.h"

namespace tessel
{
class ICamera;
}

namespace OxelPlayWindow
{
class CBaseSearchPlaybackFileController : public CAbstractSearchFileController
{
    Q_OBJECT

public:
    // The search object is the concrete controller's, which registers with it and deletes it.
    CBaseSearchPlaybackFileController(Rekmo::CBaseSearchFile* search, QObject* parent);
    ~CBaseSearchPlaybackFileController() override;

    void Interrupt() override;
    void ClearFiles() override;
    bool GetFiles(std::vector<Rekmo::CPlaybackFile*>& files) const override;
    void Clear() override;
    // Pictures have no record size: always 0.
    std::uint64_t CalculateTotalSizeByTime(long begin, long end) const override;
    QString GetSearchFailedUiInfo() const override;
    unsigned int GetTotalMatches() const override;

    // The camera of the last search that names one; null until then.
    const tessel::ICamera* GetCamera() const { return m_pCamera; }

protected:
    // The library's answer to a start operation becomes the searching flag; a refusal emits Start then
    // Failed, without Complete and without a message.
    bool Accepted(bool accepted);
    // Registers with the search object; the concrete controller's destructor calls Release before deleting it.
    void Observe();
    void Release();
    Rekmo::CBaseSearchFile* SearchObject() const { return m_pBaseSearch; }

    const tessel::ICamera* m_pCamera = nullptr;

private:
    Rekmo::CBaseSearchFile* m_pBaseSearch;
};
} // namespace OxelPlayWindow
