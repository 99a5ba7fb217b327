#pragma once
// Takes an imported configuration profile over for the next start: "Setup.xml" or "DESetup.xml" is staged
// under "maintain/", where the configuration upgrade of the next start takes it over.
// Journal: "CProfileImportImplHelper::ImportSingleProfile2x" (name, source).

#include <QString>

namespace Vistrel
{
class CProfileImportImplHelper
{
public:
    CProfileImportImplHelper() = default;
    virtual ~CProfileImportImplHelper() = default;

    // False, with the reason in error, for another name, a source that is no regular file or no well-formed XML
    // document, or a failed copy.
    bool ImportSingleProfile2x(QString& error, const QString& source, const QString& name) const;
};
} // namespace Vistrel
