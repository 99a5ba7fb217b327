#pragma once
// The SQLite wrapper: connections, bound values, record sets and the error they raise.
//
//   Quarro::CSQLite3Conn conn;
//   conn.Open(path, false, "");
//   conn.Execute("INSERT INTO T (ID, Name) VALUES (?, ?)", {1, name});
//   Quarro::CSQLite3Recordset rows;
//   conn.Execute("SELECT ID, Name FROM T WHERE ID > ?", {0}, rows);
//   for (; !rows.IsEOF(); rows.Next()) { rows.GetInt(0); rows.GetString("Name"); }
//
// Every failure raises Quarro::CSQlite3Error.

#include <Quarro/SQLite3Conn.h>
#include <Quarro/SQLite3Recordset.h>
#include <Quarro/SQLite3Value.h>
#include <Quarro/SQlite3Error.h>
