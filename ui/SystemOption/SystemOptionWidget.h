#pragma once
// The system options dialog, run modally with exec(): a list of pages on the left, the page on display on the
// right, "Default" and "Save" below. Every page works on one shared form; only the page on display is saved.

#include "logical/Common/OXELString.h"
#include "ui/SystemOption/QSysIcon.h"
#include "ui/SystemOption/SystemOptionType.h"

#include <OxelGUIToolkit/BaseDialog.h>

#include <memory>
#include <string>
#include <vector>

struct tagNET_UTILS_SMTP_PARAM;
struct tagSMTP_MAIL_BODY;

namespace Ui
{
class CSysOptWidget;
}

namespace Tessel
{
class CAlarmSound;
class CBaseSysOpt;
} // namespace Tessel

namespace tessel::test
{
class CSystemOptionTest;
}

class CSystemOptionWidget : public OxelGUIToolkit::CBaseDialog, public QSysIcon, public Tessel::COXELString
{
    Q_OBJECT

public:
    // `type`: the page shown first.
    CSystemOptionWidget(QWidget* parent, SystemOptionType::Type type);
    ~CSystemOptionWidget() override;

    SystemOptionType::Type GetFirstPage() const;
    bool HasWritePermission() const { return m_bHasWritePermission; }

    // What SendTestEmail gives for a step that failed without naming a code.
    static constexpr int kFailedWithoutCode = -1;
    // What a test e-mail the operator cancelled ends with: nothing is told.
    static constexpr int kTestEmailCancelled = -2;
    // 0 when the message went out, else the network library's error code (kFailedWithoutCode when it named none).
    // Slow: the exchange with the server.
    int SendTestEmail(const tagNET_UTILS_SMTP_PARAM& param, const tagSMTP_MAIL_BODY& body,
                      const std::vector<std::string>& receivers);
    // The longest a test e-mail may take from its click, whatever the server does: connection, greeting and every
    // reply together. It then ends as a server that did not answer in time.
    void SetTestEmailDeadline(int milliseconds) { m_iTestEmailDeadlineMs = milliseconds; }

signals:
    // The test e-mail's outcome, from the worker that sent it: SendTestEmail's code and the server's reply.
    void SignalTestEmailDone(int code, const QString& reply);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public slots:
    void OnClickSytemOption(int row);
    void OnBtnTestEmailClicked();
    void OnChkAutoSyncTime();
    void OnBtnCallRingClicked();
    void OnDefault();
    void OnSave();
    void OnClose();
    void OnAlarmSoundPlay(const QString& path);
    void OnTestEmailDone(int code, const QString& reply);

private slots:
    // The wait's Cancel: the test e-mail's exchange ends at once.
    void OnCancelTestEmail();

private:
    friend class tessel::test::CSystemOptionTest;
    struct TestMail;

    void LoadSystemCfg();
    void SaveAndPrompt(Tessel::CBaseSysOpt* page);
    void PlaySound(const QString& path);
    void StopSound();
    void AddPage(Tessel::CBaseSysOpt* page, const QString& text, const QString& icon);
    Tessel::CBaseSysOpt* CurrentPage() const;
    bool IsAlarmSoundPage(const Tessel::CBaseSysOpt* page) const;
    // Asks about unsaved changes of the page on display; false when the page has to stay.
    bool LeaveCurrentPage();
    void WriteInfoLabels();
    // The worker's part of the test e-mail in m_pTestMail.
    void RunTestEmail();
    // SendTestEmail for a test e-mail that the GUI thread may end early (mail may be null: it cannot).
    int SendTestEmail(const tagNET_UTILS_SMTP_PARAM& param, const tagSMTP_MAIL_BODY& body,
                      const std::vector<std::string>& receivers, TestMail* mail);
    // Ends the exchange of the test e-mail from the GUI thread; it then gives code.
    static void EndTestEmail(TestMail& mail, int code);

    std::unique_ptr<Ui::CSysOptWidget> m_ui;
    std::vector<Tessel::CBaseSysOpt*> m_pages;
    Tessel::CBaseSysOpt* m_pAlarmSoundPage = nullptr;
    bool m_bHasWritePermission = false;
    int m_lLoginID = -1;
    std::unique_ptr<Tessel::CAlarmSound> m_pSound;
    SystemOptionType::Type m_firstPage;
    // The test e-mail being sent, while its wait is shown.
    std::shared_ptr<TestMail> m_pTestMail;
    int m_iTestEmailDeadlineMs = 30000;
};
