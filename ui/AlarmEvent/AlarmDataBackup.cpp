/*
 * Keeps the notes in two parallel lists, where the note at a position belongs to the key at the
 * same position. The public calls build a key, look for its position one entry after another and
 * then change both lists together.
 */
#include "ui/AlarmEvent/AlarmDataBackup.h"

#include <memory>

CAlarmDataBackup::~CAlarmDataBackup()
{
    qDeleteAll(m_keys);
    m_keys.clear();
    m_notes.clear();
}

bool CAlarmDataBackup::Key::operator==(const Key& other) const
{
    return first == other.first && second == other.second && third == other.third && fourth == other.fourth &&
           fifth == other.fifth && sixth == other.sixth && seventh == other.seventh;
}

void CAlarmDataBackup::BackupAlarmData(int first, int second, unsigned int third, unsigned int fourth, long fifth,
                                       const QString& sixth, int seventh, QString note)
{
    // Owned here until release() hands it to the list; when the key is already stored, the new one
    // is freed on return.
    auto key = std::make_unique<Key>(Key{first, second, third, fourth, fifth, sixth, seventh});
    const int index = IndexOf(*key);
    if (index >= 0)
    {
        if (note.isEmpty())
        {
            RemoveAt(index);
        }
        else
        {
            m_notes[index] = note;
        }
        return;
    }
    if (!note.isEmpty())
    {
        m_keys.append(key.release());
        m_notes.append(note);
    }
}

void CAlarmDataBackup::RemoveBackup(int first, int second, unsigned int third, unsigned int fourth, long fifth,
                                    const QString& sixth, int seventh)
{
    const int index = IndexOf(Key{first, second, third, fourth, fifth, sixth, seventh});
    if (index >= 0)
    {
        RemoveAt(index);
    }
}

QString CAlarmDataBackup::FindAlarmComment(int first, int second, unsigned int third, unsigned int fourth, long fifth,
                                           const QString& sixth, int seventh)
{
    const int index = IndexOf(Key{first, second, third, fourth, fifth, sixth, seventh});
    if (index < 0)
    {
        return QString();
    }
    // Copied before RemoveAt() takes the entry out of the list.
    const QString note = m_notes.at(index);
    RemoveAt(index);
    return note;
}

int CAlarmDataBackup::IndexOf(const Key& key) const
{
    for (int index = 0; index < m_keys.size(); ++index)
    {
        if (*m_keys.at(index) == key)
        {
            return index;
        }
    }
    return -1;
}

void CAlarmDataBackup::RemoveAt(int index)
{
    // The list holds bare pointers, so the key is deleted by hand. Both lists must lose the same
    // position, or later notes would belong to the wrong keys.
    delete m_keys.takeAt(index);
    m_notes.removeAt(index);
}
