/*
 * Binds the call ring, the three call times and the card reader type of the system settings to the
 * widgets of one dialog page. Load fills the widgets from the settings record, IsChanged compares
 * the two, CheckInputValid refuses bad input and Save writes the widgets back. The page keeps no
 * copy of the values: the widgets hold the edits and the record is what they are measured against.
 * Save does not check ranges itself, so CheckInputValid has to run before it.
 */
#include "ui/SystemOption/SysOptVideoIntercomSettings.h"

#include "logical/System/SystemConfig.h"
#include "ui_SystemOptionWidget.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ToolTip.h>

#include <QtGui/QValidator>

namespace Tessel
{
namespace
{
constexpr int kMaxRingPath = 260;

// Empty or non-numeric text gives 0, which lies below each bottom used on this page, so
// CheckInputValid refuses it without a test of its own.
unsigned int Seconds(const QLineEdit* edit)
{
    return edit->text().toUInt();
}

// Load fills the box with this form of the path and IsChanged compares against the same form. If
// only one of them converted, an untouched page could look changed.
QString ShownRingFile(const tessel::CSystemConfig* config)
{
    return OxelGUIToolkit::GetTargetPathFile(
        OxelGUIToolkit::ConvertToUnicode(config->GetVideoIntercomCallRingFile().c_str()));
}

// Qt's integer validator lets a number above the top through as intermediate; the operator cannot type one here.
class CTopValidator : public QIntValidator
{
public:
    using QIntValidator::QIntValidator;
    State validate(QString& input, int& pos) const override
    {
        const State state = QIntValidator::validate(input, pos);
        bool number = false;
        const int value = input.toInt(&number);
        // With a top of 60, "75" has no more digits than the top, so Qt calls it intermediate and
        // this turns it into Invalid, which makes the field reject the key. "7" stays
        // intermediate, and so does an empty field, because toInt fails there and the operator
        // must be able to clear it.
        return state == Intermediate && number && value > top() ? Invalid : state;
    }
};

void SetRange(QLineEdit* edit, int bottom, int top)
{
    // Load can run several times on one page, and setValidator does not take ownership. Without
    // the delete each run would leave another validator hanging on the field; on the first run the
    // pointer is null and the delete does nothing.
    delete edit->validator();
    edit->setValidator(new CTopValidator(bottom, top, edit));
    edit->setToolTip(QStringLiteral("%1 - %2").arg(bottom).arg(top));
}

// The constant false lets a check focus the field, show the tip and refuse in one return
// statement.
bool RefuseAt(QWidget* field, const QString& text)
{
    field->setFocus(Qt::OtherFocusReason);
    OxelGUIToolkit::CToolTip::ShowText(field->mapToGlobal(QPoint(0, 0)), text, nullptr);
    return false;
}
} // namespace

CSysOptVideoIntercomSettings::CSysOptVideoIntercomSettings(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID)
    : CBaseSysOpt(ui, dialog, loginID)
{
    // No values are read here: the dialog calls Load when the page is first selected.
    UpdateUi();
    DisableWithoutRight(m_ui.pageIntercom);
}

void CSysOptVideoIntercomSettings::UpdateUi() {}

bool CSysOptVideoIntercomSettings::Load()
{
    const tessel::CSystemConfig* config = SystemConfig();
    // Load also serves to drop edits and to show defaults, so the old entry has to go first or the
    // paths would pile up.
    m_ui.m_pcbCallRing->clear();
    m_ui.m_pcbCallRing->addItem(ShownRingFile(config));
    m_ui.m_pcbCallRing->SetFileMode(QFileDialog::ExistingFile);
    m_ui.m_pcbCallRing->SetTitle(tr("Open Audio File"));
    m_ui.m_pcbCallRing->SetFilter(tr("Audio Files") + tr("(*.wav)"));

    m_ui.m_peditRingOutTime->setText(QString::number(config->GetVideoIntercomRingOutTime()));
    m_ui.m_pedMaxCallTimeWithIndoor->setText(QString::number(config->GetVideoIntercomMaxCallTimeWithIndoor()));
    m_ui.m_pedMaxCallTimeWithOutdoor->setText(QString::number(config->GetVideoIntercomMaxCallTimeWithOutdoor()));
    // These bottoms are repeated in CheckInputValid, so change both together. The tops are held by
    // the validators alone.
    SetRange(m_ui.m_peditRingOutTime, 15, 60);
    SetRange(m_ui.m_pedMaxCallTimeWithIndoor, 120, 600);
    SetRange(m_ui.m_pedMaxCallTimeWithOutdoor, 90, 120);

    m_ui.m_pComboBox_CardReader->clear();
    m_ui.m_pComboBox_CardReader->addItem(QStringLiteral("RQ-M7P400-C3"), 0);
    m_ui.m_pComboBox_CardReader->addItem(QStringLiteral("RQ-M7P400-C3E"), 1);
    // A stored type other than 0 or 1 is not found and leaves the box at index -1, which Save
    // writes as 0.
    m_ui.m_pComboBox_CardReader->setCurrentIndex(
        m_ui.m_pComboBox_CardReader->findData(static_cast<int>(config->GetCardReaderType())));
    // Although hidden, the box carries the stored type on to IsChanged and Save, so it still has
    // to be filled.
    m_ui.m_pComboBox_CardReader->hide();
    m_ui.label_28->hide();
    m_bLoaded = true;
    return true;
}

bool CSysOptVideoIntercomSettings::IsChanged() const
{
    const tessel::CSystemConfig* config = SystemConfig();
    return m_ui.m_pcbCallRing->currentText() != ShownRingFile(config) ||
           Seconds(m_ui.m_peditRingOutTime) != config->GetVideoIntercomRingOutTime() ||
           Seconds(m_ui.m_pedMaxCallTimeWithIndoor) != config->GetVideoIntercomMaxCallTimeWithIndoor() ||
           Seconds(m_ui.m_pedMaxCallTimeWithOutdoor) != config->GetVideoIntercomMaxCallTimeWithOutdoor() ||
           m_ui.m_pComboBox_CardReader->currentData().toUInt() != static_cast<unsigned>(config->GetCardReaderType());
}

bool CSysOptVideoIntercomSettings::CheckInputValid() const
{
    // A path of 260 characters passes, one of 261 is refused.
    if (m_ui.m_pcbCallRing->currentText().size() > kMaxRingPath)
    {
        return RefuseAt(m_ui.m_pcbCallRing, tr("File path size can not big than 260."));
    }
    const struct
    {
        QLineEdit* edit;
        unsigned int bottom;
    } times[] = {
        {m_ui.m_peditRingOutTime, 15}, {m_ui.m_pedMaxCallTimeWithIndoor, 120}, {m_ui.m_pedMaxCallTimeWithOutdoor, 90}};
    // A validator lets a number below its bottom stand while it is being typed, so "7" can still
    // be in the ring-out field here and is refused against 15. The first field that fails gets the
    // focus and the tip.
    for (const auto& time : times)
    {
        if (Seconds(time.edit) < time.bottom)
        {
            return RefuseAt(time.edit, tr("The time is not in the Range!"));
        }
    }
    return true;
}

bool CSysOptVideoIntercomSettings::Save(SavedResult& result)
{
    tessel::CSystemConfig* config = SystemConfig();
    bool stored =
        config->SetVideoIntercomCallRingFile(OxelGUIToolkit::ConvertFromUnicode(m_ui.m_pcbCallRing->currentText()));
    // The setter stands left of the "&&" so that it runs even after an earlier value was refused;
    // the other way round, one refusal would skip the rest.
    stored = config->SetVideoIntercomRingOutTime(Seconds(m_ui.m_peditRingOutTime)) && stored;
    stored = config->SetVideoIntercomMaxCallTimeWithIndoor(Seconds(m_ui.m_pedMaxCallTimeWithIndoor)) && stored;
    stored = config->SetVideoIntercomMaxCallTimeWithOutdoor(Seconds(m_ui.m_pedMaxCallTimeWithOutdoor)) && stored;
    const int reader = m_ui.m_pComboBox_CardReader->currentIndex() < 0
                           ? 0
                           : static_cast<int>(m_ui.m_pComboBox_CardReader->currentData().toUInt());
    // This has to be compared before SetCardReaderType below, since afterwards both sides would be
    // equal and no restart would be announced.
    if (reader != static_cast<int>(config->GetCardReaderType()))
    {
        result.bRestart = true;
    }
    config->SetCardReaderType(static_cast<tessel::ISystemConfig::CardReaderType>(reader));
    stored = config->Save() && stored;
    // A value the record refused is a failed save, as on the other pages.
    result.nResult = stored ? 1 : -1;
    if (!stored)
    {
        result.bRestart = false;
    }
    // True is returned for a failed save too; the outcome travels in result.nResult, which the
    // dialog reads.
    return true;
}
} // namespace Tessel
