#pragma once
// The alarm sound table of the Alarm Sound page: one row per listed alarm kind and per custom sound, each with its
// file chooser and a test icon.

#include <QtCore/QItemSelection>
#include <QtWidgets/QWidget>

#include <memory>

class QStandardItemModel;

namespace Ui
{
class uiAlarmSound;
}

enum SoundType : int
{
    MotionSound = 1,
    VideoAbnormalSound = 2,
    AlarmInputSound = 3,
    DeviceAbnormalSound = 4,
    IntelAlarmSound = 5,
    OtherAlarmSound = 6,
    CIDAlarmSound = 7,
    SelfDefineSound = 8,
    ACSAlarmSound = 9,
};

class CAlarmSoundWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kTypeRole = Qt::UserRole + 11;  // 267
    static constexpr int kIDRole = Qt::UserRole + 131;   // 387
    static constexpr int kIconRole = Qt::UserRole + 180; // 436
    static constexpr unsigned int kNoID = 0xFFFFFFFFu;
    static constexpr int kMaxRows = 37;

    explicit CAlarmSoundWidget(QWidget* parent = nullptr);
    ~CAlarmSoundWidget() override;

    void InitTable();
    bool isDataChanged() const;
    bool SaveData();
    bool CheckParamValid() const;

    QStandardItemModel* Model() const { return m_pModel; }

signals:
    void SignalPlayAlarmSound(const QString& path);

public slots:
    void OnAddSound();
    void OnDelSound();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnTestSound(const QModelIndex& index);
    void OnDoubleClicked(const QModelIndex& index);
    void OnEditingFinished();
    void OnComboxTextChanged(const QString& text);

private:
    void AddRowItems(unsigned int id, SoundType type, QString path);
    void AddSelfRowItems(unsigned int id, QString name, QString path, bool edit);
    QString GetSoundTypeName(SoundType type) const;
    bool ExistSameNameInTable(int row, const QString& name) const;
    // Every custom sound's name is set and unlike every other row's.
    bool NamesAccepted() const;
    void AddRow(unsigned int id, SoundType type, const QString& name, const QString& path);
    void OpenNameEditor(int row);
    void Notice(const QString& text);

    std::unique_ptr<Ui::uiAlarmSound> m_ui;
    QStandardItemModel* m_pModel;
    bool m_bValid = true;
};
