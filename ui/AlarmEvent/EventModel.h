#pragma once
// The event list of the alarm panel: every notice the information manager announces as an event, newest on
// top, at most 1000 rows. AddEvent may be called from any thread; rows change only on the model's thread, in
// the order the events were added.

#include <QtGui/QStandardItemModel>

class QDateTime;

namespace Tessel
{
class CEventModel : public QStandardItemModel
{
    Q_OBJECT

public:
    static constexpr int kMaxRows = 1000;

    explicit CEventModel(QObject* parent = nullptr);
    ~CEventModel() override;

    void AddEvent(const QString& text, const QDateTime& time);

protected:
    void customEvent(QEvent* event) override;

private slots:
    void OnAddEvent(const QString& text);
};
} // namespace Tessel
