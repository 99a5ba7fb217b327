#pragma once

#include "controller/Plugin/AbstractDBOperation.h"

#include <Vistrel/DBImportImplHelper.h>

#include <QString>

#include <string>

namespace tessel
{
// The database operations of one database name that the plug-in host registers itself: an imported file is
// taken over for that database through the controller's import helper.
class CPluginDBOperationImpl : public IAbstractDBOperation, public Vistrel::CDBImportImplHelper
{
public:
    explicit CPluginDBOperationImpl(const std::string& name);
    ~CPluginDBOperationImpl() override = default;

    // False when the path does not end with the database name (case-sensitive); otherwise whether the
    // helper took the file over.
    bool ImportDB2x(const QString& path) override;
    // The one name.
    void GetDBNames(std::vector<std::string>& names) const override;

private:
    QString m_strError;
    std::string m_strDBName;
};
} // namespace tessel
