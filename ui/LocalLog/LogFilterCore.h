#pragma once
// What the two log filter dialogs share: the keyword or condition choice over the lists of one log table, the
// hidden list of its times, the refill and the condition lists. Each dialog hands it its form's widgets.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

class QDateTime;
class QFrame;
class QRadioButton;
class QWidget;

namespace OxelGUIToolkit
{
class CDateTimeEdit;
class CFilterLineEdit;
class CTreeViewModel;
} // namespace OxelGUIToolkit

namespace Tessel
{
class CComboBoxEx;

class CLogFilterCore
{
public:
    struct List
    {
        CComboBoxEx* combo;
        int column;
    };
    struct Form
    {
        QRadioButton* keywordBtn;
        OxelGUIToolkit::CFilterLineEdit* keywordEdt;
        QRadioButton* conditionBtn;
        QFrame* conditionFrame;
        OxelGUIToolkit::CDateTimeEdit* startTime;
        OxelGUIToolkit::CDateTimeEdit* endTime;
        CComboBoxEx* mainType;
        CComboBoxEx* subType;
        std::vector<List> refillOrder;      // every list, in the order they are refilled
        std::vector<CComboBoxEx*> keyWords; // the lists GetKeyWords returns, after the times
    };

    // The hidden time list becomes a hidden child of the dialog.
    CLogFilterCore(QWidget* dialog, const Form& form);

    void SetModel(OxelGUIToolkit::CTreeViewModel* model);
    void UpdateData();
    void ClearAllItems();
    QString GetKeyWord() const;
    void SetKeyWord(const QString& text);
    std::vector<QStringList> GetKeyWords() const;
    QStringList GetSelectedMainType() const;
    QStringList GetSelectedSubType() const;
    void SetSelectedMainType(const QStringList& items);
    void SetSelectedSubType(const QStringList& items);
    void SetTimes(const QDateTime& start, const QDateTime& end);
    void SetTimes(const QString& start, const QString& end);

private:
    void ChooseCondition();

    Form m_form;
    CComboBoxEx* m_pTimeList;
};
} // namespace Tessel
