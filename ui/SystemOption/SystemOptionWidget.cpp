/*
 * Runs the system options dialog: it builds one page object per topic over a shared form, loads a
 * page when it is first selected, and asks about unsaved edits before a page is left by mouse or
 * the dialog is closed. The rows of the list, the entries of m_pages and the pages of the stacked
 * widget stand in the same order, so one index serves all three. A save runs CheckInputValid first
 * and then SaveAndPrompt, which turns the result flags into one notice. The dialog also plays
 * sounds for a trial, one at a time, and sends a test e-mail on a worker that shares a
 * mutex-guarded TestMail with the GUI thread and reports back by a queued signal.
 */
#include "ui/SystemOption/SystemOptionWidget.h"

#include "controller/Plugin/PluginManager.h"
#include "ui/AlarmEvent/AlarmModel/AlarmSound.h"
#include "ui/SystemOption/AlarmSoundWidget.h"
#include "ui/SystemOption/BaseSysOpt.h"
#include "ui/SystemOption/SysOptAccessControlSettings.h"
#include "ui/SystemOption/SysOptAlarmSound.h"
#include "ui/SystemOption/SysOptEmailSettings.h"
#include "ui/SystemOption/SysOptFileSettings.h"
#include "ui/SystemOption/SysOptImage.h"
#include "ui/SystemOption/SysOptKeyboardJoystick.h"
#include "ui/SystemOption/SysOptPreviewSettings.h"
#include "ui/SystemOption/SysOptSysInfo.h"
#include "ui/SystemOption/SysOptToolbarSettings.h"
#include "ui/SystemOption/SysOptVideoIntercomSettings.h"
#include "ui/SystemOption/SystemOptionResources.h"
#include "ui_SystemOptionWidget.h"
#include <PluginAPI/System/Permission.h>

#include "logical/System/EmailConfig.h"
#include "logical/System/JoystickConfig.h"
#include "logical/System/KeyboardConfig.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/ToolbarConfig.h"
#include "logical/System/USBKeyboardConfig.h"

#include <DaxoUtils/DaxoUtils.h>
#include <OxelGUIToolkit/GUIToolkEvent.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/IntValidator.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Error.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/EmailManager.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStyledItemDelegate>

#include <algorithm>
#include <cstring>
#include <exception>
#include <mutex>

namespace
{
const char kLogCategory[] = "SystemOption";
const char kWaitAnimation[] = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";

// Callers test the result for null before they use it.
CPublicClientController* Controller()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

Vistrel::CInformationMgr* Notices()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
}

Vistrel::CClientConfigManager* ClientConfig()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance();
}

tessel::CSystemManager* Settings()
{
    return Tamber::CSingleton<tessel::CSystemManager>::Instance();
}

// The rich text of a page's description: one or two green lines.
QString DescriptionDocument(const QString& first, const QString& second)
{
    QString text = QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
        "p, li { white-space: pre-wrap; }\n"
        "</style></head><body style=\" font-family:'Arial'; font-size:9pt; font-weight:400; font-style:normal;\">\n");
    // This piece begins in the middle of a style attribute: it completes the one that the
    // paragraph text before it leaves open. It is therefore usable only directly after such a
    // paragraph opening.
    const QString span =
        QStringLiteral("-qt-block-indent:0; text-indent:0px;\"><span style=\" font-family:'Arial'; font-size:13pt; "
                       "font-weight:400; color:#467735;\">");
    text += QStringLiteral("<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; ") +
            span + first;
    if (second.isEmpty())
    {
        text += QStringLiteral("</span></p>\n");
    }
    else
    {
        text += QStringLiteral(" </span></p>\n");
        text += QStringLiteral("<p style=\" margin-top:6px; margin-bottom:6px; margin-left:0px; margin-right:0px; ") +
                span + second + QStringLiteral("</span></p>\n");
    }
    return text + QStringLiteral("</body></html>");
}

// Copies a text with its NUL into a record field; false, and nothing copied, when it does not fit: a cut server,
// account or address would be tried as if it were the one on the page.
template <std::size_t N> bool CopyField(char (&field)[N], const std::string& text)
{
    // The ">=" keeps a byte for the NUL: a field of 8 takes at most 7. The count is in bytes, so
    // text outside ASCII can reach the limit with fewer characters than the field seems to allow.
    if (text.size() >= N)
    {
        return false;
    }
    std::memcpy(field, text.c_str(), text.size() + 1);
    return true;
}

void Wipe(void* data, std::size_t size)
{
    // Writes through a volatile pointer have to be carried out. A plain memset on memory that is
    // about to be released may be removed by the compiler, and the password would stay behind.
    volatile unsigned char* bytes = static_cast<volatile unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
    {
        bytes[i] = 0;
    }
}

// A check box cannot wrap its text; a long one is broken into lines that fit the page.
void WrapText(QCheckBox* box, int width)
{
    const QFontMetrics metrics(box->font());
    QString wrapped;
    QString line;
    for (const QString& word : box->text().split(QLatin1Char(' ')))
    {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // Words are added as long as the line fits. With a width of 520, a line of 400 and a next
        // word that brings it to 550, the line is closed and the word starts the next one. A
        // single word wider than the page keeps a line to itself, because an empty line is never
        // closed.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width)
        {
            wrapped += line + QLatin1Char('\n');
            line = word;
        }
        else
        {
            line = longer;
        }
    }
    // Nothing was broken off, so the text fits on one line and both the text and the tool tip stay
    // as they are.
    if (wrapped.isEmpty())
    {
        return;
    }
    box->setText(wrapped + line);
    // simplified() turns the inserted line breaks back into spaces, so the tool tip shows the text
    // in one run.
    box->setToolTip(box->text().simplified());
}

// The page list is narrow for the client's font: a long page name takes a second line rather than being cut.
class CWrappingRowDelegate final : public QStyledItemDelegate
{
public:
    explicit CWrappingRowDelegate(QListWidget* list) : QStyledItemDelegate(list), m_pList(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem wrapped(option);
        wrapped.features |= QStyleOptionViewItem::WrapText;
        // The base class works out the height of wrapped text from the width of this rectangle, so
        // it gets the visible width of the list. Without a width and the wrap flag the hint would
        // be for a single line.
        wrapped.rect = QRect(QPoint(0, 0), QSize(m_pList->viewport()->width(), option.rect.height()));
        return QStyledItemDelegate::sizeHint(wrapped, index);
    }

private:
    QListWidget* m_pList;
};

// A folder "exists" too, but there is nothing in it to play: an emptied sound box names the application folder.
bool IsPlayableFile(const QString& path)
{
    return QFileInfo(path).isFile();
}

QString SaveFailedText()
{
    return CSystemOptionWidget::tr("Save failed.");
}

QString AlarmNameNotCorrectText()
{
    return CSystemOptionWidget::tr("Save failed.") + CSystemOptionWidget::tr("Alarm sound name is not correct.");
}
} // namespace

// A test e-mail on its way to the worker: the records and the receivers; the password goes with the record.
struct CSystemOptionWidget::TestMail
{
    tagNET_UTILS_SMTP_PARAM param;
    // body.pBody points into this string, so it must not be changed or moved once the body has
    // been set up.
    std::string text;
    tagSMTP_MAIL_BODY body;
    std::vector<std::string> receivers;
    // Shared by the worker and the GUI thread, which may end the exchange: the handle while the worker holds one,
    // and the code the exchange was ended with (0 while it runs).
    std::mutex mutex;
    // Read and changed under the mutex once the exchange runs. Whichever thread takes the handle
    // out and leaves -1 is the one that destroys it.
    int handle = -1;
    // The first code set here stays: EndTestEmail leaves a non-zero value alone.
    int ending = 0;

    TestMail()
    {
        // Fields that the click handler does not fill, such as the user name and password without
        // authentication, are zero from here.
        std::memset(&param, 0, sizeof(param));
        std::memset(&body, 0, sizeof(body));
    }
    // Runs when the last shared pointer goes, so the password is cleared on every way out,
    // including the early return for a text that does not fit.
    ~TestMail() { Wipe(&param, sizeof(param)); }
    // A copy would have a body that points into the text of the first object, and a second
    // password to clear.
    TestMail(const TestMail&) = delete;
    TestMail& operator=(const TestMail&) = delete;
};

// The order matters: the form must exist before the permission check can disable its buttons, the
// signals must be connected before a row is selected, and the pages must be built before that too,
// because selecting the row is what loads the first page.
CSystemOptionWidget::CSystemOptionWidget(QWidget* parent, SystemOptionType::Type type)
    : OxelGUIToolkit::CBaseDialog(parent), m_ui(std::make_unique<Ui::CSysOptWidget>()), m_firstPage(type)
{
    Tessel::InitSystemOptionResources();
    m_ui->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    SetTitle(tr("System Option"));

    CPublicClientController* controller = Controller();
    // The right is asked for once. Saving, resetting, leaving a page and closing all go by this
    // member for as long as the dialog is open.
    m_bHasWritePermission =
        controller != nullptr &&
        controller->CheckOtherOperRight(tessel::Permission::PERMISSION_LOCAL_CONFIG, this, Vistrel::NO_PRIVILEGE_TELL);
    if (!m_bHasWritePermission)
    {
        m_ui->m_pSaveBtn->setEnabled(false);
        m_ui->m_pDefaultBtn->setEnabled(false);
    }

    m_ui->m_pSslCbox->hide();
    // The skin styles line edits alike in both states: a field the operator cannot change looks so.
    m_ui->m_pStackedWidget->setStyleSheet(
        QStringLiteral("QLineEdit:disabled { background-color: #eceef0; color: #9a9ea3; }"));

    for (QLineEdit* edit :
         {static_cast<QLineEdit*>(m_ui->m_pEditSmtpServer), static_cast<QLineEdit*>(m_ui->m_pEditUserName),
          static_cast<QLineEdit*>(m_ui->m_pEditPassword)})
    {
        auto* validator = new OxelGUIToolkit::CRegExpValidator(32, edit);
        // Too long is refused by the page's check with its message: the field never cuts what was typed.
        validator->SetKeepsLongText(true);
        edit->setValidator(validator);
    }
    for (QLineEdit* edit :
         {static_cast<QLineEdit*>(m_ui->m_pEditEmailFrom), static_cast<QLineEdit*>(m_ui->m_pEditEmailTo1),
          static_cast<QLineEdit*>(m_ui->m_pEditEmailTo2), static_cast<QLineEdit*>(m_ui->m_pEditEmailTo3)})
    {
        auto* validator = new OxelGUIToolkit::CRegExpValidator(48, edit);
        validator->SetKeepsLongText(true);
        edit->setValidator(validator);
    }
    m_ui->m_pEditSmtpPort->setValidator(new OxelGUIToolkit::CIntValidator(1, 65535, m_ui->m_pEditSmtpPort));
    m_ui->m_pEdtWebServerPort->setValidator(new OxelGUIToolkit::CIntValidator(1, 65535, m_ui->m_pEdtWebServerPort));

    if (!m_ui->label_10->text().endsWith(QLatin1Char(':')))
    {
        m_ui->label_10->setText(m_ui->label_10->text() + QStringLiteral(":"));
    }
    m_ui->lableRegistrationPort->setText(tr("Obrin CMS Port") + QStringLiteral(":"));
    m_ui->lableAlarmPort->setText(tr("Obrin AMS Port") + QStringLiteral(":"));

    connect(m_ui->m_pListWidget, &QListWidget::currentRowChanged, this, &CSystemOptionWidget::OnClickSytemOption);
    connect(m_ui->m_pbtnCallRing, &QPushButton::clicked, this, &CSystemOptionWidget::OnBtnCallRingClicked);
    connect(m_ui->pTestEmailBtn, &QPushButton::clicked, this, &CSystemOptionWidget::OnBtnTestEmailClicked);
    connect(m_ui->m_pChkAutoSyncTime, &QCheckBox::clicked, this, &CSystemOptionWidget::OnChkAutoSyncTime);
    connect(m_ui->m_pDefaultBtn, &QPushButton::clicked, this, &CSystemOptionWidget::OnDefault);
    connect(m_ui->m_pSaveBtn, &QPushButton::clicked, this, &CSystemOptionWidget::OnSave);
    // Takes away whatever the base dialog connected from this button to this object. Otherwise
    // that handling would run beside OnClose, and the dialog could close although OnClose wants to
    // keep it open.
    disconnect(GetCloseBtn(), &QPushButton::clicked, this, nullptr);
    connect(GetCloseBtn(), &QPushButton::clicked, this, &CSystemOptionWidget::OnClose);
    connect(m_ui->m_pSoundTableView, &CAlarmSoundWidget::SignalPlayAlarmSound, this,
            &CSystemOptionWidget::OnAlarmSoundPlay);
    // The signal is emitted on the worker thread. The queued connection carries it to the GUI
    // thread, where notices may be shown.
    connect(this, &CSystemOptionWidget::SignalTestEmailDone, this, &CSystemOptionWidget::OnTestEmailDone,
            Qt::QueuedConnection);
    setFixedSize(800, 725);

    LoadSystemCfg();

    const bool keyboard = ClientConfig()->IsEnableNetandJoystickCheck();
    // The page numbers assume the keyboard page is there. Without it the later rows move up by
    // one: Email is 7 and becomes row 6, while Toolbar is 4 and stays at 4.
    const int row =
        (keyboard || type < SystemOptionType::AlarmSound) ? static_cast<int>(type) : static_cast<int>(type) - 1;
    // This fires currentRowChanged, and OnClickSytemOption then shows and loads the page.
    m_ui->m_pListWidget->setCurrentRow(row);

    // Mouse events of an item view arrive at its viewport, so a filter on the list itself would
    // not see the presses.
    m_ui->m_pListWidget->viewport()->installEventFilter(this);
    m_ui->m_pListWidget->setWordWrap(true);
    // The view does not take ownership of a delegate; this one is freed as a child of the list.
    m_ui->m_pListWidget->setItemDelegate(new CWrappingRowDelegate(m_ui->m_pListWidget));
    WriteInfoLabels();

    for (QWidget* hidden :
         {static_cast<QWidget*>(m_ui->m_pChkEnableToolbar), static_cast<QWidget*>(m_ui->m_pCheckTemperatureInfor),
          static_cast<QWidget*>(m_ui->m_pChkEnableKeyAndJoy), static_cast<QWidget*>(m_ui->lableRegistrationPort),
          static_cast<QWidget*>(m_ui->m_pLineEditRegistrationPort), static_cast<QWidget*>(m_ui->lableAlarmPort),
          static_cast<QWidget*>(m_ui->m_pLineEditAlarmPort), static_cast<QWidget*>(m_ui->m_pLabelNginxPort),
          static_cast<QWidget*>(m_ui->m_pLineEditNginxPort)})
    {
        hidden->hide();
    }
    // The pages' check boxes keep to the page's width.
    for (QCheckBox* box : m_ui->m_pStackedWidget->findChildren<QCheckBox*>())
    {
        WrapText(box, 520);
    }
    // On the whole application, because the toolkit event handled in eventFilter may be addressed
    // to another object.
    qApp->installEventFilter(this);
}

CSystemOptionWidget::~CSystemOptionWidget()
{
    // Removed first, so that no event can reach eventFilter while the members it uses are being
    // torn down.
    qApp->removeEventFilter(this);
    StopSound();
    // Added or deleted sounds change the settings' working copy at once; unsaved, they must not reach the next
    // save of any other screen.
    if (m_pAlarmSoundPage != nullptr && m_pAlarmSoundPage->IsLoaded())
    {
        Settings()->GetSystemConfig()->RestoreSoundParam();
    }
    for (Tessel::CBaseSysOpt* page : m_pages)
    {
        delete page;
    }
}

SystemOptionType::Type CSystemOptionWidget::GetFirstPage() const
{
    return m_firstPage;
}

// Takes ownership of the page. The object and its row are added together so that both get the same
// index; the call order in LoadSystemCfg must follow the order of the stacked pages in the form.
void CSystemOptionWidget::AddPage(Tessel::CBaseSysOpt* page, const QString& text, const QString& icon)
{
    m_pages.push_back(page);
    m_ui->m_pListWidget->addItem(new QListWidgetItem(GetIcon(icon), text));
}

void CSystemOptionWidget::LoadSystemCfg()
{
    m_ui->m_pListWidget->clear();
    for (Tessel::CBaseSysOpt* page : m_pages)
    {
        delete page;
    }
    m_pages.clear();
    // A form page without a page object has to leave the stack, or the indexes after it would no
    // longer match m_pages. removeWidget does not delete it, so pointers in m_ui to its controls
    // stay valid.
    m_ui->m_pStackedWidget->removeWidget(m_ui->pageSystem);

    Ui::CSysOptWidget& ui = *m_ui;
    AddPage(new Tessel::CSysOptSysInfo(ui, this, m_lLoginID), tr("General"), QStringLiteral("General.png"));
    AddPage(new Tessel::CSysOptPreviewSettings(ui, this, m_lLoginID), tr("Preview and Playback"),
            QStringLiteral("Preview.png"));
    AddPage(new Tessel::CSysOptImage(ui, this, m_lLoginID), tr("Image"), QStringLiteral("Image.png"));
    AddPage(new Tessel::CSysOptFileSettings(ui, this, m_lLoginID), tr("File"), QStringLiteral("File.png"));
    AddPage(new Tessel::CSysOptToolbarSettings(ui, this, m_lLoginID), tr("Toolbar"), QStringLiteral("Toolbar.png"));
    m_ui->m_pStackedWidget->removeWidget(m_ui->pageNwkSet);
    if (ClientConfig()->IsEnableNetandJoystickCheck())
    {
        AddPage(new Tessel::CSysOptKeyboardJoystick(ui, this, m_lLoginID), tr("Keyboard And Joystick"),
                QStringLiteral("Keyboard.png"));
    }
    else
    {
        // Same rule as above: with the keyboard page gone, the alarm sound page is index 5 in the
        // list, in m_pages and in the stack alike.
        m_ui->m_pStackedWidget->removeWidget(m_ui->pageKey);
    }
    m_pAlarmSoundPage = new Tessel::CSysOptAlarmSound(ui, this, m_lLoginID);
    AddPage(m_pAlarmSoundPage, tr("Alarm Sound"), QStringLiteral("AlarmSound.png"));
    AddPage(new Tessel::CSysOptEmailSettings(ui, this, m_lLoginID), tr("Email"), QStringLiteral("Email.png"));
    // One plugin decides over both pages, so they appear or vanish together. They stand last, and
    // no earlier index depends on them.
    if (Tamber::CSingleton<tessel::CPluginManager>::Instance()->FindAppPlugin("AccessControllerPlugin") != nullptr)
    {
        AddPage(new Tessel::CSysOptVideoIntercomSettings(ui, this, m_lLoginID), tr("VideoIntercom"),
                QStringLiteral("Intercom.png"));
        AddPage(new Tessel::CSysOptAccessControlSettings(ui, this, m_lLoginID), tr("AccessControl"),
                QStringLiteral("AccessControl.png"));
    }
    else
    {
        m_ui->m_pStackedWidget->removeWidget(m_ui->pageIntercom);
        m_ui->m_pStackedWidget->removeWidget(m_ui->pageAccessControl);
    }
    for (int row = 0; row < m_ui->m_pListWidget->count(); ++row)
    {
        QListWidgetItem* entry = m_ui->m_pListWidget->item(row);
        entry->setToolTip(entry->text());
    }
}

void CSystemOptionWidget::WriteInfoLabels()
{
    m_ui->m_pGeneralInfoLabel->setText(
        DescriptionDocument(tr("Configure general settings of Tessel"), tr("(Log expired time, Alarm Window, etc.).")));
    m_ui->m_pPreviewInfoLabel->setText(DescriptionDocument(tr("Configure Preview and Playback settings of Tessel"),
                                                           tr("(Capture mode, download files, search record, etc.).")));
    m_ui->m_pImageInfoLabel->setText(
        DescriptionDocument(tr("Configure image settings of Tessel"), tr("(display scale, play performance, etc.).")));
    m_ui->m_pFileInfoLabel->setText(DescriptionDocument(
        tr("Configure the saving path for record files, captured images,"), tr("remote configuration files, etc.")));
    m_ui->m_pToolbarInfoLabel->setText(DescriptionDocument(
        tr("Configuration Preview and Playback toolbar settings of Tessel"), tr("(Show order, search state, etc.).")));
    m_ui->m_pKeyBoardLbl->setText(
        DescriptionDocument(tr("Configure keyboard COM joystick,"), tr("keyboard and USB joystick shortcuts, etc.")));
    m_ui->m_pAlarmSoundInfoLabel->setText(
        DescriptionDocument(tr("Configure alarm sound for motion detection, video abnormal,"),
                            tr("alarm input and device abnormal, etc.")));
    m_ui->m_pEmailInfoLabel->setText(
        DescriptionDocument(tr("Configure Email sending/receiving parameters."), QString()));
    m_ui->m_plabelVideoIntercom->setText(DescriptionDocument(tr("Configure VideoIntercom parameters."), QString()));
    m_ui->m_pAccessControlLabel->setText(DescriptionDocument(tr("Configure AccessControl parameters."), QString()));
    m_ui->m_pServerAuthLabel->setText(DescriptionDocument(tr("Configure Server Component Authentication Certification"),
                                                          tr("(Export or Import the certification).")));
    m_ui->m_pKeyboardJoystickLbl->setText(tr("Keyboard And USB Joystick Settings") + QStringLiteral(":"));
    m_ui->m_pTableView->setFocusPolicy(Qt::NoFocus);
}

Tessel::CBaseSysOpt* CSystemOptionWidget::CurrentPage() const
{
    // Goes by the stack and not by the row of the list, since the stack shows which page the
    // operator has been editing. An empty stack gives -1 and hence null.
    const int index = m_ui->m_pStackedWidget->currentIndex();
    return index >= 0 && index < static_cast<int>(m_pages.size()) ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

// The null test matters while m_pAlarmSoundPage is itself null: two null pointers would otherwise
// compare as a match. Callers use this to decide whether a refused check needs the notice about
// the sound name.
bool CSystemOptionWidget::IsAlarmSoundPage(const Tessel::CBaseSysOpt* page) const
{
    return page != nullptr && page == m_pAlarmSoundPage;
}

void CSystemOptionWidget::OnClickSytemOption(int row)
{
    // The list reports row -1 when it has no current entry, for instance after it was cleared.
    if (row < 0 || row >= static_cast<int>(m_pages.size()))
    {
        return;
    }
    m_ui->m_pStackedWidget->setCurrentIndex(row);
    Tessel::CBaseSysOpt* page = m_pages[static_cast<std::size_t>(row)];
    // Only a page that is not loaded yet is read, so coming back to a page keeps what its widgets
    // show. The stack has already moved on by now: a page that fails to load is still displayed,
    // together with the notice.
    if (!page->IsLoaded() && !page->Load())
    {
        Notices()->ShowInfoAtRightBottomANDAddEvent(
            tr("Failed to Load %1.").arg(m_ui->m_pListWidget->item(row)->text()), this);
    }
}

// Returns whether the switch to another page may go ahead. The one case for false is an operator
// who chose to save input that the check refuses; the page then stays in front with the edits in
// place.
bool CSystemOptionWidget::LeaveCurrentPage()
{
    Tessel::CBaseSysOpt* page = CurrentPage();
    if (page == nullptr || !page->IsChanged())
    {
        return true;
    }
    // Without the right nothing may be written: the edits are dropped.
    if (!m_bHasWritePermission)
    {
        page->Load();
        return true;
    }
    if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("Do you want to save the modified system settings?"), this, QPixmap()) == 1)
    {
        if (!page->CheckInputValid())
        {
            if (IsAlarmSoundPage(page))
            {
                Notices()->ShowInfoAtRightBottomANDAddEvent(AlarmNameNotCorrectText(), this);
            }
            return false;
        }
        SaveAndPrompt(page);
        return true;
    }
    // Declined edits are overwritten from the settings. If they stayed in the widgets, IsChanged
    // would still be true and the question would come again on the next visit.
    page->Load();
    return true;
}

bool CSystemOptionWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows an event before the list sees it. The question about unsaved edits
    // can therefore be settled before the selection moves, and a refusal leaves the list and the
    // stack in step.
    if (watched == m_ui->m_pListWidget->viewport())
    {
        switch (event->type())
        {
        case QEvent::MouseButtonPress:
        {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            QListWidgetItem* entry = m_ui->m_pListWidget->itemAt(mouse->pos());
            // A press on the empty area below the rows must not disturb the current entry.
            if (entry == nullptr)
            {
                return true;
            }
            // A press on the page already shown leaves nothing, so no question is asked.
            if (m_ui->m_pListWidget->row(entry) == m_ui->m_pStackedWidget->currentIndex())
            {
                return false;
            }
            return !LeaveCurrentPage();
        }
        case QEvent::MouseButtonDblClick:
        // Dragging with the button held could move the selection to another row without passing
        // through LeaveCurrentPage.
        case QEvent::MouseMove:
            return true;
        default:
            return false;
        }
    }
    // Code 1 clears the box and code 0 sets it; other codes change nothing. The cast guards
    // against an event that merely carries the same type number. The event then still goes on to
    // the base class.
    if (event->type() == OxelGUIToolkit::CGUIToolkEvent::kEventType)
    {
        if (const auto* toolkit = dynamic_cast<const OxelGUIToolkit::CGUIToolkEvent*>(event))
        {
            if (toolkit->GetCode() == 1)
            {
                m_ui->m_pChkPromoteRisk->setChecked(false);
            }
            else if (toolkit->GetCode() == 0)
            {
                m_ui->m_pChkPromoteRisk->setChecked(true);
            }
        }
    }
    return OxelGUIToolkit::CBaseDialog::eventFilter(watched, event);
}

void CSystemOptionWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    // QDialog answers Return and Enter by clicking its default button. Leaving these keys out
    // keeps an Enter typed in a field from setting off a button.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        event->ignore();
        return;
    default:
        OxelGUIToolkit::CBaseDialog::keyPressEvent(event);
    }
}

void CSystemOptionWidget::closeEvent(QCloseEvent* event)
{
    // Silences the sound as soon as the window is closed; the destructor does the same for the
    // other ways out.
    StopSound();
    OxelGUIToolkit::CBaseDialog::closeEvent(event);
}

// Saves without asking IsChanged, so an untouched page is written as well. The right is tested
// here again and not left to the disabled button alone.
void CSystemOptionWidget::OnSave()
{
    Tessel::CBaseSysOpt* page = CurrentPage();
    if (page == nullptr || !m_bHasWritePermission)
    {
        return;
    }
    if (page->CheckInputValid())
    {
        SaveAndPrompt(page);
    }
    else if (IsAlarmSoundPage(page))
    {
        Notices()->ShowInfoAtRightBottomANDAddEvent(AlarmNameNotCorrectText(), this);
    }
}

// Expects input that has passed CheckInputValid. The page fills in the result, the save is logged,
// and the flags then decide the text of the notice.
void CSystemOptionWidget::SaveAndPrompt(Tessel::CBaseSysOpt* page)
{
    Tessel::CBaseSysOpt::SavedResult result;
    bool saved = true;
    try
    {
        // The return value is not used: result.nResult carries the outcome, as 1 for stored and -1
        // for failed.
        page->Save(result);
    }
    catch (...)
    {
        TLOG_ERROR(kLogCategory, "dbError: local param saving failed.");
        saved = false;
    }
    // Whatever the result: a save that broke off may have stored part of the page.
    if (CPublicClientController* controller = Controller())
    {
        controller->WriteOtherLog(tessel::OperationLogStruct::LOCAL_PARAM_CONFIG);
    }
    if (!saved)
    {
        return;
    }
    if (result.nResult == -1)
    {
        Notices()->ShowInfoAtRightBottomANDAddEvent(SaveFailedText(), this);
        return;
    }
    // Any value other than 1 or -1 ends here without a notice.
    if (result.nResult != 1)
    {
        return;
    }
    // Each flag adds its own sentence, so several can follow one another. With bRestart and
    // bReplay set, the notice has the success text, then the one about the restart, then the one
    // about replaying.
    QString text = tr("Save successful.");
    if (result.bRestart)
    {
        text += tr("Vedio saving path has changed, it will take effect after restart client.");
    }
    if (result.bReconnect)
    {
        text += tr("It will take effect after reconnecting.");
    }
    if (result.bVCAOnlyChanged)
    {
        // WrapText may have put line breaks into this check box's text; within the notice they
        // have to be spaces again.
        text += m_ui->m_pChkOnlyPlayVCA->text().replace(QLatin1Char('\n'), QLatin1Char(' ')) + tr("has changed") +
                QStringLiteral(",") + tr("It will take effect after research VCA record.");
    }
    if (result.bSearchCameraModeChanged)
    {
        text += tr("Search File Camera Mode has changed") + tr("It will take effect after research record.");
    }
    if (result.bStreamOffsetChanged)
    {
        text += tr("Event Playback Stream Offset has changed") + tr("It will take effect after research Event record.");
    }
    if (result.bReplay)
    {
        text += tr("The play performance modified, please replay the videos.");
    }
    if (result.bRePreview)
    {
        text += tr("The network performance modified, please re-preview.");
    }
    if (result.bRegistrationPortChanged)
    {
        text += tr("Obrin Port has changed") + QStringLiteral(", ") + tr("it will take effect after restart client.");
    }
    if (result.bWebServerPortChanged)
    {
        text +=
            tr("Web Server Port has changed") + QStringLiteral(", ") + tr("it will take effect after restart client.");
    }
    Notices()->ShowInformationAtScreenRightBottom(text, this, false, false, false);
}

void CSystemOptionWidget::OnDefault()
{
    if (!m_bHasWritePermission ||
        OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("Do you want to recover default system settings?"), this, QPixmap()) != 1)
    {
        return;
    }
    tessel::CSystemManager* settings = Settings();
    // Kept from before the reset, because after Default the old path is gone and the change could
    // no longer be noticed.
    const std::string videoPath = settings->GetSystemConfig()->GetVideoSavedPath();
    try
    {
        settings->GetSystemConfig()->Default();
        settings->GetEmailConfig()->Default();
        settings->GetKeyboardConfig()->Default();
        settings->GetJoystickConfig()->Default();
        settings->GetUSBKeyboardConfig()->Default();
        settings->GetToolbarConfig()->Default();
    }
    catch (const std::exception&)
    {
        TLOG_ERROR(kLogCategory, "dbError: local param saving failed.");
        return;
    }
    // The web server port belongs to the client configuration and not to the settings manager, so
    // none of the Default calls above covers it.
    ClientConfig()->SaveConfigXml(Vistrel::CClientConfigManager::WebServerPort, QStringLiteral("80"), false);
    // All pages are read again, including those not visited yet, so that no widget keeps an older
    // value that IsChanged would later take for an edit.
    for (Tessel::CBaseSysOpt* page : m_pages)
    {
        page->Load();
    }
    if (settings->GetSystemConfig()->GetVideoSavedPath() != videoPath)
    {
        OxelGUIToolkit::CWarningDlg::ShowMessageInfo(
            tr("Information"), tr("Vedio saving path has changed, it will take effect after restart client."), this,
            QPixmap());
    }
    if (CPublicClientController* controller = Controller())
    {
        controller->WriteOtherLog(tessel::OperationLogStruct::LOCAL_PARAM_CONFIG);
    }
}

// The question comes only for a changed page and an operator with the right. Declined edits need
// no reload as in LeaveCurrentPage, since the widgets go away with the dialog.
void CSystemOptionWidget::OnClose()
{
    Tessel::CBaseSysOpt* page = CurrentPage();
    if (page != nullptr && page->IsChanged() && m_bHasWritePermission &&
        OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("Do you want to save the modified system settings?"), this, QPixmap()) == 1)
    {
        if (!page->CheckInputValid())
        {
            if (IsAlarmSoundPage(page))
            {
                Notices()->ShowInfoAtRightBottomANDAddEvent(AlarmNameNotCorrectText(), this);
            }
            // The check refused the input: the dialog stays open so that it can be corrected.
            return;
        }
        SaveAndPrompt(page);
    }
    reject();
}

void CSystemOptionWidget::OnChkAutoSyncTime()
{
    // Changes only whether the time can be edited; nothing is stored or started here.
    m_ui->m_pEditSyncTime->setEnabled(m_ui->m_pChkAutoSyncTime->isChecked());
}

void CSystemOptionWidget::OnBtnCallRingClicked()
{
    // Taken from the box and not from the settings, so a ring tone can be heard before it is
    // saved.
    const QString path = OxelGUIToolkit::GetTargetPathFile(m_ui->m_pcbCallRing->currentText());
    if (IsPlayableFile(path))
    {
        PlaySound(path);
        return;
    }
    Notices()->ShowInformationAtScreenRightBottom(
        tr("Local Parameters Settings") + QStringLiteral(" ") + tr("File does not exist."), this, false, false, false);
}

void CSystemOptionWidget::OnAlarmSoundPlay(const QString& path)
{
    // A row without a sound is no error, so no notice is shown.
    if (path.isEmpty())
    {
        return;
    }
    const QString file = OxelGUIToolkit::GetTargetPathFile(path);
    if (IsPlayableFile(file))
    {
        PlaySound(file);
        return;
    }
    OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(
        tr("Local Parameters Settings") + QStringLiteral(" ") + tr("File does not exist."), this, false, false, false);
}

// The reset makes a second call harmless, which matters because closing, destroying and playing
// all come through here.
void CSystemOptionWidget::StopSound()
{
    if (m_pSound)
    {
        m_pSound->Stop();
        m_pSound.reset();
    }
}

void CSystemOptionWidget::PlaySound(const QString& path)
{
    // The previous sound ends first, so two never play over each other. If Create yields nothing,
    // m_pSound stays empty and the click is silent.
    StopSound();
    m_pSound = Tessel::CAlarmSound::Create(path);
    if (m_pSound)
    {
        m_pSound->Play();
    }
}

// Works on what the page shows, saved or not. It checks the right and the required fields, builds
// a TestMail, then lets RunTestEmail send it on a worker while a wait is displayed. Early returns
// leave m_pTestMail untouched.
void CSystemOptionWidget::OnBtnTestEmailClicked()
{
    CPublicClientController* controller = Controller();
    if (controller == nullptr ||
        !controller->CheckOtherOperRight(tessel::Permission::PERMISSION_SEND_EMAIL, this, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    Ui::CSysOptWidget& ui = *m_ui;
    if (ui.m_pEditSmtpPort->text().isEmpty())
    {
        OxelGUIToolkit::CToolTip::ShowText(ui.m_pEditSmtpPort->mapToGlobal(QPoint(0, 0)),
                                           tr("SMTP port No. ranges from 0 to 65535."), nullptr);
        return;
    }
    std::vector<std::string> receivers;
    for (const QLineEdit* edit :
         {static_cast<QLineEdit*>(ui.m_pEditEmailTo1), static_cast<QLineEdit*>(ui.m_pEditEmailTo2),
          static_cast<QLineEdit*>(ui.m_pEditEmailTo3)})
    {
        const QString receiver = edit->text().trimmed();
        // Blank fields are skipped, so it is enough to fill any one of the three.
        if (!receiver.isEmpty())
        {
            receivers.push_back(receiver.toUtf8().toStdString());
        }
    }
    if (receivers.empty())
    {
        OxelGUIToolkit::CToolTip::ShowText(ui.m_pEditEmailTo1->mapToGlobal(QPoint(0, 0)),
                                           tr("At least one receiver needed."), nullptr);
        return;
    }

    auto mail = std::make_shared<TestMail>();
    tagNET_UTILS_SMTP_PARAM& param = mail->param;
    // STARTTLS is the remaining case: it is used when neither the Off nor the SSL button is
    // checked.
    param.iEncryptType = ui.m_pRadioOff->isChecked()   ? NET_SMTP_ENCRYPT_NONE
                         : ui.m_pRadioSSL->isChecked() ? NET_SMTP_ENCRYPT_SSL
                                                       : NET_SMTP_ENCRYPT_STARTTLS;
    param.dwVersion = 1;
    bool fits = CopyField(param.szServer, OxelGUIToolkit::ConvertFromUnicode(ui.m_pEditSmtpServer->text()));
    param.wPort = static_cast<unsigned short>(ui.m_pEditSmtpPort->text().toInt());
    // One text that is too long is enough to turn fits false for good; a later copy that succeeds
    // cannot set it back.
    fits = CopyField(param.szSender, OxelGUIToolkit::ConvertFromUnicode(ui.m_pEditEmailFrom->text())) && fits;
    fits = CopyField(param.szSubject, tr("Email Test").toUtf8().toStdString()) && fits;
    const bool auth = ui.m_pCheckBoxServerAuth->isChecked();
    if (auth)
    {
        fits = CopyField(param.szUserName, OxelGUIToolkit::ConvertFromUnicode(ui.m_pEditUserName->text())) && fits;
        fits = CopyField(param.szPassword, OxelGUIToolkit::ConvertFromUnicode(ui.m_pEditPassword->text())) && fits;
    }
    param.iServerAuth = auth ? 1 : 0;
    param.dwConnectTimeout = 30000;
    param.dwSendTimeout = 30000;
    param.dwRecvTimeout = 30000;
    if (!fits)
    {
        // Nothing has been started yet, so the handler is called directly. The operator gets the
        // same kind of failure notice as for an exchange that went wrong.
        OnTestEmailDone(NET_UTILS_ERROR_PARAMETER, QString());
        return;
    }

    mail->text = tr("Email test send successful.").toUtf8().toStdString();
    mail->body.dwBodyType = 0;
    // Set only after mail->text has its final value, as a later assignment could move the
    // characters. The length below counts the closing NUL.
    mail->body.pBody = mail->text.c_str();
    mail->body.dwBodyLength = static_cast<unsigned int>(mail->text.size() + 1);
    mail->receivers = std::move(receivers);

    // On a worker behind the wait, the outcome queued back. One deadline from the click holds the whole exchange, so
    // a server that answers a byte now and then cannot stretch it; the wait's Cancel ends it at once.
    m_pTestMail = mail;
    QTimer deadline;
    deadline.setSingleShot(true);
    // The lambda holds its own reference, so the record outlives any late timeout. With this
    // dialog as the context object, it runs on the GUI thread.
    connect(&deadline, &QTimer::timeout, this, [mail] { EndTestEmail(*mail, NET_UTILS_ERROR_TIMEOUT); });
    // A negative setting counts as 0, which fires as soon as events are processed.
    deadline.start(std::max(0, m_iTestEmailDeadlineMs));
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CSystemOptionWidget::RunTestEmail, SLOT(OnCancelTestEmail()), this, QString::fromLatin1(kWaitAnimation),
        tr("Processing..."));
    // The exchange is over, so the timer must not end it any more. Dropping m_pTestMail then turns
    // a late Cancel into a no-op.
    deadline.stop();
    m_pTestMail.reset();
}

void CSystemOptionWidget::RunTestEmail()
{
    // Set before the worker started and kept until it has returned.
    const std::shared_ptr<TestMail> mail = m_pTestMail;
    const int code = SendTestEmail(mail->param, mail->body, mail->receivers, mail.get());
    // The server's reply is passed on only when the exchange itself failed. After a cancel or a
    // timeout the cause lies on this side, and a reply would mislead.
    const bool byServer = code != 0 && code != kTestEmailCancelled && code != NET_UTILS_ERROR_TIMEOUT;
    emit SignalTestEmailDone(code, byServer ? QString::fromUtf8(NET_SMTPCLIENT_GetLastReply()) : QString());
}

void CSystemOptionWidget::OnCancelTestEmail()
{
    if (m_pTestMail)
    {
        EndTestEmail(*m_pTestMail, kTestEmailCancelled);
    }
}

// Called on the GUI thread by the timer or by Cancel. It notes why the exchange ends and takes the
// handle away from the worker. If the worker has no handle yet, the code alone is left behind and
// SendTestEmail finds it before anything is sent.
void CSystemOptionWidget::EndTestEmail(TestMail& mail, int code)
{
    int handle = -1;
    {
        std::lock_guard<std::mutex> lock(mail.mutex);
        // The first reason wins: a Cancel pressed after the deadline has struck neither changes
        // the code nor destroys the handle again.
        if (mail.ending != 0)
        {
            return;
        }
        mail.ending = code;
        // The swap leaves -1 in the record, which tells the worker that the handle is no longer
        // its to destroy.
        std::swap(handle, mail.handle);
    }
    // A send in flight on the handle gives up within a moment, whatever the server does.
    if (handle != -1)
    {
        // Done outside the lock, so that the worker is not held up at the mutex while the handle
        // is being closed.
        NET_SMTPCLIENT_Destroy(handle);
    }
}

void CSystemOptionWidget::OnTestEmailDone(int code, const QString& reply)
{
    if (code == 0)
    {
        Notices()->ShowInformationAtScreenRightBottom(tr("Email test send successful."), this, false, false, false);
        return;
    }
    // The operator ended it himself and needs no notice.
    if (code == kTestEmailCancelled)
    {
        return;
    }
    QString text = tr("Failed to send email.");
    // A step that failed without a code has no text of its own; "No error." after a failure would be false.
    if (code != kFailedWithoutCode)
    {
        // GetErrorInfo takes no code, so the code has to be set as the last error directly before
        // the call.
        Tamber::Error::SetLastError(17, code);
        if (CPublicClientController* controller = Controller())
        {
            const QString reason = controller->GetErrorInfo();
            text += reason.isEmpty() ? QString() : QStringLiteral(" ") + reason;
        }
    }
    Notices()->ShowInfoAtRightBottomANDAddEvent(text + CEmailManager::ServerSaid(reply.toStdString()), this);
}

int CSystemOptionWidget::SendTestEmail(const tagNET_UTILS_SMTP_PARAM& param, const tagSMTP_MAIL_BODY& body,
                                       const std::vector<std::string>& receivers)
{
    // Without a TestMail there is no handle to share: the exchange cannot be cancelled and is
    // limited only by the timeouts in param.
    return SendTestEmail(param, body, receivers, nullptr);
}

// Blocks until the mail is sent or has failed. Returns 0 on success, the code the exchange was
// ended with, the library's error code, or kFailedWithoutCode if a step failed and the library
// named no error.
int CSystemOptionWidget::SendTestEmail(const tagNET_UTILS_SMTP_PARAM& param, const tagSMTP_MAIL_BODY& body,
                                       const std::vector<std::string>& receivers, TestMail* mail)
{
    const std::string name = OxelGUIToolkit::ConvertFromUnicode(tr("Test attachment name") + QStringLiteral(".txt"));
    const std::string content = OxelGUIToolkit::ConvertFromUnicode(tr("Test attachment content."));
    // Each step's own result decides; its code is only what the failure is told with.
    bool failed = false;
    int code = 0;
    // The error is fetched right after the failing call, before another library call can replace
    // it. Handing the result back lets the steps be chained.
    const auto step = [&failed, &code](bool done)
    {
        if (!done)
        {
            failed = true;
            code = NET_UTILS_GetLastError();
        }
        return done;
    };
    const int handle = NET_SMTPCLIENT_Create(&param);
    if (!step(handle != -1))
    {
        return code != 0 ? code : kFailedWithoutCode;
    }
    if (mail != nullptr)
    {
        // Testing the ending and publishing the handle happen under one lock. Otherwise an end
        // that came in between would find no handle to destroy and the mail would still go out.
        std::unique_lock<std::mutex> lock(mail->mutex);
        if (mail->ending != 0)
        {
            // Ended before the handle was known: nothing is sent.
            const int ending = mail->ending;
            lock.unlock();
            NET_SMTPCLIENT_Destroy(handle);
            return ending;
        }
        // From here on the GUI thread may destroy the handle at any moment, also during a call
        // below; that call then fails and is sorted out at the end.
        mail->handle = handle;
    }
    for (const std::string& receiver : receivers)
    {
        // One refused receiver stops the whole mail; it is not sent to the others.
        if (!step(NET_SMTPCLIENT_AddRecipient(handle, 0, receiver.c_str(), 0)))
        {
            break;
        }
    }
    if (!failed)
    {
        // The chain stops at the first step that fails, so the code kept is that of the real cause
        // and not of a follow-up error.
        step(NET_SMTPCLIENT_AddAttachment(handle, 1, name.c_str(), content.c_str(),
                                          static_cast<int>(content.size() + 1))) &&
            step(NET_SMTPCLIENT_SetMailBody(handle, &body)) && step(NET_SMTPCLIENT_SendMail(handle, 0, 0));
    }
    int ending = 0;
    bool held = true;
    if (mail != nullptr)
    {
        std::lock_guard<std::mutex> lock(mail->mutex);
        ending = mail->ending;
        held = mail->handle != -1;
        // The worker takes the handle back, so an EndTestEmail that arrives now finds -1 and
        // destroys nothing. Together with held this makes sure that the handle is destroyed
        // exactly once.
        mail->handle = -1;
    }
    // The GUI thread destroyed a handle it ended.
    if (held)
    {
        NET_SMTPCLIENT_Destroy(handle);
    }
    // Success is tested before the ending: a mail that went out just as the operator cancelled or
    // the deadline struck is reported as sent.
    if (!failed)
    {
        return 0;
    }
    // A handle destroyed from outside makes the running step fail with some code of its own. The
    // reason for the ending is the true one and goes first.
    if (ending != 0)
    {
        return ending;
    }
    return code != 0 ? code : kFailedWithoutCode;
}
