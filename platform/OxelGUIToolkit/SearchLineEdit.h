#pragma once
// A search line: a filter text with a search button. Typing reports the filter text; Return or the
// button asks for a search.

#include <QtWidgets/QWidget>

namespace OxelGUIToolkit
{
class CLineEdit;
class CToolButton;

class CSearchLineEdit : public QWidget
{
    Q_OBJECT

public:
    explicit CSearchLineEdit(QWidget* parent = nullptr);

    QString GetFilterText() const;
    QString GetCurrentFilterText() const;
    // The filter text's maximum length; the owner is the object the limit is set for.
    void SetMaxLineEditLength(int length, QObject* owner = nullptr);
    void SetFilterText(const QString& text);
    // Empties the filter text (SignalFilterChanged follows with an empty text).
    void ClearFilterText();
    void SetPlaceholderText(const QString& text);
    CLineEdit* GetLineEdit() const;

signals:
    void SignalFilterChanged(const QString& text);
    void SignalSearch();
    void SignalFocusIn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CLineEdit* m_pLineEdit;
    CToolButton* m_pSearchBtn;
};
} // namespace OxelGUIToolkit
