#pragma once

#include <Vistrel/BaseDBCheckImpl.h>
#include <Vistrel/DBCheckImplHelper.h>

#include <QString>

#include <string>

namespace tessel
{
// The client's database check, run by the controller's check operation at start-up before the logic layer
// opens its databases: an earlier-version "NetSys.db" is converted, "Entity", "System" and "Local" are made
// ready (taking converted or imported databases over), then an earlier-version "ResourceSys.db" is converted.
class CDBCheckImpl : public Vistrel::CBaseDBCheckImpl, public Vistrel::CDBCheckImplHelper
{
public:
    CDBCheckImpl() = default;
    ~CDBCheckImpl() override = default;

    // False, with the reason in GetLastErrorMsg, at the first step that fails; later steps do not run.
    bool CheckDBExisted() override;
    QString GetLastErrorMsg() const override { return m_strError; }
    // Opens "Entity", "System" or "Local" through the logic layer's connection (which creates a missing file),
    // adds the tables the schema lacks there and, for "System", the default schedule templates.
    bool PrepareDatabase(QString& error, const std::string& name) const override;
    // Hands both texts to the upgrade library's database update; false with the library's reason.
    bool DBUpdate(QString& error, const std::string& first, const std::string& second) const override;

private:
    QString m_strError;
};
} // namespace tessel
