#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <string>

struct CParam;

namespace tessel
{
class CSystemConfig;
class CUserConfig;
} // namespace tessel

// A login against some user store: asks the modules before a switch and has them re-read the rights.
class CUserLogin : public QObject
{
    Q_OBJECT

public:
    explicit CUserLogin(QObject* parent = nullptr);
    ~CUserLogin() override;

    void SetParentWidget(QWidget* parent) { m_pParentWidget = parent; }
    QWidget* GetParentWidget() const { return m_pParentWidget; }

    virtual bool UserAcceptSwitch();
    virtual bool Login(CParam& param) = 0;
    virtual bool Switch(CParam& param) = 0;
    virtual bool AutoLogin() = 0;
    virtual bool UnLock(CParam& param) = 0;

    void UpdatePermission();

    // The digest that stands for a typed password everywhere (store, login, unlock).
    static QString PasswordDigest(const QString& password);

    // Log entries made before the UI data controller exists wait here, in order, and the start-up writes them
    // once it has created the controller; a "User Login" entry is not kept, since the start-up writes its own.
    static void WriteSystemLog(int type);
    static void WriteOtherLog(int type);
    static void WritePendingLogs();

protected:
    static tessel::CUserConfig* UserStore();
    static std::string Local8Bit(const QString& text);

private:
    QPointer<QWidget> m_pParentWidget;
};
