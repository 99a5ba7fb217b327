#pragma once

#include "controller/Plugin/RequestInterrupted.h"
#include "logical/Common/ConvertUtil.h"

namespace tessel
{
class CDeleteStorageServerInterrupted final : public CRequestInterrupted<CDeleteStorageServerInterrupted>
{
public:
    explicit CDeleteStorageServerInterrupted(ID storageServerID) : m_uiStorageServerID(storageServerID) {}

    ID GetStorageServerID() const { return m_uiStorageServerID; }

    void SetDeletedRst(bool value) { m_bDeletedRst = value; }
    bool GetDeletedRst() const { return m_bDeletedRst; }

private:
    friend class Tamber::CRefCountedThreadSafe<CDeleteStorageServerInterrupted>;
    ~CDeleteStorageServerInterrupted() override = default;

    const ID m_uiStorageServerID;
    bool m_bDeletedRst = false;
};
} // namespace tessel
