#include "playwindow/ui/CameraStateWindow.h"

#include "ui_CameraStateWindow.h"

#include "ui/Public/PublicWidget/FontStepDown.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/NetAppAbility.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Error.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QMetaType>
#include <QtCore/QThread>
#include <QtCore/QTime>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>

#include <algorithm>

static void InitCameraStateWindowResources()
{
    Q_INIT_RESOURCE(CameraStateWindow);
}

namespace
{
constexpr unsigned int kStackBytes = 0x1000000;
constexpr int kColumnWidths[] = {70, 70, 70, 70, 70, 70, 50};
// The time and the three state columns; the counts are short, and the bitrate is the last column, which stretches.
constexpr int kFittedColumns = 4;

// The headers are wider than their fixed columns: they wrap, in a font small enough for their longest words.
void FitHeaders(QTableWidget* table)
{
    QHeaderView* header = table->horizontalHeader();
    header->setDefaultAlignment(Qt::Alignment(static_cast<int>(Qt::AlignCenter) | static_cast<int>(Qt::TextWordWrap)));
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
    const auto room = [&](int column) { return kColumnWidths[column] - margins; };
    const auto fits = [&](const QFont& font)
    {
        const QFontMetrics metrics(font);
        for (int column = 0; column < table->columnCount(); ++column)
        {
            for (const QString& word : table->horizontalHeaderItem(column)->text().split(QLatin1Char(' ')))
            {
                if (metrics.horizontalAdvance(word) > room(column))
                {
                    return false;
                }
            }
        }
        return true;
    };
    QFont font = header->font();
    Tessel::StepFontDown(font, font.pointSizeF(), Tessel::LastFontStep::Whole, fits);
    header->setFont(font);
    const QFontMetrics metrics(font);
    int height = metrics.height();
    for (int column = 0; column < table->columnCount(); ++column)
    {
        QTableWidgetItem* item = table->horizontalHeaderItem(column);
        item->setToolTip(item->text());
        height = std::max(
            height, metrics.boundingRect(QRect(0, 0, room(column), 1000), Qt::TextWordWrap, item->text()).height());
    }
    header->setMinimumHeight(height + margins);
}

QString CameraName(const tessel::ICamera* camera)
{
    return camera != nullptr ? OxelGUIToolkit::ConvertToUnicode(camera->GetCameraName().c_str()) : QString();
}
} // namespace

CCameraStateWindow::CCameraStateWindow(QWidget* parent)
    : OxelGUIToolkit::CBaseDialog(parent), m_pUi(new Ui_CCameraStateWindow), m_pTimer(new QTimer(this)),
      m_pThread(new QThread(this)), m_pWorker(new CUpdateStreamStateObj)
{
    InitCameraStateWindowResources();
    qRegisterMetaType<ID>("ID");
    m_pUi->setupUi(GetSetUpUiWidget());
    // Its designed width is a floor: the caption is read whole in the client's font.
    QLabel* caption = m_pUi->label_2;
    caption->ensurePolished();
    caption->setFixedWidth(std::max(caption->minimumWidth(), caption->sizeHint().width()));
    const QStringList headers = {
        tr("Time"),           tr("Record Status"),       tr("Signal Status"), tr("Hardware Status"),
        tr("Connect Number"), tr("Connected IP Camera"), tr("Video Bitrate")};
    QTableWidget* table = m_pUi->m_pTableStreamState;
    table->setColumnCount(headers.size());
    table->setHorizontalHeaderLabels(headers);
    for (int column = 0; column < headers.size(); ++column)
    {
        table->setColumnWidth(column, kColumnWidths[column]);
    }
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FitHeaders(table);
    m_pUi->m_pBtnShowIP->setVisible(false);
    m_pUi->m_pLabelLinkedIP->setVisible(false);

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(600, 420);
    SetTitle(tr("Camera State"));
    SetCloseBtnVisible(true);

    m_pTimer->setInterval(kRefreshMs);
    m_pThread->setStackSize(kStackBytes);
    m_pWorker->moveToThread(m_pThread);

    disconnect(GetCloseBtn(), &QPushButton::clicked, this, nullptr);
    connect(GetCloseBtn(), &QPushButton::clicked, this, &CCameraStateWindow::OnClickedCloseBtn);
    connect(m_pTimer, &QTimer::timeout, this, &CCameraStateWindow::OnTimerUpdateStreamState);
    connect(this, &CCameraStateWindow::SignalStartUpdate, m_pWorker, &CUpdateStreamStateObj::OnStartUpdate);
    connect(m_pWorker, &CUpdateStreamStateObj::SignalUpdateStreamStateFinish, this,
            &CCameraStateWindow::OnUpdateFinish);
    connect(m_pWorker, &CUpdateStreamStateObj::SignalUpdateStreamStateFailed, this,
            &CCameraStateWindow::OnUpdateFailed);
}

CCameraStateWindow::~CCameraStateWindow()
{
    StopUpdate();
    EndThread();
    delete m_pUi;
}

void CCameraStateWindow::SetCamera(tessel::ICamera* camera)
{
    if (camera == nullptr || camera != m_pCamera)
    {
        StopUpdate();
    }
    m_pCamera = camera;
    const QString name = CameraName(camera);
    m_pUi->m_pCameraNameLabel->setText(name);
    m_pUi->m_pCameraNameLabel->setToolTip(name);
    if (camera != nullptr)
    {
        UpdateBitrateColumn();
    }
}

void CCameraStateWindow::UpdateBitrateColumn()
{
    Cravel::NetAppAbility ability{std::string()};
    unsigned int status = 0;
    const bool known = Cravel::NetAppAbility::GetNetAppAbility(ability, status, m_pCamera->GetUserID(), std::string());
    QTableWidget* table = m_pUi->m_pTableStreamState;
    if (known && ability.bValid && ability.bSupportBitrate)
    {
        table->setColumnHidden(kBitrateColumn, false);
        table->setColumnWidth(kBitrateColumn - 1, 70);
        table->setColumnWidth(kBitrateColumn, 50);
    }
    else
    {
        table->setColumnHidden(kBitrateColumn, true);
    }
}

bool CCameraStateWindow::StartUpdate()
{
    if (m_pCamera == nullptr)
    {
        return false;
    }
    const auto* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    if (facade != nullptr && facade->IsZeroChannel(m_pCamera))
    {
        return false;
    }
    if (!m_pThread->isRunning())
    {
        m_pThread->start(QThread::InheritPriority);
    }
    if (!m_pTimer->isActive())
    {
        m_pTimer->start(kRefreshMs);
    }
    if (m_pUi->m_pTableStreamState->rowCount() == 0)
    {
        OnTimerUpdateStreamState();
    }
    return true;
}

void CCameraStateWindow::EndThread()
{
    if (!m_pThread->isRunning())
    {
        delete m_pWorker;
        return;
    }
    // Whoever ends last frees both: the thread deletes its worker as it finishes, the window's thread the thread.
    connect(m_pThread, &QThread::finished, m_pWorker, &QObject::deleteLater);
    connect(m_pThread, &QThread::finished, m_pThread, &QObject::deleteLater);
    m_pThread->quit();
    if (!m_pThread->wait(kEndWaitMs))
    {
        // Still in a device call: it ends on its own, and its results have no window to reach.
        m_pThread->setParent(nullptr);
    }
}

void CCameraStateWindow::StopUpdate()
{
    if (m_pTimer->isActive())
    {
        m_pTimer->stop();
    }
    // A device call under way goes on; its result, of no camera now served, is dropped.
    m_pWorker->SetCameraInfo(CUpdateStreamStateObj::kNoCamera);
    m_pUi->m_pTableStreamState->setRowCount(0);
    m_strLinkedIP.clear();
    // The addresses were the last camera's: a camera that gives no sample must not show them.
    m_pUi->m_pBtnShowIP->setToolTip(QString());
    m_pUi->m_pBtnShowIP->setVisible(false);
    m_pUi->m_pLabelLinkedIP->setVisible(false);
}

void CCameraStateWindow::CloseCameraStateWindow()
{
    SetCamera(nullptr);
    hide();
}

void CCameraStateWindow::OnClickedCloseBtn()
{
    CloseCameraStateWindow();
}

void CCameraStateWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Escape:
        OnClickedCloseBtn();
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        accept();
        break;
    default:
        break;
    }
    OxelGUIToolkit::CBaseDialog::keyPressEvent(event);
}

void CCameraStateWindow::ClearStreamInfo()
{
    m_pUi->m_pCameraNameLabel->setText(QString());
    m_pUi->m_pCameraNameLabel->setToolTip(QString());
}

void CCameraStateWindow::OnTimerUpdateStreamState()
{
    if (m_pCamera == nullptr)
    {
        m_pTimer->stop();
        ClearStreamInfo();
        return;
    }
    if (!m_pCamera->IsEnable() || !m_pCamera->IsOnline())
    {
        return;
    }
    m_pWorker->SetCameraInfo(m_pCamera->GetCameraID());
    emit SignalStartUpdate(m_pCamera->GetUserID(), m_pCamera->GetCameraID(),
                           static_cast<unsigned int>(m_pCamera->GetChannelNo()),
                           static_cast<unsigned int>(m_pCamera->GetStartAChanNo()), CameraName(m_pCamera));
}

void CCameraStateWindow::OnUpdateFinish(ID cameraID, int record, int signal, int hardware, int clients, int ipLinks,
                                        int bitrateKbps, const QString& addresses)
{
    if (m_pCamera == nullptr)
    {
        ClearStreamInfo();
        return;
    }
    if (cameraID != m_pCamera->GetCameraID())
    {
        return;
    }
    m_strLinkedIP = addresses;
    QString tip;
    for (const QString& address : addresses.split(QLatin1Char('#'), Qt::SkipEmptyParts))
    {
        tip += address + QLatin1Char('\n');
    }
    const bool listed = !tip.isEmpty();
    m_pUi->m_pBtnShowIP->setVisible(listed);
    m_pUi->m_pLabelLinkedIP->setVisible(listed);
    m_pUi->m_pBtnShowIP->setToolTip(tip);
    InsertData(record, signal, hardware, clients, ipLinks, bitrateKbps);
}

void CCameraStateWindow::InsertData(int record, int signal, int hardware, int clients, int ipLinks, int bitrateKbps)
{
    QTableWidget* table = m_pUi->m_pTableStreamState;
    if (table->rowCount() >= m_iMaxRows)
    {
        table->removeRow(table->rowCount() - 1);
    }
    table->insertRow(0);
    const QString texts[] = {QTime::currentTime().toString(QStringLiteral("hh:mm:ss")),
                             record != 0 ? tr("Record") : tr("No Record"),
                             signal != 0 ? tr("Loss") : tr("Normal"),
                             hardware != 0 ? tr("Exception") : tr("Normal"),
                             QString::number(clients),
                             QString::number(ipLinks),
                             QString::number(bitrateKbps) + QStringLiteral("Kbps")};
    for (int column = 0; column < 7; ++column)
    {
        auto* item = new QTableWidgetItem(texts[column]);
        item->setToolTip(texts[column]);
        table->setItem(0, column, item);
    }
    // The designed widths are a floor: the time and the state words are read whole in the client's font and style.
    const QAbstractItemView* view = table;
    for (int column = 0; column < kFittedColumns; ++column)
    {
        table->setColumnWidth(column, std::max(table->columnWidth(column), view->sizeHintForColumn(column)));
    }
}

void CCameraStateWindow::OnUpdateFailed(QString cameraName, unsigned int error)
{
    // A stop does not wait for a slow device: a query of a camera no longer shown may still fail.
    if (m_pCamera == nullptr || cameraName != CameraName(m_pCamera))
    {
        return;
    }
    Tamber::Error::SetLastError(1, static_cast<int>(error));
    const auto* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowLastErrorInfo(
        facade != nullptr ? facade->GetErrorInfo() : QString(), cameraName, tr("Get stream state failed."), this);
}
