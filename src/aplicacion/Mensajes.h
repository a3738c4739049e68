#pragma once

#include <QMetaObject>
#include <QObject>
#include <QVariantMap>

// The shell talks to the tab screens by method name, as to objects that may or may not answer a
// message, so it needs none of their headers: a screen offers these as Q_INVOKABLE members.
namespace aplicacion::mensajes {

inline bool responde(const QObject* o, const char* firma) {
    return o && o->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(firma).constData()) >= 0;
}

// A bool answer; false when the object does not answer.
inline bool preguntar(QObject* o, const char* metodo) {
    bool r = false;
    if (responde(o, (QByteArray(metodo) + "()").constData()))
        QMetaObject::invokeMethod(o, metodo, Qt::DirectConnection, Q_RETURN_ARG(bool, r));
    return r;
}

inline void mandar(QObject* o, const char* metodo) {
    if (responde(o, (QByteArray(metodo) + "()").constData()))
        QMetaObject::invokeMethod(o, metodo, Qt::DirectConnection);
}

inline void mandar(QObject* o, const char* metodo, const QVariantMap& argumento) {
    if (responde(o, (QByteArray(metodo) + "(QVariantMap)").constData()))
        QMetaObject::invokeMethod(o, metodo, Qt::DirectConnection, Q_ARG(QVariantMap, argumento));
}

}  // namespace aplicacion::mensajes
