#pragma once
// Notes set aside for alarms under a key of seven values, in memory only, taken back once. Offered to plug-ins;
// one thread at a time.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class CAlarmDataBackup
{
public:
    CAlarmDataBackup() = default;
    ~CAlarmDataBackup();
    CAlarmDataBackup(const CAlarmDataBackup&) = delete;
    CAlarmDataBackup& operator=(const CAlarmDataBackup&) = delete;

    // Stores or replaces the note of the key; an empty note removes the key's entry.
    void BackupAlarmData(int first, int second, unsigned int third, unsigned int fourth, long fifth,
                         const QString& sixth, int seventh, QString note);
    void RemoveBackup(int first, int second, unsigned int third, unsigned int fourth, long fifth, const QString& sixth,
                      int seventh);
    // The note of the key, which leaves the store; empty when the key is not stored.
    QString FindAlarmComment(int first, int second, unsigned int third, unsigned int fourth, long fifth,
                             const QString& sixth, int seventh);

private:
    struct Key
    {
        int first;
        int second;
        unsigned int third;
        unsigned int fourth;
        long fifth;
        QString sixth;
        int seventh;

        bool operator==(const Key& other) const;
    };

    int IndexOf(const Key& key) const;
    void RemoveAt(int index);

    QList<Key*> m_keys;
    QStringList m_notes;
};
