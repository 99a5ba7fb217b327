#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

#include <string>

// Level texts of the recorder edition's users, whose levels come from the recorder.
class CKelvaUserCom
{
    Q_DECLARE_TR_FUNCTIONS(CKelvaUserCom)

public:
    static QString UserLevelToString(int level, const std::string& userName);
    static bool CheckIsGuest(const std::string& userName);
};
