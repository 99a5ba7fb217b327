#pragma once
// Fixture of the system options tests: a fresh application folder with the settings tables, the settings loaded,
// a logged-in operator holding every right unless a test refuses one, and the facade over them.

#include "ui/SystemOption/SystemOptionWidget.h"

#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/logical/System/SystemTableTest.h"

#include <QtCore/QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QListWidget;
class QStackedWidget;
class CPublicClientController;

namespace Ui
{
class CSysOptWidget;
} // namespace Ui

namespace Tessel
{
class CBaseSysOpt;
} // namespace Tessel

namespace tessel
{
class CSystemConfig;
class CEmailConfig;
} // namespace tessel

namespace tessel::test
{
// The dialog's form set up on host. Its generated set-up is compiled once here rather than in every case file
// that builds the form.
void SetUpSystemOptionForm(Ui::CSysOptWidget& form, QWidget* host);

class CSystemOptionTest : public CSystemTableTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<CSystemOptionWidget> Open(SystemOptionType::Type type = SystemOptionType::General);
    template <class T> static T* Find(const QWidget& dialog, const char* name)
    {
        T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static QListWidget* List(const QWidget& dialog);
    static QStackedWidget* Stack(const QWidget& dialog);
    // A press and release on the list row, as the operator gives it.
    static void ClickRow(QWidget& dialog, int row);
    static void ClickButton(const QWidget& dialog, const char* name);
    static QStringList Rows(const QWidget& dialog);

    static tessel::CSystemConfig* Config();
    static tessel::CEmailConfig* Email();
    // Notice texts of the facade's notice service, in order.
    static std::vector<QString> NoticeTexts();
    static std::vector<QString> ToolTips();
    // Operation-log entries of local parameter configuration written since the last Journal::Clear.
    static int LocalParamLogs();
    static void SetKeyboardSwitch(bool on);
    // A simulated recorder at the address, logged in; its login ID.
    static int LogInRecorder(const char* address, unsigned short port);
    // Loads, or unloads, an application plug-in named "AccessControllerPlugin".
    void LoadAccessControllerPlugin(bool loaded);
    // Puts the page made on the dialog's form in the place of the page at row, which it deletes; the dialog owns
    // the new page.
    static void ReplacePage(CSystemOptionWidget& dialog, int row,
                            const std::function<Tessel::CBaseSysOpt*(Ui::CSysOptWidget&)>& make);

    CFakeUserConfig m_users{1, "admin", UserRole::ADMINISTRATOR, true};
    CUsersSystemManager m_system{&m_users};
    CPublicClientController* m_pController = nullptr;
    bool m_bPlugins = false;
};
} // namespace tessel::test
