#pragma once
// Turns the databases of an earlier client version ("NetSys.db", "ResourceSys.db", an ".mdb" file) into
// current databases under "maintain/" of the application folder, through the database upgrade library. Every
// output starts from a fresh copy of its benchmark "maintain/<name>.benchmark". What happens to the outputs
// afterwards is the caller's: the start-up check takes them over, an import leaves them for the next start.

#include <QString>
#include <QStringList>

namespace tessel
{
class CDBUpdateEarlierVersion
{
public:
    CDBUpdateEarlierVersion() = delete;

    // True when there is no such file or its databases were produced; false with the reason in error.
    // startUp: the fixed start-up list of outputs, and the old file is renamed "<file>.bak.<n>" once its
    // working copy is made; otherwise (an import) the plug-ins' database names and the old file stays.
    static bool CheckAndUpdateNetSysDB(QString& error, const QString& oldFile, bool startUp);
    static bool CheckAndUpdateResourceSysDB(QString& error, const QString& oldFile, bool startUp);
    // An imported ".mdb": only its presence counts; every output is filled from the NetSys benchmark.
    static bool CheckAndUpdateNetSysMDB(QString& error, const QString& oldFile);

private:
    static bool UpdateNetSysDB(QString& error, QStringList& created, const QString& workingCopy, const QString& output,
                               bool startUp);
    static bool UpdateResourceSysDB(QString& error, QStringList& created, const QString& workingCopy,
                                    const QString& output);
    static bool BackupDB(QString& error, const QString& output);
    static bool CopyFile(QString& error, const QString& source, const QString& destination);
};
} // namespace tessel
