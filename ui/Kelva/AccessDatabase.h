#pragma once
// The older client's device database, an Access file, read only. A query is the one form the import asks,
// "SELECT * FROM <table>"; no text of it reaches a database engine, and anything else is refused. The
// database password is taken and kept only for the file's opening (the reader needs none to read).
// The operations are virtual so that a test can read from a table double instead of a file.

#include <string>

class AccessResultset;

class AccessDatabase
{
public:
    AccessDatabase();
    virtual ~AccessDatabase();
    AccessDatabase(const AccessDatabase&) = delete;
    AccessDatabase& operator=(const AccessDatabase&) = delete;

    // False for a path that is not a readable regular file, or a file that is not an Access database.
    virtual bool Init(const char* path, const char* password);
    virtual bool Query(const char* sql, AccessResultset& result);
    virtual void Close();
    // Not used by the import: this reader connects, checks and changes nothing else.
    bool Connect(const char* connection);
    bool TableExist(const char* table);
    bool Execute(const char* sql);

    // The table a query names, empty when the text is not "SELECT * FROM <name>".
    static std::string QueriedTable(const char* sql);

private:
    void* m_pHandle = nullptr; // the reader's handle of the open file
};
