#pragma once
// The "Server Log Filter" dialog of a log list: one keyword, or per column a choice among the values it holds, and the
// time range. It filters nothing itself; its owner reads the choices after it was accepted.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QStringList>

#include <memory>
#include <vector>

class Ui_ServerMoreWidgetUi;
class QDateTime;

namespace OxelGUIToolkit
{
class CTreeViewModel;
}

namespace Tessel
{
class CLogFilterCore;

class CServerMoreWidget : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CServerMoreWidget(QWidget* parent = nullptr);
    ~CServerMoreWidget() override;

    void SetModel(OxelGUIToolkit::CTreeViewModel* model);
    void UpdateData();
    void RestoreData();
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

    // The form; the owner reads whether pKeywordBtn is chosen.
    Ui_ServerMoreWidgetUi* m_pUi;

private:
    std::unique_ptr<CLogFilterCore> m_pCore;
};
} // namespace Tessel
