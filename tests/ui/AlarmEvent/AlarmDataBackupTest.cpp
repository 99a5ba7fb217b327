// The note store under a seven-field key.

#include "ui/AlarmEvent/AlarmDataBackup.h"

#include <gtest/gtest.h>

namespace
{
// The arguments that make up a key, in the order the store's calls take them; the text is a C
// string so that a key can be written as a plain list.
struct Key
{
    int a;
    int b;
    unsigned int c;
    unsigned int d;
    long e;
    const char* f;
    int g;
};

void Backup(CAlarmDataBackup& store, const Key& k, const char* note)
{
    store.BackupAlarmData(k.a, k.b, k.c, k.d, k.e, QString::fromLatin1(k.f), k.g, QString::fromLatin1(note));
}
QString Find(CAlarmDataBackup& store, const Key& k)
{
    return store.FindAlarmComment(k.a, k.b, k.c, k.d, k.e, QString::fromLatin1(k.f), k.g);
}
void Remove(CAlarmDataBackup& store, const Key& k)
{
    store.RemoveBackup(k.a, k.b, k.c, k.d, k.e, QString::fromLatin1(k.f), k.g);
}

const Key kFirst{1, 2, 3u, 4u, 5L, "cam", 7};

TEST(AlarmDataBackupTest, EveryFieldTellsKeysApartAndTheTextByCase)
{
    // Each differs from kFirst in one field, in field order; the sixth only in the case of its
    // text.
    const Key others[] = {{9, 2, 3u, 4u, 5L, "cam", 7}, {1, 9, 3u, 4u, 5L, "cam", 7}, {1, 2, 9u, 4u, 5L, "cam", 7},
                          {1, 2, 3u, 9u, 5L, "cam", 7}, {1, 2, 3u, 4u, 9L, "cam", 7}, {1, 2, 3u, 4u, 5L, "Cam", 7},
                          {1, 2, 3u, 4u, 5L, "cam", 9}};
    for (const Key& other : others)
    {
        CAlarmDataBackup store;
        Backup(store, kFirst, "first");
        Backup(store, other, "other");
        // Were the field ignored, "other" would have replaced "first", this lookup would take it
        // back, and the next would find nothing.
        EXPECT_EQ(Find(store, other), QStringLiteral("other"));
        EXPECT_EQ(Find(store, kFirst), QStringLiteral("first"));
    }
}

TEST(AlarmDataBackupTest, StoresReplacesRemovesAndTakesBackOnce)
{
    CAlarmDataBackup store;
    Backup(store, kFirst, "");
    EXPECT_EQ(Find(store, kFirst), QString()) << "an empty note for a new key stores nothing";

    Backup(store, kFirst, "one");
    Backup(store, kFirst, "two");
    EXPECT_EQ(Find(store, kFirst), QStringLiteral("two"));
    // Also shows that "two" replaced "one": a second entry under the same key would answer here.
    EXPECT_EQ(Find(store, kFirst), QString()) << "taken back once";

    Backup(store, kFirst, "three");
    Backup(store, kFirst, "");
    EXPECT_EQ(Find(store, kFirst), QString()) << "an empty note removes the entry";

    const Key second{2, 2, 3u, 4u, 5L, "cam", 7};
    const Key third{3, 2, 3u, 4u, 5L, "cam", 7};
    Backup(store, kFirst, "a");
    Backup(store, second, "b");
    Backup(store, third, "c");
    Remove(store, second);
    // The second removal finds no entry and must leave the first and third alone.
    Remove(store, second);
    // Asked for from the last entry to the first, so each lookup takes away an entry behind those
    // still to be found.
    EXPECT_EQ(Find(store, third), QStringLiteral("c")) << "later entries still answer after one in the middle left";
    EXPECT_EQ(Find(store, second), QString());
    EXPECT_EQ(Find(store, kFirst), QStringLiteral("a"));
}
} // namespace
