#pragma once

#include "controller/Plugin/RequestInterrupted.h"
#include "logical/Common/ConvertUtil.h"

namespace tessel
{
class CDeleteUserInterrupted final : public CRequestInterrupted<CDeleteUserInterrupted>
{
public:
    explicit CDeleteUserInterrupted(ID userID) : m_uiUserID(userID) {}

    ID GetUserID() const { return m_uiUserID; }

    void SetDeletedRst(bool value) { m_bDeletedRst = value; }
    bool GetDeletedRst() const { return m_bDeletedRst; }

private:
    friend class Tamber::CRefCountedThreadSafe<CDeleteUserInterrupted>;
    ~CDeleteUserInterrupted() override = default;

    const ID m_uiUserID;
    bool m_bDeletedRst = false;
};
} // namespace tessel
