#pragma once
// The controller's per-database work of the start-up check, which the client's check implementation derives
// from. A database staged as "maintain/<name>" (a conversion or import output) is taken over first; then the
// client makes the database ready: a missing one is created with its tables and a present one keeps its
// content and gains the tables it lacks.

#include <QtCore/QString>

#include <string>

namespace Vistrel
{
class CDBCheckImplHelper
{
public:
    // name: "Entity", "System" or "Local". True when the database is present and usable in the application
    // folder; false with the reason in error.
    bool CheckSingleDBExisted(QString& error, const std::string& name) const;

    // Opens the database in the application folder and gives it the client's tables; the client supplies it.
    virtual bool PrepareDatabase(QString& error, const std::string& name) const = 0;
    // Brings a database up to date; the client supplies it.
    virtual bool DBUpdate(QString& error, const std::string& first, const std::string& second) const = 0;

protected:
    CDBCheckImplHelper() = default;
    ~CDBCheckImplHelper() = default;
    CDBCheckImplHelper(const CDBCheckImplHelper&) = default;
    CDBCheckImplHelper& operator=(const CDBCheckImplHelper&) = default;
};
} // namespace Vistrel
