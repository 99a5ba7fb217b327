#pragma once

#include <Vistrel/BaseDBCheckImpl.h>

#include <QString>

namespace tessel
{
// The client's database check, run by the controller's check operation at start-up.
class CDBCheckImpl : public Vistrel::CBaseDBCheckImpl
{
public:
    CDBCheckImpl() = default;
    ~CDBCheckImpl() override = default;

    // Creates the missing tables of "Entity", "System" and "Local" in the application folder, then the
    // default schedule templates. False, with the reason, at the first database that fails.
    bool CheckDBExisted() override;
    QString GetLastErrorMsg() const override { return m_error; }

private:
    QString m_error;
};
} // namespace tessel
