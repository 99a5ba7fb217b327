#pragma once
// Fixture of the export and import tests: an application folder with a loaded (empty) group tree, into which
// the plug-in host can load a fake manager plug-in whose database operation declares chosen names and records
// what it is asked to import. Helpers write fixture files and read archives with the system's utilities.

#include "controller/Plugin/AbstractDBOperation.h"
#include "tests/logical/Groups/GroupTreeTest.h"

#include <QtCore/QString>

#include <string>
#include <vector>

namespace tessel::test
{
// A plug-in's database operation: declares its names and takes over what it is given.
class CRecordingDBOperation final : public IAbstractDBOperation
{
public:
    explicit CRecordingDBOperation(std::vector<std::string> names) : m_names(std::move(names)) {}
    bool ImportDB2x(const QString& path) override
    {
        m_imported.push_back(path.toStdString());
        return m_bResult;
    }
    void GetDBNames(std::vector<std::string>& names) const override { names = m_names; }

    std::vector<std::string> m_imported; // the paths, in call order
    bool m_bResult = true;

private:
    std::vector<std::string> m_names;
};

class CDBExchangeTest : public CGroupTreeTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The fake plug-in's database operation, once LoadPlugin made it.
    CRecordingDBOperation& Operation() { return *m_pOperation; }
    // Loads the fake manager plug-in, whose database operation declares these names.
    void LoadPlugin(const std::vector<std::string>& dbNames);

    QString App(const std::string& relative) const { return QString::fromStdString(PathOf(relative)); }
    // Creates the folder (and its parents) below the application folder; its absolute path without a final '/'.
    std::string Folder(const std::string& relative) const;
    // A small SQLite database file holding one table named after its content text.
    void WriteDatabase(const std::string& relative, const std::string& content) const;
    // A fresh SQLite database file made by the statements.
    void WriteDatabaseOf(const std::string& relative, const std::string& sql) const;
    // The first column of the first row of the query on the database file; "<none>" without a row.
    static std::string Query(const std::string& path, const std::string& sql);
    // The names of the tables of the database file, sorted.
    static std::vector<std::string> Tables(const std::string& path);
    // A path of exactly length bytes below base, ending in suffix; the folders on the way are made.
    static std::string PathOfLength(const std::string& base, std::size_t length, const std::string& suffix);
    // The number of decimal digits the processor time has now.
    static std::size_t ClockDigits();

    // The entry names of an archive, in archive order; empty when it cannot be read.
    static std::vector<std::string> Entries(const std::string& archive);
    // The names directly in a folder, sorted.
    static std::vector<std::string> Listing(const std::string& folder);
    // Runs zip (or another program) in folder with these arguments; its exit status, -1 when it did not end.
    static int Zip(const std::string& folder, const QStringList& arguments, const QString& program = "zip");

private:
    CRecordingDBOperation* m_pOperation = nullptr;
};
} // namespace tessel::test
