#pragma once
// Registers a notification record's meta type from every constructor, copies included, so that a record is a
// valid argument of a queued signal before any receiver exists.

#include <QtCore/QMetaType>

namespace OxelPlayWindow
{
template <class Record> class CEventTypeRegistrar
{
public:
    CEventTypeRegistrar() { Record::RegisterMetaType(); }
    CEventTypeRegistrar(const CEventTypeRegistrar&) { Record::RegisterMetaType(); }
    CEventTypeRegistrar& operator=(const CEventTypeRegistrar&) = default;
};

// Signals name a record both with and without its namespace: queued delivery needs both spellings.
template <class Record> void RegisterEventTypeNames(const char* qualifiedName, const char* shortName)
{
    static const bool registered =
        (qRegisterMetaType<Record>(qualifiedName), qRegisterMetaType<Record>(shortName), true);
    (void)registered;
}
} // namespace OxelPlayWindow
