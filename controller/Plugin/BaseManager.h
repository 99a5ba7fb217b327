#pragma once

namespace tessel
{
// A manager started and stopped once: a second Init, or an Uninit before Init, does nothing.
class CBaseManager
{
public:
    virtual ~CBaseManager() = default;

    void Init();
    void Uninit();
    bool IsInited() const { return m_bInited; }

protected:
    virtual void InitPrivate() = 0;
    virtual void UninitPrivate() = 0;

private:
    bool m_bInited = false;
};
} // namespace tessel
