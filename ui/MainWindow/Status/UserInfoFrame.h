#pragma once
// The pop-up under the user-name frame of the title strip: who is logged in, as what, and since when.

#include <QtWidgets/QFrame>

#include <memory>
#include <string>

namespace Ui
{
class CUserInfoFrame;
}

namespace tessel
{
class CUser;
}

class CUserInfoFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CUserInfoFrame(QWidget* parent = nullptr);
    ~CUserInfoFrame() override;

    void ShowUserInfo(tessel::CUser* user);
    // The recorder edition's variant: a numeric level and the login time in seconds since 1970.
    void ShowUserInfo(const std::string& name, int level, const long& loginTime);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowRow(const QString& name, const QString& type, long loginTime);

    std::unique_ptr<Ui::CUserInfoFrame> m_pUi;
};
