#pragma once

#include <Tamber/RefCounted.h>

#include <atomic>

namespace tessel
{
class CDestroyEntityTask;

// Every object of the resource model: reference counted, held only through Tamber::CScopedRefptr, with
// the row ID of its table and a valid flag that the destruction task clears for good.
class CEntity : public Tamber::CRefCountedThreadSafe<CEntity>
{
public:
    explicit CEntity(unsigned int id);

    unsigned int GetID() const { return m_uiID; }
    bool IsValid() const { return m_bValid.load(std::memory_order_acquire); }

protected:
    friend class Tamber::CRefCountedThreadSafe<CEntity>;
    virtual ~CEntity();

private:
    friend class CDestroyEntityTask;

    std::atomic<bool> m_bValid{true};
    const unsigned int m_uiID;
};
} // namespace tessel
