#pragma once

#include "logical/Device/AbstractQueltElement.h"

#include <cstdint>
#include <string>

namespace boost
{
class shared_mutex;
}

namespace tessel
{
// The cloud part of a node bound to a cloud element of interface I, forwarded like CDeviceElement under
// the node lock. Instantiated in QueltElement.cpp.
template <class I, class Base> class CQueltElement : public Base
{
public:
    ~CQueltElement() override = default;

    int GetQueltAccountID() const override;
    std::string GetAccountName() const override;
    std::string GetDeviceInfo() const override;
    std::int64_t GetOpenQueltUserID() const override;
    bool IsEncrypt() const override;
    // Whether key is the encryption key of the bound element's stream; false when none is bound.
    virtual bool IsStreamKeyCorrect(const std::string& key) const;

protected:
    CQueltElement() = default;
    CQueltElement(const CQueltElement&) = delete;
    CQueltElement& operator=(const CQueltElement&) = delete;

    void SetElementSource(I* const* element, boost::shared_mutex* lock)
    {
        m_ppElement = element;
        m_pNodeLock = lock;
    }

private:
    I* const* m_ppElement = nullptr;
    boost::shared_mutex* m_pNodeLock = nullptr;
};
} // namespace tessel
