#pragma once
// Asks for the user name and password of another client of the installation (the access-control or the
// video-wall client) before the System menu synchronises with it.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QString>

class QKeyEvent;

namespace Ui
{
class OtherClientUserLoginWidget;
}

namespace tessel
{
class COtherClientUserLoginWidget : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    // Both modes show the same dialog.
    enum Mode
    {
        REGISTER_MODE = 0,
        LOGIN_MODE = 1,
    };

    explicit COtherClientUserLoginWidget(QWidget* parent = nullptr);
    ~COtherClientUserLoginWidget() override;

    void SetMode(Mode mode);
    // Stores the values and shows the name and password in the edits.
    void SetUserInfo(const QString& userName, const QString& password, bool autoLogin);
    // The stored values: those of SetUserInfo, or those confirmed by the operator.
    void GetUserInfo(QString& userName, QString& password, bool& autoLogin) const;
    // Tells the operator of the first fault by a tool tip at the edit, which gets the focus.
    bool CheckValid();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void OnPasswordTextChanged(const QString& text);
    void OnOkBtnClicked();

private:
    // This dialog shows no strength level.
    void ShowLevelInfo(int level);

    Ui::OtherClientUserLoginWidget* m_pUi;
    QString m_strUserName;
    QString m_strPassword;
    bool m_bAutoLogin = false;
};
} // namespace tessel
