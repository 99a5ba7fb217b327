/*
 * Fills a table with the alarm sounds held in CSystemConfig, lets the user pick files and edit
 * self-defined names, and writes the result back. InitTable builds the rows, and SaveData later
 * compares them with the configuration and stores what differs. Adding or deleting a sound reaches
 * the configuration at once, while changed names and paths wait in the table until SaveData. The
 * model carries kind and ID in item roles, and the cell widgets pass their text back to it through
 * OnComboxTextChanged and OnEditingFinished. m_bValid holds the verdict on the names that
 * CheckParamValid reports.
 */
#include "ui/SystemOption/AlarmSoundWidget.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui_AlarmSoundWidget.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/LineEdit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PathComboBox.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QFontMetrics>
#include <QtGui/QPixmap>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>

#include <algorithm>

namespace
{
// What a cell takes beside its text.
constexpr int kCellPadding = 12;

using StoredFile = std::string (tessel::CSystemConfig::*)() const;
using StoreFile = bool (tessel::CSystemConfig::*)(const std::string&);

// The configuration can be null, so the callers below test the pointer before they use it.
tessel::CSystemConfig* Settings()
{
    return Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetSystemConfig();
}

CPublicClientController* Controller()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

// The stored file of a listed kind, 1 to 7.
struct KindFile
{
    StoredFile get;
    StoreFile set;
};

// The entries must stay in the order of the kind values, because the kind less one is the index:
// kind 1 reads files[0] and kind 7 reads files[6]. The range is not checked here, so callers rule
// out other kinds first.
const KindFile& FileOf(int type)
{
    static const KindFile files[] = {
        {&tessel::CSystemConfig::GetMotionSoundFile, &tessel::CSystemConfig::SetMotionSoundFile},
        {&tessel::CSystemConfig::GetVideoAbnormalSoundFile, &tessel::CSystemConfig::SetVideoAbnormalSoundFile},
        {&tessel::CSystemConfig::GetAlarmInputSoundFile, &tessel::CSystemConfig::SetAlarmInputSoundFile},
        {&tessel::CSystemConfig::GetDeviceAbnormalSoundFile, &tessel::CSystemConfig::SetDeviceAbnormalSoundFile},
        {&tessel::CSystemConfig::GetIntelAlarmSoundFile, &tessel::CSystemConfig::SetIntelAlarmSoundFile},
        {&tessel::CSystemConfig::GetOtherAlarmSoundFile, &tessel::CSystemConfig::SetOtherAlarmSoundFile},
        {&tessel::CSystemConfig::GetCIDAlarmSoundFile, &tessel::CSystemConfig::SetCIDAlarmSoundFile},
    };
    return files[type - 1];
}

QString TargetFormOf(const std::string& file)
{
    return OxelGUIToolkit::GetTargetPathFile(OxelGUIToolkit::ConvertToUnicode(file.c_str()));
}

QString StoredTargetForm(const tessel::CSystemConfig& config, int type)
{
    // The getter is looked up first and then called on config. The outer parentheses are needed
    // because a function call binds tighter than the member pointer operator.
    return TargetFormOf((config.*FileOf(type).get)());
}
} // namespace

CAlarmSoundWidget::CAlarmSoundWidget(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::uiAlarmSound>()), m_pModel(new QStandardItemModel(0, 4, this))
{
    m_ui->setupUi(this);
    m_pModel->setHorizontalHeaderLabels({tr("Index"), tr("Type"), tr("Audio Files"), QString()});
    for (int column = 0; column < 3; ++column)
    {
        m_pModel->horizontalHeaderItem(column)->setTextAlignment(Qt::AlignCenter);
    }
    m_pModel->horizontalHeaderItem(3)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    OxelGUIToolkit::CTableView* table = m_ui->m_pAlarmSoundTable;
    table->setModel(m_pModel);
    table->setHeaderHidden(false);
    // At a smaller size than the dialog's own, the type column takes the room its names need from the path column.
    QFont font = table->font();
    font.setPointSize(9);
    table->setFont(font);
    const QFontMetrics metrics(font);
    int typeWidth = 120;
    // Measured in the table's own font, with GetSoundTypeName as the source, so a translated name
    // that is longer than the default width still fits.
    for (int type = MotionSound; type <= SelfDefineSound; ++type)
    {
        typeWidth = std::max(typeWidth,
                             metrics.horizontalAdvance(GetSoundTypeName(static_cast<SoundType>(type))) + kCellPadding);
    }
    // What the type column gains beyond 120 is taken from the path column, so the sum stays 570. A
    // type width of 150, for example, leaves 330 for the path: 50 + 150 + 330 + 40.
    const int widths[] = {50, typeWidth, 360 - (typeWidth - 120), 40};
    for (int column = 0; column < 4; ++column)
    {
        table->setColumnWidth(column, widths[column]);
    }
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);

    connect(m_ui->m_pAddSound, &QPushButton::clicked, this, &CAlarmSoundWidget::OnAddSound);
    connect(m_ui->m_pDelSound, &QPushButton::clicked, this, &CAlarmSoundWidget::OnDelSound);
    // The selection model is created by setModel, so this connection has to come after that call.
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CAlarmSoundWidget::OnSelectionChanged);
    connect(table, &OxelGUIToolkit::CTableView::SignalClicked, this,
            [this](const QModelIndex& index, OxelGUIToolkit::CItemDataRole) { OnTestSound(index); });
    connect(table, &OxelGUIToolkit::CTableView::SignalDoubleClicked, this, &CAlarmSoundWidget::OnDoubleClicked);
    m_ui->m_pDelSound->setEnabled(false);
}

// Defaulted here, where ui_AlarmSoundWidget.h has made Ui::uiAlarmSound a complete type, which
// deleting it through m_ui requires.
CAlarmSoundWidget::~CAlarmSoundWidget() = default;

void CAlarmSoundWidget::Notice(const QString& text)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, this, false, false, false);
}

QString CAlarmSoundWidget::GetSoundTypeName(SoundType type) const
{
    switch (type)
    {
    case MotionSound:
        return tr("Motion Sound");
    case VideoAbnormalSound:
        return tr("Audio | Video Exception Sound");
    case AlarmInputSound:
        return tr("Alarm Input Sound");
    case DeviceAbnormalSound:
        return tr("Device Exception Sound");
    case IntelAlarmSound:
        return tr("Intelligent Alarm Sound");
    case OtherAlarmSound:
        return tr("Other Alarm Sound");
    case CIDAlarmSound:
        return tr("CID Alarm Sound");
    case ACSAlarmSound:
        return tr("Access Alarm Sound");
    default:
        return tr("Self Define Sound");
    }
}

void CAlarmSoundWidget::InitTable()
{
    // Removing the rows keeps the header labels, which clearing the model would drop.
    m_pModel->removeRows(0, m_pModel->rowCount());
    // A name refused before the table was rebuilt is no longer in it.
    m_bValid = true;
    const tessel::CSystemConfig* config = Settings();
    if (config == nullptr)
    {
        return;
    }
    for (int type = MotionSound; type <= OtherAlarmSound; ++type)
    {
        AddRowItems(static_cast<unsigned int>(type), static_cast<SoundType>(type), StoredTargetForm(*config, type));
    }
    const CPublicClientController* controller = Controller();
    if (controller != nullptr && controller->IsSupportAlarmHost())
    {
        // A built-in row uses its kind as its ID. This one is added only when the controller
        // exists and reports alarm host support.
        AddRowItems(CIDAlarmSound, CIDAlarmSound, StoredTargetForm(*config, CIDAlarmSound));
    }
    std::vector<tessel::SelfAlarmSound> sounds;
    config->GetAllAlarmSound(sounds);
    for (const tessel::SelfAlarmSound& sound : sounds)
    {
        AddSelfRowItems(sound.uiID, OxelGUIToolkit::ConvertToUnicode(sound.strName.c_str()),
                        OxelGUIToolkit::ConvertToUnicode(sound.strFile.c_str()), false);
    }
    m_ui->m_pAlarmSoundTable->setCurrentIndex(m_pModel->index(0, 0));
    m_bValid = NamesAccepted();
}

void CAlarmSoundWidget::AddRow(unsigned int id, SoundType type, const QString& name, const QString& path)
{
    // Taken before the append, so it is the position of the new row. The index column shows it
    // plus one: row 0 reads 1.
    const int row = m_pModel->rowCount();
    QList<QStandardItem*> items;
    const QString texts[] = {QString::number(row + 1), name, path, QString()};
    for (int column = 0; column < 4; ++column)
    {
        auto* entry = new QStandardItem(texts[column]);
        entry->setEditable(false);
        // Long names and paths do not fit their columns.
        entry->setToolTip(texts[column]);
        // All four cells carry the kind, so a handler can read it from whichever cell was clicked.
        // The ID is left out of the icon column; readers take it from column 0.
        entry->setData(static_cast<int>(type), kTypeRole);
        if (column < 3)
        {
            entry->setData(id, kIDRole);
        }
        else
        {
            entry->setData(QPixmap(QStringLiteral(":/Tessel/Icon/Images/Public/Icon/AlarmSound.png")), kIconRole);
        }
        items.append(entry);
    }
    m_pModel->appendRow(items);

    auto* chooser = new OxelGUIToolkit::CPathComboBox(this);
    // Drawn in the table's own size, like the rows' other cells.
    chooser->setFont(m_ui->m_pAlarmSoundTable->font());
    // A skin's style sheet gives the path's edit the application's size unless it has a size of its own.
    if (QLineEdit* path = chooser->lineEdit())
    {
        path->setFont(m_ui->m_pAlarmSoundTable->font());
    }
    // Added before the signal is connected, so the first path does not trigger
    // OnComboxTextChanged. The model cell already holds it.
    chooser->addItem(path);
    chooser->SetFileMode(QFileDialog::ExistingFile);
    chooser->SetTitle(tr("Open Audio File"));
    chooser->SetFilter(tr("Audio Files") + QStringLiteral("(*.wav)"));
    chooser->setAutoFillBackground(true);
    connect(chooser, &QComboBox::currentTextChanged, this, &CAlarmSoundWidget::OnComboxTextChanged);
    // The table takes ownership of the chooser. SaveData and isDataChanged read the path from this
    // widget rather than from the model cell, and skip a row that has none.
    m_ui->m_pAlarmSoundTable->setIndexWidget(m_pModel->index(row, 2), chooser);
}

void CAlarmSoundWidget::AddRowItems(unsigned int id, SoundType type, QString path)
{
    AddRow(id, type, GetSoundTypeName(type), path);
}

void CAlarmSoundWidget::AddSelfRowItems(unsigned int id, QString name, QString path, bool edit)
{
    AddRow(id, SelfDefineSound, name, path);
    if (edit)
    {
        // AddRow appends, so the new row is the last one.
        OpenNameEditor(m_pModel->rowCount() - 1);
    }
}

// Lays a line edit over the name cell. The typed text reaches the model in OnEditingFinished,
// which finds the editor through the table's current row, so the row opened here has to be the
// current one by then.
void CAlarmSoundWidget::OpenNameEditor(int row)
{
    const QModelIndex cell = m_pModel->index(row, 1);
    auto* editor = new OxelGUIToolkit::CLineEdit(this);
    editor->setFont(m_ui->m_pAlarmSoundTable->font());
    editor->setValidator(new OxelGUIToolkit::CRegExpValidator(32, editor));
    editor->setText(cell.data().toString());
    connect(editor, &QLineEdit::editingFinished, this, &CAlarmSoundWidget::OnEditingFinished);
    m_ui->m_pAlarmSoundTable->setIndexWidget(cell, editor);
    editor->setFocus();
}

// The row itself is skipped, as its name would otherwise clash with itself. The comparison is
// case-sensitive and includes the built-in rows, so a self-defined sound may not be called "Motion
// Sound" while that row shows the same text.
bool CAlarmSoundWidget::ExistSameNameInTable(int row, const QString& name) const
{
    for (int other = 0; other < m_pModel->rowCount(); ++other)
    {
        if (other != row && m_pModel->index(other, 1).data().toString() == name)
        {
            return true;
        }
    }
    return false;
}

bool CAlarmSoundWidget::CheckParamValid() const
{
    return m_bValid;
}

// Tests self-defined rows only, since the names of the built-in ones cannot be edited. An empty
// table is accepted.
bool CAlarmSoundWidget::NamesAccepted() const
{
    for (int row = 0; row < m_pModel->rowCount(); ++row)
    {
        const QModelIndex name = m_pModel->index(row, 1);
        if (name.data(kTypeRole).toInt() == SelfDefineSound &&
            (name.data().toString().isEmpty() || ExistSameNameInTable(row, name.data().toString())))
        {
            return false;
        }
    }
    return true;
}

void CAlarmSoundWidget::OnAddSound()
{
    tessel::CSystemConfig* config = Settings();
    if (config == nullptr)
    {
        return;
    }
    // Built-in rows count towards the limit too.
    if (m_pModel->rowCount() >= kMaxRows)
    {
        Notice(tr("Reach maximum number"));
        return;
    }
    const QString base = GetSoundTypeName(SelfDefineSound);
    QString name = base;
    // Tries the plain base name, then the base followed by 1, 2 and so on. If the base and the
    // base with 1 are taken, the loop ends with 2. Names are looked up in the configuration, not
    // in the table.
    for (int n = 1; config->ExistSameName(OxelGUIToolkit::ConvertFromUnicode(name)); ++n)
    {
        name = base + QString::number(n);
    }
    const QString file = StoredTargetForm(*config, OtherAlarmSound);
    unsigned int id = 0;
    // The configuration creates the sound now and fills in the ID, which the row needs for later
    // saving and deletion. On failure no row is added.
    if (!config->NewAlarmSound(id, OxelGUIToolkit::ConvertFromUnicode(name), OxelGUIToolkit::ConvertFromUnicode(file)))
    {
        return;
    }
    AddSelfRowItems(id, name, file, true);
    // The new row becomes current because OnEditingFinished looks for the editor there.
    m_ui->m_pAlarmSoundTable->setCurrentIndex(m_pModel->index(m_pModel->rowCount() - 1, 1));
}

void CAlarmSoundWidget::OnEditingFinished()
{
    m_bValid = true;
    const int row = m_ui->m_pAlarmSoundTable->currentIndex().row();
    const QModelIndex cell = m_pModel->index(row, 1);
    auto* editor = qobject_cast<OxelGUIToolkit::CLineEdit*>(m_ui->m_pAlarmSoundTable->indexWidget(cell));
    if (!cell.isValid() || editor == nullptr)
    {
        return;
    }
    const QString text = editor->text();
    // A refused name is stored in the model as well, so it stays visible and the later checks see
    // it. The configuration keeps the old name until SaveData, which tests the new one again.
    m_pModel->setData(cell, text);
    m_pModel->setData(cell, text, Qt::ToolTipRole);
    if (text.isEmpty())
    {
        Notice(tr("The sound name is can not be empty."));
        m_bValid = false;
    }
    else if (ExistSameNameInTable(row, text))
    {
        Notice(tr("The sound name has existed."));
        m_bValid = false;
    }
    // Removing the editor inside its own signal would delete it under its feet.
    editor->disconnect(this);
    m_ui->m_pAlarmSoundTable->setIndexWidget(cell, nullptr);
}

void CAlarmSoundWidget::OnComboxTextChanged(const QString& text)
{
    // While the chooser is empty, the model cell and its tooltip keep the last path.
    if (text.isEmpty())
    {
        return;
    }
    for (int row = 0; row < m_pModel->rowCount(); ++row)
    {
        const QModelIndex cell = m_pModel->index(row, 2);
        // Rows shift after a deletion, so the chooser is matched by identity instead of a
        // remembered row. sender() is set only while the slot runs from a signal.
        if (m_ui->m_pAlarmSoundTable->indexWidget(cell) == sender())
        {
            m_pModel->setData(cell, text);
            m_pModel->setData(cell, text, Qt::ToolTipRole);
            return;
        }
    }
}

void CAlarmSoundWidget::OnDelSound()
{
    const QModelIndex current = m_ui->m_pAlarmSoundTable->selectionModel()->currentIndex();
    if (!current.isValid())
    {
        return;
    }
    const int row = current.row();
    const unsigned int id = m_pModel->index(row, 0).data(kIDRole).toUInt();
    tessel::CSystemConfig* config = Settings();
    // The row stays in the table unless the configuration has removed the sound, so the two do not
    // drift apart.
    if (id == kNoID || config == nullptr || !config->RemoveAlarmSound(id))
    {
        return;
    }
    // Done before the removal, when a row at position p still shows p + 1 and has to show p.
    // Deleting position 6 turns the 8 at position 7 into 7.
    for (int below = row + 1; below < m_pModel->rowCount(); ++below)
    {
        m_pModel->setData(m_pModel->index(below, 0), QString::number(below));
    }
    m_pModel->removeRow(row);
    // The deleted row takes its name along; a name refused elsewhere still stands.
    m_bValid = NamesAccepted();
}

void CAlarmSoundWidget::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    const QModelIndex current = m_ui->m_pAlarmSoundTable->selectionModel()->currentIndex();
    // The kind is tested here because OnDelSound does not look at it; built-in sounds leave the
    // button disabled.
    m_ui->m_pDelSound->setEnabled(current.isValid() && current.data(kTypeRole).toInt() == SelfDefineSound);
}

void CAlarmSoundWidget::OnTestSound(const QModelIndex& index)
{
    // Clicks arrive from the whole table, but only the icon column plays a sound.
    if (!index.isValid() || index.column() != 3)
    {
        return;
    }
    const QModelIndex cell = m_pModel->index(index.row(), 2);
    QString path = cell.data().toString();
    if (path.isEmpty())
    {
        if (const auto* chooser = qobject_cast<const QComboBox*>(m_ui->m_pAlarmSoundTable->indexWidget(cell)))
        {
            path = chooser->currentText();
        }
    }
    emit SignalPlayAlarmSound(path);
}

void CAlarmSoundWidget::OnDoubleClicked(const QModelIndex& index)
{
    if (index.isValid() && index.column() == 1 && index.data(kTypeRole).toInt() == SelfDefineSound)
    {
        OpenNameEditor(index.row());
    }
}

bool CAlarmSoundWidget::isDataChanged() const
{
    const tessel::CSystemConfig* config = Settings();
    if (config == nullptr)
    {
        return false;
    }
    // Covers changes the configuration itself reports; the loop below finds edits that are still
    // only in the table.
    if (config->IsAlarmSoundChanged())
    {
        return true;
    }
    for (int row = 0; row < m_pModel->rowCount(); ++row)
    {
        const auto* chooser =
            qobject_cast<const QComboBox*>(m_ui->m_pAlarmSoundTable->indexWidget(m_pModel->index(row, 2)));
        if (chooser == nullptr)
        {
            continue;
        }
        const int type = m_pModel->index(row, 0).data(kTypeRole).toInt();
        if (type >= MotionSound && type <= CIDAlarmSound)
        {
            // Both sides are in target form, the one InitTable gave the chooser, so an untouched
            // row compares equal.
            if (chooser->currentText() != StoredTargetForm(*config, type))
            {
                return true;
            }
            continue;
        }
        tessel::SelfAlarmSound sound;
        // A self-defined sound whose ID the configuration does not know counts as unchanged.
        if (type == SelfDefineSound && config->GetAlarmSound(m_pModel->index(row, 0).data(kIDRole).toUInt(), sound) &&
            (chooser->currentText() != OxelGUIToolkit::ConvertToUnicode(sound.strFile.c_str()) ||
             m_pModel->index(row, 1).data().toString() != OxelGUIToolkit::ConvertToUnicode(sound.strName.c_str())))
        {
            return true;
        }
    }
    return false;
}

// Writes row by row and stops at the first failure with false; rows before it are already stored
// by then.
bool CAlarmSoundWidget::SaveData()
{
    tessel::CSystemConfig* config = Settings();
    if (config == nullptr)
    {
        return false;
    }
    CPublicClientController* controller = Controller();
    for (int row = 0; row < m_pModel->rowCount(); ++row)
    {
        const auto* chooser =
            qobject_cast<const QComboBox*>(m_ui->m_pAlarmSoundTable->indexWidget(m_pModel->index(row, 2)));
        if (chooser == nullptr)
        {
            continue;
        }
        const QString file = chooser->currentText();
        const int type = m_pModel->index(row, 0).data(kTypeRole).toInt();
        if (type >= MotionSound && type <= CIDAlarmSound)
        {
            // The setter runs only when the path differs, so unchanged rows cannot fail the save.
            if (file != StoredTargetForm(*config, type) &&
                !(config->*FileOf(type).set)(OxelGUIToolkit::ConvertFromUnicode(file)))
            {
                return false;
            }
            continue;
        }
        const unsigned int id = m_pModel->index(row, 0).data(kIDRole).toUInt();
        tessel::SelfAlarmSound sound;
        if (type != SelfDefineSound || !config->GetAlarmSound(id, sound))
        {
            continue;
        }
        const QString name = m_pModel->index(row, 1).data().toString();
        // Checked again for this row, independently of m_bValid, before anything of it is written.
        if (name.isEmpty() || ExistSameNameInTable(row, name))
        {
            return false;
        }
        if (name != OxelGUIToolkit::ConvertToUnicode(sound.strName.c_str()))
        {
            if (!config->SetAlarmSoundName(id, OxelGUIToolkit::ConvertFromUnicode(name)))
            {
                return false;
            }
            if (controller != nullptr)
            {
                // Sent right after the rename, because a failure further down returns before the
                // final notification.
                controller->AlarmSoundChanged();
            }
        }
        if (file != TargetFormOf(sound.strFile) &&
            !config->SetAlarmSoundPath(id, OxelGUIToolkit::ConvertFromUnicode(file)))
        {
            return false;
        }
    }
    if (controller != nullptr)
    {
        // Sent after a complete pass, even if no row differed.
        controller->AlarmSoundChanged();
    }
    return true;
}
