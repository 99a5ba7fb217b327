#pragma once
// Whether the client starts with the operating system: the stored choice and the dialog that sets it. Nothing
// registers the client with the operating system in this version; the registration operations are empty.

#include <QtCore/QString>

#include <string>

class QWidget;

class CAutoRun
{
public:
    virtual ~CAutoRun();

    // Runs the "AutoRun Configuration" dialog and stores its choice when it is confirmed; a refused store is
    // reported.
    void ShowAutoRun(QWidget* parent);
    // The stored flag; false without a stored row.
    bool IsSetAutoRun();
    void SetAutoRun();
    void CancelAutoRun();

    void SetRegAutoRun(bool set);
    void SetAutoLoginOS(QString& userName, QString& password);
    void CancelAutoLoginOS(QString& userName, QString& password);
    void SetRegAutoLoginOS(QString& userName, QString& password, bool set);
    // False (nothing of it is stored), with both outputs left as they are.
    bool IsSetAutoLoginOS(QString& userName, QString& password);
};

// The text in the locale's 8-bit encoding (UTF-8 without a locale codec), cut at the first zero byte.
std::string ConvertStringFromUnicodeQString(const QString& text);
// The bytes up to the first zero byte in the locale's encoding (all of them as UTF-8 without a locale codec).
QString ConvertStringToUnicodeQString(const std::string& text);
