#include "ui/SystemOption/SysOptToolbarSettings.h"

#include "logical/System/SystemManager.h"
#include "logical/System/ToolbarConfig.h"
#include "ui_SystemOptionWidget.h"

#include <OxelGUIToolkit/ToolIconView.h>
#include <Tamber/Singleton.h>

#include <QtGui/QPixmap>

namespace Tessel
{
namespace
{
constexpr int kPreviewPlaces = 8;

struct ToolInfo
{
    const char* name;
    const char* stem;
};

const ToolInfo kTools[tessel::ToolbarStruct::PLACE_COUNT] = {
    {QT_TRANSLATE_NOOP("Tessel::CSysOptToolbarSettings", "Stop Preview"), "cfg_stopsmall"},
    {QT_TRANSLATE_NOOP("Tessel::CSysOptToolbarSettings", "Snapshot"), "cfg_snapshotsmall"},
    {QT_TRANSLATE_NOOP("Tessel::CSysOptToolbarSettings", "Record"), "cfg_record"},
    {QT_TRANSLATE_NOOP("Tessel::CSysOptToolbarSettings", "PTZ Control"), "cfg_ptz"},
    {QT_TRANSLATE_NOOP("Tessel::CSysOptToolbarSettings", "Talking"), "cfg_speech"},
    {QT_TRANSLATE_NOOP("Tessel::CSysOptToolbarSettings", "Digital Zoom"), "cfg_ezoom"},
    {QT_TRANSLATE_NOOP("Tessel::CSysOptToolbarSettings", "Playback"), "cfg_switch"},
    {QT_TRANSLATE_NOOP("Tessel::CSysOptToolbarSettings", "Config"), "cfg_remoteconfigure"},
    {QT_TRANSLATE_NOOP("Tessel::CSysOptToolbarSettings", "Snapshot"), "cfg_snapshotsmall"},
    {QT_TRANSLATE_NOOP("Tessel::CSysOptToolbarSettings", "Record"), "cfg_record"},
    {QT_TRANSLATE_NOOP("Tessel::CSysOptToolbarSettings", "Digital Zoom"), "cfg_ezoom"},
    {QT_TRANSLATE_NOOP("Tessel::CSysOptToolbarSettings", "Download"), "cfg_download"},
};

bool IsTool(int type)
{
    return type >= 0 && type < tessel::ToolbarStruct::PLACE_COUNT;
}

tessel::CToolbarConfig* ToolbarConfig()
{
    return Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetToolbarConfig();
}

void SetUpList(OxelGUIToolkit::CToolIconView* list, const QString& tag)
{
    list->setFixedSize(463, 156);
    list->SetMimeData(tag);
    list->SetIconSize(QSize(62, 62));
    list->setSpacing(10);
    list->setViewMode(QListView::IconMode);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setDragEnabled(true);
    list->setDragDropMode(QAbstractItemView::DragDrop);
    list->setTextElideMode(Qt::ElideNone);
    list->setMovement(QListView::Free);
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setUniformItemSizes(true);
    // Two rows of icons with their names must fit the fixed list: a grid of their own, a smaller font, and each name
    // on one line under its icon (a wrapped "Stop Preview" or "Digital Zoom" lost its second line).
    list->setWordWrap(false);
    QFont font = list->font();
    font.setPointSize(7);
    list->setFont(font);
    // Without a frame the list's whole height holds the two rows, each an icon with its name under it.
    list->setFrameShape(QFrame::NoFrame);
    list->setGridSize(QSize(76, 78));
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
} // namespace

CSysOptToolbarSettings::CSysOptToolbarSettings(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID)
    : CBaseSysOpt(ui, dialog, loginID)
{
    UpdateUi();
    SetUpList(m_ui.m_pListWidgetPreview, QStringLiteral("Preview"));
    SetUpList(m_ui.m_pListWidgetPlayback, QStringLiteral("Playback"));
    m_ui.m_pListWidgetPlayback->setDefaultDropAction(Qt::MoveAction);
    connect(m_ui.m_pListWidgetPreview, &QListWidget::itemClicked, this, &CSysOptToolbarSettings::OnModifyToolIcon);
    connect(m_ui.m_pListWidgetPlayback, &QListWidget::itemClicked, this, &CSysOptToolbarSettings::OnModifyToolIcon);
    DisableWithoutRight(m_ui.pageToolbar);
}

void CSysOptToolbarSettings::UpdateUi() {}

QString CSysOptToolbarSettings::ToolTypeToString(int type)
{
    return IsTool(type) ? tr(kTools[type].name) : QString();
}

QString CSysOptToolbarSettings::GetIconPath(int type, bool shown)
{
    if (!IsTool(type))
    {
        return QString();
    }
    return QStringLiteral(":/Tessel/ToolbarCfg/Images/Public/Control/Toolbar/") + QLatin1String(kTools[type].stem) +
           (shown ? QStringLiteral("_click.png") : QStringLiteral(".png"));
}

CSysOptToolbarSettings::Snapshot CSysOptToolbarSettings::Current() const
{
    Snapshot snapshot;
    m_ui.m_pListWidgetPreview->GetAllAddedToolType(snapshot.previewTypes, snapshot.previewShown);
    m_ui.m_pListWidgetPlayback->GetAllAddedToolType(snapshot.playbackTypes, snapshot.playbackShown);
    return snapshot;
}

bool CSysOptToolbarSettings::Load()
{
    m_ui.m_pListWidgetPreview->clear();
    m_ui.m_pListWidgetPlayback->clear();
    const tessel::CToolbarConfig* config = ToolbarConfig();
    if (config == nullptr)
    {
        return false;
    }
    const tessel::ToolbarStruct& layout = config->GetToolbarStruct();
    for (int place = 0; place < tessel::ToolbarStruct::PLACE_COUNT; ++place)
    {
        const int type = layout.iButtons[place];
        const bool shown = layout.bVisible[place];
        QString name = ToolTypeToString(type);
        OxelGUIToolkit::CToolIconView* list =
            place < kPreviewPlaces ? m_ui.m_pListWidgetPreview : m_ui.m_pListWidgetPlayback;
        list->AddToolIcon(QPixmap(GetIconPath(type, shown)), name, type, shown);
    }
    m_snapshot = Current();
    m_bLoaded = true;
    return true;
}

bool CSysOptToolbarSettings::IsChanged() const
{
    const Snapshot now = Current();
    return now.previewTypes != m_snapshot.previewTypes || now.previewShown != m_snapshot.previewShown ||
           now.playbackTypes != m_snapshot.playbackTypes || now.playbackShown != m_snapshot.playbackShown;
}

bool CSysOptToolbarSettings::CheckInputValid() const
{
    return true;
}

bool CSysOptToolbarSettings::Save(SavedResult& result)
{
    tessel::CToolbarConfig* config = ToolbarConfig();
    if (config == nullptr)
    {
        return false;
    }
    const Snapshot now = Current();
    tessel::ToolbarStruct layout = tessel::ToolbarStruct::Default();
    for (int i = 0; i < now.previewTypes.size() && i < kPreviewPlaces; ++i)
    {
        layout.bVisible[i] = now.previewShown[i];
        if (now.previewTypes[i] >= 0 && now.previewTypes[i] < kPreviewPlaces)
        {
            layout.iButtons[i] = now.previewTypes[i];
        }
    }
    for (int i = 0; i < now.playbackTypes.size() && kPreviewPlaces + i < tessel::ToolbarStruct::PLACE_COUNT; ++i)
    {
        const int place = kPreviewPlaces + i;
        layout.bVisible[place] = now.playbackShown[i];
        if (now.playbackTypes[i] >= kPreviewPlaces && now.playbackTypes[i] < tessel::ToolbarStruct::PLACE_COUNT)
        {
            layout.iButtons[place] = now.playbackTypes[i];
        }
    }
    config->SetToolbarStruct(layout);
    m_snapshot = now;
    // A table that could not be written is a failed save, as on the other pages.
    result.nResult = config->Save() ? 1 : -1;
    return true;
}

void CSysOptToolbarSettings::OnModifyToolIcon(QListWidgetItem* item)
{
    if (item == nullptr)
    {
        return;
    }
    const bool shown = !item->data(OxelGUIToolkit::CToolIconView::ToolShownRole).toBool();
    const int type = item->data(OxelGUIToolkit::CToolIconView::ToolTypeRole).toInt();
    OxelGUIToolkit::CToolIconView* list =
        type >= kPreviewPlaces ? m_ui.m_pListWidgetPlayback : m_ui.m_pListWidgetPreview;
    list->EditToolIcon(QPixmap(GetIconPath(type, shown)), type, shown);
}
} // namespace Tessel
