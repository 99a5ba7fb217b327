#pragma once
// One QObject per type, made on first use with the given parent and never deleted here. The object may be
// destroyed by its parent or by anyone else; the next Instance() then makes a new one.

#include <Journal/Reset.h>

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QPointer>

#include <utility>

class QObject;

namespace OxelGUIToolkit
{
template <class T> class CObjectSingleton
{
public:
    // The parent is used only when a new object is made.
    static T* Instance(QObject* parent = nullptr)
    {
        QMutexLocker lock(&Mutex());
        QPointer<T>& object = Object();
        if (object.isNull())
        {
            object = new T(parent);
            Journal::AtResetObject(&CObjectSingleton::DestroyForReset);
        }
        return object.data();
    }

    // The same with the constructor's own arguments (the last being the parent), used only when a new object
    // is made.
    template <class First, class... Rest> static T* Instance(First&& first, Rest&&... rest)
    {
        QMutexLocker lock(&Mutex());
        QPointer<T>& object = Object();
        if (object.isNull())
        {
            object = new T(std::forward<First>(first), std::forward<Rest>(rest)...);
            Journal::AtResetObject(&CObjectSingleton::DestroyForReset);
        }
        return object.data();
    }

    // The object held now, or null when none was made or it has been destroyed; never makes one.
    static T* Current()
    {
        QMutexLocker lock(&Mutex());
        return Object().data();
    }

protected:
    // A class may derive from its own singleton.
    CObjectSingleton() = default;

private:
    // Journal::ResetProcessState (tests only): the next test makes a new one.
    static void DestroyForReset()
    {
        T* object = nullptr;
        {
            QMutexLocker lock(&Mutex());
            object = Object().data();
            Object() = nullptr;
        }
        delete object;
    }

    static QMutex& Mutex()
    {
        static QMutex mutex;
        return mutex;
    }
    // Never destroyed: the object may outlive static destruction (it is owned by its parent, if any).
    static QPointer<T>& Object()
    {
        static QPointer<T>* object = new QPointer<T>;
        return *object;
    }
};
} // namespace OxelGUIToolkit
