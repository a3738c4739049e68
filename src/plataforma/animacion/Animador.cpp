/*
 * Finds running animations by key without a table of its own: an animation is a child of its
 * object and carries its key in a dynamic property, so a lookup walks the children. Clearing that
 * property frees the key at once, while Qt deletes the animation later.
 */
#include "plataforma/animacion/Animador.h"

#include <QObject>
#include <QVariant>

#include "plataforma/animacion/AnimacionPropiedad.h"
#include "plataforma/animacion/SoloVisible.h"

namespace animacion {

namespace {

const char* const kPropiedadClave = "dq_clave_animacion";

QString claveDe(const AnimacionPropiedad* a) {
    return a->property(kPropiedadClave).toString();
}

void olvidar(AnimacionPropiedad* a) {
    a->setProperty(kPropiedadClave, QVariant());
    a->deleteLater();
}

}  // namespace

void Animador::anadir(QObject* objeto, const QString& clave, AnimacionPropiedad* animacion) {
    if (!objeto || !animacion)
        return;
    quitar(objeto, clave);
    animacion->setParent(objeto);
    animacion->setProperty(kPropiedadClave, clave);
    QObject::connect(animacion, &QAbstractAnimation::finished, animacion, [animacion, clave] {
        if (claveDe(animacion) == clave)
            olvidar(animacion);
    });
    // The duration is computed as the run starts, so the test for an endless one has to come after
    // this.
    animacion->start();
    // One that never ends would keep a hidden screen repainting for nothing.
    if (animacion->totalDuration() < 0)
        SoloVisible::vigilar(animacion, objeto);
}

// An empty key finds nothing, because forgotten animations awaiting deletion also read as empty.
AnimacionPropiedad* Animador::buscar(const QObject* objeto, const QString& clave) {
    if (!objeto || clave.isEmpty())
        return nullptr;
    for (QObject* hijo : objeto->children()) {
        auto* a = qobject_cast<AnimacionPropiedad*>(hijo);
        if (a && claveDe(a) == clave)
            return a;
    }
    return nullptr;
}

void Animador::quitar(QObject* objeto, const QString& clave) {
    AnimacionPropiedad* a = buscar(objeto, clave);
    if (!a)
        return;
    // Forgotten before it is stopped: stop() can emit finished, whose handler then sees another
    // key and does nothing.
    olvidar(a);
    a->stop();
}

QStringList Animador::claves(const QObject* objeto) {
    QStringList r;
    if (!objeto)
        return r;
    for (QObject* hijo : objeto->children())
        if (auto* a = qobject_cast<AnimacionPropiedad*>(hijo); a && !claveDe(a).isEmpty())
            r << claveDe(a);
    return r;
}

}  // namespace animacion
