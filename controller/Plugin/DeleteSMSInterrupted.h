#pragma once

#include "controller/Plugin/RequestInterrupted.h"
#include "logical/Common/ConvertUtil.h"

namespace tessel
{
class CDeleteSMSInterrupted final : public CRequestInterrupted<CDeleteSMSInterrupted>
{
public:
    explicit CDeleteSMSInterrupted(ID smsID) : m_uiSMSID(smsID) {}

    ID GetSMSID() const { return m_uiSMSID; }

    void SetDeletedRst(bool value) { m_bDeletedRst = value; }
    bool GetDeletedRst() const { return m_bDeletedRst; }

private:
    friend class Tamber::CRefCountedThreadSafe<CDeleteSMSInterrupted>;
    ~CDeleteSMSInterrupted() override = default;

    const ID m_uiSMSID;
    bool m_bDeletedRst = false;
};
} // namespace tessel
