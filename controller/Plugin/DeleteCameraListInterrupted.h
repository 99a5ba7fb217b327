#pragma once

#include "controller/Plugin/RequestInterrupted.h"
#include "logical/Common/ConvertUtil.h"

namespace tessel
{
class CDeleteCameraListInterrupted final : public CRequestInterrupted<CDeleteCameraListInterrupted>
{
public:
    explicit CDeleteCameraListInterrupted(ID groupID) : m_uiGroupID(groupID) {}

    ID GetGroupID() const { return m_uiGroupID; }

    void SetDeleteRst(bool value) { m_bDeleteRst = value; }
    bool GetDeleteRst() const { return m_bDeleteRst; }

private:
    friend class Tamber::CRefCountedThreadSafe<CDeleteCameraListInterrupted>;
    ~CDeleteCameraListInterrupted() override = default;

    const ID m_uiGroupID;
    bool m_bDeleteRst = false;
};
} // namespace tessel
